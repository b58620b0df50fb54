/*
 * Describes the check rows under a key row and how a key record is read, for document keys and for
 * folder keys. Each kind gets one function-local static layout, built on first use and never
 * changed. A layout holds three groups (Permissions, Days, Months) with a row kind, a descriptor
 * word and a bit for each box, plus an Access table of plain functions that unpack the key's
 * QVariant. The member readers forward to that table, and the static helpers read or switch bits
 * through KeyConditionReader and KeyConditionWriter.
 */
#include "product/client/view/keyring/keyrowlayout.h"

#include "library/core/proxy/documentkeyproxy.h"
#include "library/core/proxy/documentkeyreader.h"
#include "library/core/proxy/folderkeyproxy.h"
#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/keyconditionreader.h"
#include "library/core/proxy/keyconditionwriter.h"
#include "library/core/proxy/keyreader.h"
#include "schema/documentkey3.pb.h"
#include "schema/folderkey3.pb.h"

#include <array>

namespace {

using brv::data::DocumentKey;
using brv::data::FolderKey;
using brv::data::SecurityDescriptor;
using Word = KeyRowLayout::Word;

// The days from Monday, as the week runs in the trees, although Sunday holds the lowest weekday bit.
constexpr std::array<std::pair<const char*, unsigned>, 7> DAYS { {
    { "Monday", DocumentKeyProxy::ActiveMonday },
    { "Tuesday", DocumentKeyProxy::ActiveTuesday },
    { "Wednesday", DocumentKeyProxy::ActiveWednesday },
    { "Thursday", DocumentKeyProxy::ActiveThursday },
    { "Friday", DocumentKeyProxy::ActiveFriday },
    { "Saturday", DocumentKeyProxy::ActiveSaturday },
    { "Sunday", DocumentKeyProxy::ActiveSunday },
} };

// The position of a month here fixes its bit in the constructor, FIRST_MONTH plus its index, so
// reordering the list would move every month's box to another bit.
constexpr std::array<const char*, 12> MONTHS { "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December" };

// QString::fromStdString reads the bytes as UTF-8.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Each kind of key reads and writes its own record through its reader; only the descriptor is shared.
template <typename Key> Key Record(const QVariant& key)
{
    // A QVariant that holds no Key, or is empty, gives a default-constructed record, so its
    // descriptor and names read as empty.
    return key.value<Key>();
}

SecurityDescriptor DocumentDescriptor(const QVariant& key)
{
    return Record<DocumentKey>(key).document_key_security_descriptor();
}

SecurityDescriptor FolderDescriptor(const QVariant& key)
{
    return Record<FolderKey>(key).folder_key_security_descriptor();
}

QVariant DocumentWithDescriptor(const QVariant& key, const SecurityDescriptor& descriptor)
{
    // The record is a copy, so the caller's QVariant keeps its old descriptor; only the returned
    // variant carries the new one.
    DocumentKey record = Record<DocumentKey>(key);
    *record.mutable_document_key_security_descriptor() = descriptor;
    return QVariant::fromValue(record);
}

QVariant FolderWithDescriptor(const QVariant& key, const SecurityDescriptor& descriptor)
{
    FolderKey record = Record<FolderKey>(key);
    *record.mutable_folder_key_security_descriptor() = descriptor;
    return QVariant::fromValue(record);
}

// The readers answer the null id for a missing user; the trees match rows by 0 then.
int UserIdOrZero(bool present, int id)
{
    return present ? id : 0;
}

// Access is filled by position, so these functions must follow the order of its fields:
// descriptor, withDescriptor, userId, userName, userDisplayName, ownerName, objectName, revision.
// Swapping two of the string functions would still compile but fill the wrong cells.
const KeyRowLayout::Access DOCUMENT_ACCESS {
    DocumentDescriptor,
    DocumentWithDescriptor,
    [](const QVariant& key) {
        const DocumentKey record = Record<DocumentKey>(key);
        return UserIdOrZero(record.document_key_user().has_user_id(), record.document_key_user().user_id());
    },
    [](const QVariant& key) {
        const DocumentKey record = Record<DocumentKey>(key);
        return Text(DocumentKeyReader(record).userDisplayNameAlphabetical());
    },
    [](const QVariant& key) {
        const DocumentKey record = Record<DocumentKey>(key);
        return Text(DocumentKeyReader(record).userDisplayName());
    },
    [](const QVariant& key) {
        const DocumentKey record = Record<DocumentKey>(key);
        return Text(DocumentKeyReader(record).ownerDisplayNameAlphabetical());
    },
    [](const QVariant& key) {
        const DocumentKey record = Record<DocumentKey>(key);
        return Text(DocumentKeyReader(record).documentName());
    },
    [](const QVariant& key) {
        const DocumentKey record = Record<DocumentKey>(key);
        return Text(DocumentKeyReader(record).documentRevisionDisplay());
    },
};

// Folder keys have no revision, so the last entry always answers an empty string.
const KeyRowLayout::Access FOLDER_ACCESS {
    FolderDescriptor,
    FolderWithDescriptor,
    [](const QVariant& key) {
        const FolderKey record = Record<FolderKey>(key);
        return UserIdOrZero(record.folder_key_user().has_user_id(), record.folder_key_user().user_id());
    },
    [](const QVariant& key) {
        const FolderKey record = Record<FolderKey>(key);
        return Text(FolderKeyReader(record).userDisplayNameAlphabetical());
    },
    [](const QVariant& key) {
        const FolderKey record = Record<FolderKey>(key);
        return Text(FolderKeyReader(record).userDisplayName());
    },
    [](const QVariant& key) {
        const FolderKey record = Record<FolderKey>(key);
        return Text(FolderKeyReader(record).ownerDisplayNameAlphabetical());
    },
    [](const QVariant& key) {
        const FolderKey record = Record<FolderKey>(key);
        return Text(FolderKeyReader(record).folderName());
    },
    [](const QVariant&) { return QString(); },
};

// Each group's rows take the kinds right after its own. Document days are 16 to 22 and months 24
// to 35, after permissions at 3, 4 and 9 to 14. Folder days are 6 to 12 and months 14 to 25, after
// permissions at 3 and 4. No two boxes of one layout share a kind.
constexpr int DOCUMENT_DAYS_GROUP_KIND = 15;
constexpr int DOCUMENT_MONTHS_GROUP_KIND = 23;
constexpr int FOLDER_DAYS_GROUP_KIND = 5;
constexpr int FOLDER_MONTHS_GROUP_KIND = 13;

} // namespace

