/*
 * Reads a folder key through a pointer, answering each question straight from the record on every
 * call. Plain fields come from the generated getters. Every condition question goes through
 * conditions(), which builds a new KeyConditionReader each time around the key's security
 * descriptor, or around a null pointer when the descriptor is absent. The display texts are
 * composed from these answers. Equality compares the identity fields and then the two keys'
 * conditions over the seven counted permission bits.
 */
#include "library/core/proxy/folderkeyreader.h"

#include "library/core/proxy/keyreader.h"
#include "schema/folderkey3.pb.h"

FolderKeyReader::FolderKeyReader(const brv::data::FolderKey& key)
    : m_key(&key)
{ }

FolderKeyReader::~FolderKeyReader() = default;

KeyConditionReader FolderKeyReader::conditions() const
{
    // Passing null rather than the empty default leaves it to KeyConditionReader to answer for an
    // absent descriptor.
    return KeyConditionReader(
        m_key->has_folder_key_security_descriptor() ? &m_key->folder_key_security_descriptor() : nullptr);
}

// The generated getters of an absent sub-record or text give the empty default; only ids need their presence
// tested, since an absent id reads as the null id rather than 0.
int FolderKeyReader::folderId() const
{
    const auto& folder = m_key->folder_key_folder();
    // Both the sub-record and its id must be present; RecordId gets the presence flag and the raw
    // value.
    return RecordId(m_key->has_folder_key_folder() && folder.has_folder_id(), folder.folder_id());
}

std::string FolderKeyReader::folderName() const
{
    return m_key->folder_key_folder().folder_name();
}

int FolderKeyReader::userId() const
{
    const auto& user = m_key->folder_key_user();
    return RecordId(m_key->has_folder_key_user() && user.has_user_id(), user.user_id());
}

std::string FolderKeyReader::userLastName() const
{
    return m_key->folder_key_user().user_last_name();
}

std::string FolderKeyReader::userFirstName() const
{
    return m_key->folder_key_user().user_first_name();
}

std::string FolderKeyReader::userMiddleName() const
{
    return m_key->folder_key_user().user_middle_name();
}

// The owner is read like the user, from its own sub-record and with the same presence rule.
int FolderKeyReader::ownerId() const
{
    const auto& owner = m_key->folder_key_owner();
    return RecordId(m_key->has_folder_key_owner() && owner.has_user_id(), owner.user_id());
}

std::string FolderKeyReader::ownerLastName() const
{
    return m_key->folder_key_owner().user_last_name();
}

std::string FolderKeyReader::ownerFirstName() const
{
    return m_key->folder_key_owner().user_first_name();
}

std::string FolderKeyReader::ownerMiddleName() const
{
    return m_key->folder_key_owner().user_middle_name();
}

std::string FolderKeyReader::description() const
{
    return m_key->folder_key_description();
}

unsigned FolderKeyReader::properties() const
{
    // The raw word is returned even when absent, unlike property(), which tests presence first.
    return m_key->folder_key_properties();
}

std::string FolderKeyReader::creationDate() const
{
    return m_key->folder_key_creation_date();
}

std::string FolderKeyReader::activeFrom() const
{
    return conditions().activeFrom();
}

std::string FolderKeyReader::activeTo() const
{
    return conditions().activeTo();
}

std::string FolderKeyReader::activeRegion() const
{
    return conditions().activeRegion();
}

std::string FolderKeyReader::password() const
{
    // FolderKeyOpener hands this stored form to ValidateKeyPassword.
    return conditions().password();
}

int FolderKeyReader::sessionDuration() const
{
    return conditions().sessionDuration();
}

std::string FolderKeyReader::expirationDate() const
{
    return conditions().expirationDate();
}

bool FolderKeyReader::property(Property property) const
{
    // Presence is tested first, so an absent word answers false for every property, whatever the
    // schema default.
    return m_key->has_folder_key_properties() && getBit(property, m_key->folder_key_properties());
}

bool FolderKeyReader::active(Active active) const
{
    // Every day and month reader below comes here with its position; e.g. activeOnSunday asks for
    // position 13 and activeDuringJanuary for position 1.
    return conditions().active(active);
}

bool FolderKeyReader::activeOnSunday() const
{
    return active(ActiveSunday);
}

bool FolderKeyReader::activeOnMonday() const
{
    return active(ActiveMonday);
}

bool FolderKeyReader::activeOnTuesday() const
{
    return active(ActiveTuesday);
}

bool FolderKeyReader::activeOnWednesday() const
{
    return active(ActiveWednesday);
}

bool FolderKeyReader::activeOnThursday() const
{
    return active(ActiveThursday);
}

bool FolderKeyReader::activeOnFriday() const
{
    return active(ActiveFriday);
}

bool FolderKeyReader::activeOnSaturday() const
{
    return active(ActiveSaturday);
}

bool FolderKeyReader::activeDuringJanuary() const
{
    return active(ActiveJanuary);
}

bool FolderKeyReader::activeDuringFebruary() const
{
    return active(ActiveFebruary);
}

bool FolderKeyReader::activeDuringMarch() const
{
    return active(ActiveMarch);
}

bool FolderKeyReader::activeDuringApril() const
{
    return active(ActiveApril);
}

bool FolderKeyReader::activeDuringMay() const
{
    return active(ActiveMay);
}

bool FolderKeyReader::activeDuringJune() const
{
    return active(ActiveJune);
}

bool FolderKeyReader::activeDuringJuly() const
{
    return active(ActiveJuly);
}

bool FolderKeyReader::activeDuringAugust() const
{
    return active(ActiveAugust);
}

bool FolderKeyReader::activeDuringSeptember() const
{
    return active(ActiveSeptember);
}

bool FolderKeyReader::activeDuringOctober() const
{
    return active(ActiveOctober);
}

bool FolderKeyReader::activeDuringNovember() const
{
    return active(ActiveNovember);
}

bool FolderKeyReader::activeDuringDecember() const
{
    return active(ActiveDecember);
}

bool FolderKeyReader::permission(Permission permission) const
{
    return conditions().permission(permission);
}

bool FolderKeyReader::audit(Audit audit) const
{
    return conditions().audit(audit);
}

bool FolderKeyReader::expirationAction(Action action) const
{
    return conditions().expirationAction(action);
}

bool FolderKeyReader::noPermissions() const
{
    // PERMISSION_COUNT is 7, so bits 0 to 6 are looked at, the five unnamed ones included.
    return conditions().noPermissions(PERMISSION_COUNT);
}

bool FolderKeyReader::activeDuringWeek() const
{
    return conditions().activeDuringWeek();
}

bool FolderKeyReader::activeDuringYear() const
{
    return conditions().activeDuringYear();
}

bool FolderKeyReader::inactive() const
{
    // The same seven permission bits are handed to the inactivity test.
    return conditions().inactive(PERMISSION_COUNT);
}

std::string FolderKeyReader::creationDateDisplay() const
{
    // Only the expiration date goes through the checked display, which also gets that method's
    // name; the creation date is shown unchecked, and the two pass opposite flags.
    return GetLocalTimestampDisplay(creationDate(), true);
}

std::string FolderKeyReader::expirationDateDisplay() const
{
    return GetCheckedLocalTimestampDisplay(expirationDate(), false, "FolderKeyReader::expirationDateDisplay()");
}

std::string FolderKeyReader::userDisplayName() const
{
    // Names are composed afresh from the three parts on every call; nothing is cached.
    return GetUserDisplayName(userLastName(), userFirstName(), userMiddleName());
}

std::string FolderKeyReader::userDisplayNameAlphabetical() const
{
    return GetUserDisplayNameAlphabetical(userLastName(), userFirstName(), userMiddleName());
}

std::string FolderKeyReader::ownerDisplayName() const
{
    return GetUserDisplayName(ownerLastName(), ownerFirstName(), ownerMiddleName());
}

std::string FolderKeyReader::ownerDisplayNameAlphabetical() const
{
    return GetUserDisplayNameAlphabetical(ownerLastName(), ownerFirstName(), ownerMiddleName());
}

std::string FolderKeyReader::activeHoursDisplay() const
{
    // The hour range and session texts come whole from the condition reader.
    return conditions().activeHoursDisplay();
}

std::string FolderKeyReader::sessionDurationDisplay() const
{
    return conditions().sessionDurationDisplay();
}

bool operator==(const FolderKeyReader& left, const FolderKeyReader& right)
{
    // The display names follow from the three name parts, so comparing the parts covers them.
    const auto& leftKey = static_cast<const brv::data::FolderKey&>(left);
    // The conversion operator gives each side's key. conditions() is private, so the readers are
    // built here with the same null-for-absent rule.
    const auto& rightKey = static_cast<const brv::data::FolderKey&>(right);
    const KeyConditionReader leftConditions(
        leftKey.has_folder_key_security_descriptor() ? &leftKey.folder_key_security_descriptor() : nullptr);
    const KeyConditionReader rightConditions(
        rightKey.has_folder_key_security_descriptor() ? &rightKey.folder_key_security_descriptor() : nullptr);
    // The id comparisons come first, so a differing folder or user ends the check before the
    // strings and conditions are compared.
    return left.folderId() == right.folderId() && left.userId() == right.userId()
        && left.userLastName() == right.userLastName() && left.userFirstName() == right.userFirstName()
        && left.userMiddleName() == right.userMiddleName() && left.description() == right.description()
        && left.folderName() == right.folderName()
        && leftConditions.sameConditions(rightConditions, FolderKeyProxy::PERMISSION_COUNT);
}

bool operator!=(const FolderKeyReader& left, const FolderKeyReader& right)
{
    // Defined through ==, so the two can never disagree.
    return !(left == right);
}