// Permissions come first, then Days, then Months. Only Days and Months are marked to stand in the
// Active column.
KeyRowLayout::KeyRowLayout(std::vector<CheckRow> permissionRows, int daysGroupKind, int monthsGroupKind,
    unsigned permissionCount, Access access)
    : m_permissionCount(permissionCount)
    , m_access(access)
{
    m_groups.push_back({ PERMISSIONS_GROUP_KIND, "Permissions", false, std::move(permissionRows) });
    Group days { daysGroupKind, "Days", true, {} };
    for (const auto& [name, bit] : DAYS) {
        // The kind counts up from the group kind in DAYS order. For document keys, Monday is 15 +
        // 1 + 0 = 16 and Sunday is 15 + 1 + 6 = 22.
        days.rows.push_back({ daysGroupKind + 1 + static_cast<int>(days.rows.size()), name, Word::Active, bit });
    }
    m_groups.push_back(std::move(days));
    Group months { monthsGroupKind, "Months", true, {} };
    for (const char* name : MONTHS) {
        const auto index = static_cast<unsigned>(months.rows.size());
        // March, at index 2, becomes kind monthsGroupKind + 3 with the Active bit FIRST_MONTH + 2.
        months.rows.push_back({ monthsGroupKind + 1 + static_cast<int>(index), name, Word::Active,
            KeyConditionReader::FIRST_MONTH + index });
    }
    m_groups.push_back(std::move(months));
}

// Built once, on the first call, and kept until the program ends. The references and the row
// pointers handed out by checkRow therefore stay valid.
const KeyRowLayout& KeyRowLayout::documentKeys()
{
    // Search stands last although its bit is 6; kinds 5 to 8 belong to no row.
    static const KeyRowLayout layout(
        {
            { 3, "View", Word::Permissions, DocumentKeyProxy::PermissionViewDocumentContents },
            { 4, "Update", Word::Permissions, DocumentKeyProxy::PermissionUpdateDocument },
            { 9, "CopyFromClipboard", Word::Permissions,
                DocumentKeyProxy::PermissionCopyDocumentContentsFromClipboard },
            { 10, "CopyToClipboard", Word::Permissions, DocumentKeyProxy::PermissionCopyDocumentContentsToClipboard },
            { 11, "ExportToTextFile", Word::Permissions, DocumentKeyProxy::PermissionExportDocumentContentsToTextFile },
            { 12, "ExportToPdfFile", Word::Permissions, DocumentKeyProxy::PermissionExportDocumentContentsToPdfFile },
            { 13, "Print", Word::Permissions, DocumentKeyProxy::PermissionPrintDocumentContents },
            { 14, "Search", Word::Permissions, DocumentKeyProxy::PermissionSearchDocumentContents },
        },
        DOCUMENT_DAYS_GROUP_KIND, DOCUMENT_MONTHS_GROUP_KIND, DocumentKeyProxy::PERMISSION_COUNT, DOCUMENT_ACCESS);
    return layout;
}

const KeyRowLayout& KeyRowLayout::folderKeys()
{
    // The same construction as documentKeys, with only View and Search as permission rows.
    static const KeyRowLayout layout(
        {
            { 3, "View", Word::Permissions, FolderKeyProxy::PermissionViewFolderContents },
            { 4, "Search", Word::Permissions, FolderKeyProxy::PermissionSearchFolderContents },
        },
        FOLDER_DAYS_GROUP_KIND, FOLDER_MONTHS_GROUP_KIND, FolderKeyProxy::PERMISSION_COUNT, FOLDER_ACCESS);
    return layout;
}

const KeyRowLayout::CheckRow& KeyRowLayout::activeCell()
{
    // The Active cell is a box on the key row itself, not a check row under it. So it has no text
    // key and stands in no group.
    static const CheckRow active { ACTIVE_CELL_KIND, nullptr, Word::Active, KeyConditionReader::ACTIVE_STATUS };
    return active;
}

const KeyRowLayout::CheckRow* KeyRowLayout::checkRow(int kind) const
{
    // The Active cell is tested first because the group search below would never find it.
    if (kind == ACTIVE_CELL_KIND) {
        return &activeCell();
    }
    // A linear search over a few dozen rows; because kinds are unique within a layout, the first
    // match is the only one.
    for (const Group& group : m_groups) {
        for (const CheckRow& row : group.rows) {
            if (row.kind == kind) {
                return &row;
            }
        }
    }
    return nullptr;
}

SecurityDescriptor KeyRowLayout::descriptor(const QVariant& key) const
{
    return m_access.descriptor(key);
}

QVariant KeyRowLayout::withDescriptor(const QVariant& key, const SecurityDescriptor& descriptor) const
{
    return m_access.withDescriptor(key, descriptor);
}

int KeyRowLayout::userId(const QVariant& key) const
{
    return m_access.userId(key);
}

QString KeyRowLayout::userName(const QVariant& key) const
{
    return m_access.userName(key);
}

QString KeyRowLayout::userDisplayName(const QVariant& key) const
{
    return m_access.userDisplayName(key);
}

QString KeyRowLayout::ownerName(const QVariant& key) const
{
    return m_access.ownerName(key);
}

QString KeyRowLayout::objectName(const QVariant& key) const
{
    return m_access.objectName(key);
}

QString KeyRowLayout::revision(const QVariant& key) const
{
    return m_access.revision(key);
}

bool KeyRowLayout::inactive(const SecurityDescriptor& descriptor) const
{
    // The reader needs this layout's permission count to tell whether any permission bit is set.
    return KeyConditionReader(&descriptor).inactive(m_permissionCount);
}

bool KeyRowLayout::isSet(const SecurityDescriptor& descriptor, const CheckRow& row)
{
    const KeyConditionReader reader(&descriptor);
    // A row's word decides which bit set its bit indexes: permission bits or active bits.
    return row.word == Word::Permissions ? reader.permission(row.bit) : reader.active(row.bit);
}

void KeyRowLayout::set(SecurityDescriptor& descriptor, const CheckRow& row, bool on)
{
    // The writer works on the caller's descriptor, so the change is made in place and nothing is
    // returned.
    KeyConditionWriter writer(descriptor);
    if (row.word == Word::Permissions) {
        writer.setPermission(row.bit, on);
    } else {
        writer.setActive(row.bit, on);
    }
}

QString KeyRowLayout::hoursText(const SecurityDescriptor& descriptor)
{
    return Text(KeyConditionReader(&descriptor).activeHoursDisplay());
}

QString KeyRowLayout::regionText(const SecurityDescriptor& descriptor)
{
    return Text(KeyConditionReader(&descriptor).activeRegion());
}

QString KeyRowLayout::durationText(const SecurityDescriptor& descriptor)
{
    return Text(KeyConditionReader(&descriptor).sessionDurationDisplay());
}

QString KeyRowLayout::expirationText(const SecurityDescriptor& descriptor)
{
    // A stored date that is not a timestamp shows an empty cell and leaves a warning in the log.
    return Text(GetCheckedLocalTimestampDisplay(
        KeyConditionReader(&descriptor).expirationDate(), true, "KeyRowLayout::expirationText()"));
}
