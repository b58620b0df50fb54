/*
 * Exercises the main pane list widget end to end: items of six record kinds are added, updated,
 * completed and removed, and the tests check each item's text, icon, tool tip, flags, font and
 * stored record. Each fixture builds a fake browser window that owns the pane, pins the time zone
 * and clock, and installs the translation. It also hooks every pane signal to a SignalLog, which
 * turns each emission into one line of text. Tests act through synthetic mouse, key and
 * context-menu events, through PopupMenuDriver expectations for menus, or by calling the drag and
 * drop handlers directly, then compare the log lines taken since the last take(). Record builders
 * and KeyTerms keep the protobuf records short to write, and a last test checks RecordMimeData on
 * its own.
 */
#include "product/client/view/document/mainpanelistwidget.h"

#include "library/gui/itemtype.h"
#include "library/gui/recordrole.h"
#include "product/client/view/document/idocumentbrowser.h"
#include "product/client/view/shared/recordmimedata.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/popupmenudriver.h"
#include "tests/support/timezonetable.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using brv::data::Document;
using brv::data::DocumentKey;
using brv::data::Folder;
using brv::data::FolderKey;
using brv::data::GroupKey;
using brv::data::User;

// Loaded in SetUp; the leading colon makes it a Qt resource path, and the load must succeed or the
// test stops there.
constexpr char TRANSLATION_RESOURCE[] = ":build/client_en.qm";
// A Wednesday in January, at noon on the machine's clock (UTC).
constexpr char NOW[] = "2025-01-15 12:00:00";
// The default expiration of KeyTerms: far enough ahead of the pinned clock that a key built with
// the defaults is never expired.
constexpr char NEVER[] = "9999-12-31 00:00:00";
// Lies before NOW, so a key with this expiration counts as expired; the rows expect such a key
// either not to be listed or to remove its item.
constexpr char PAST[] = "2020-01-01 00:00:00";
// The active mask of a key that is on at any time: every bit the tests clear, the lowest one and
// JANUARY, is set in it.
constexpr unsigned ALWAYS = 0xFFFFF;
// Cleared from ALWAYS to give a key that is off in the month of NOW; the rows expect such a key to
// show as inactive.
constexpr unsigned JANUARY = 1U << 1;
constexpr unsigned ALL_PERMISSIONS = 0xFFF;
// ALL_PERMISSIONS with the lowest bit cleared; the rows expect a key with it to be read as lacking
// view permission.
constexpr unsigned NO_VIEW = ALL_PERMISSIONS & ~1U;
// Goes into the key's properties field; the rows expect a usable key carrying it to show in bold.
constexpr unsigned EMPHASIZED = 1;

// The pane with its event handlers and drop decision in reach of the tests.
class Pane : public MainPaneListWidget
{
public:
    using MainPaneListWidget::dragEnterEvent;
    using MainPaneListWidget::dragMoveEvent;
    using MainPaneListWidget::dropEvent;
    using MainPaneListWidget::dropRecord;
    using MainPaneListWidget::MainPaneListWidget;
};

// A browser window as far as the pane sees one: its paste and new-item actions.
class FakeBrowser : public QWidget, public IDocumentBrowser
{
public:
    // The three actions are children of the window and start enabled, as any QAction does; tests
    // switch them one by one to shape the empty-space menu.
    FakeBrowser()
        : paste(QStringLiteral("Paste"), this)
        , newFolder(QStringLiteral("Folder..."), this)
        , newDocument(QStringLiteral("Document..."), this)
    { }

    // The interface methods are const while the actions are plain members, so const_cast hands out
    // a mutable pointer to the window's own action; the pane triggers and inspects these very
    // objects.
    QAction* pasteItemAction() const override { return const_cast<QAction*>(&paste); }
    QAction* newFolderAction() const override { return const_cast<QAction*>(&newFolder); }
    QAction* newDocumentAction() const override { return const_cast<QAction*>(&newDocument); }

    // Public so tests can enable, disable and connect to them directly.
    QAction paste;
    QAction newFolder;
    QAction newDocument;
};

// Every field is set, empty ones included, so a record built here serializes the same as the one
// the pane stores after an add; tests compare SerializeAsString outputs.
Folder MakeFolder(int id, const char* name, int parentId = 0, const char* description = "")
{
    Folder folder;
    folder.set_folder_id(id);
    folder.set_folder_name(name);
    folder.set_folder_parent_id(parentId);
    folder.set_folder_description(description);
    return folder;
}

// Same pattern as MakeFolder; the body is left unset, and tests that need one set it afterwards.
Document MakeDocument(int id, const char* name, int folderId = 0, const char* description = "")
{
    Document document;
    document.set_document_id(id);
    document.set_document_name(name);
    document.set_document_folder_id(folderId);
    document.set_document_description(description);
    return document;
}

// Names go last name first; the pane is expected to show them as last, comma, first, so an empty
// first name leaves a trailing comma and space.
User MakeUser(int id, const char* lastName, const char* firstName)
{
    User user;
    user.set_user_id(id);
    user.set_user_last_name(lastName);
    user.set_user_first_name(firstName);
    return user;
}

// Only the nested group's id and name are set; the id is what group keys are deduplicated on and
// what SignalLog records.
GroupKey MakeGroupKey(int groupId, const char* name)
{
    GroupKey key;
    key.mutable_group_key_group()->set_group_id(groupId);
    key.mutable_group_key_group()->set_group_name(name);
    return key;
}

// Key conditions for MakeDocumentKey and MakeFolderKey. The defaults give a key that is active,
// fully permitted, never expiring and not emphasized, which the rows treat as usable. Brace
// initialization goes in field order, so { ALWAYS, NO_VIEW } overrides only active and
// permissions.
struct KeyTerms
{
    unsigned active = ALWAYS;
    unsigned permissions = ALL_PERMISSIONS;
    const char* expiration = NEVER;
    unsigned properties = 0;
};

// Fills the security descriptor of either key type from the terms; both descriptor types offer the
// same setters. The active-from and active-to times are fixed and equal for every key, so only the
// active mask, permissions and expiration vary between rows.
template <typename Descriptor> void Describe(Descriptor* descriptor, const KeyTerms& terms)
{
    descriptor->set_active(terms.active);
    descriptor->set_active_from("00:00:00");
    descriptor->set_active_to("00:00:00");
    descriptor->set_permissions(terms.permissions);
    descriptor->set_expiration_date(terms.expiration);
}

// The key's document carries the id and name; properties and the security descriptor come from the
// terms.
DocumentKey MakeDocumentKey(int documentId, const char* name, const KeyTerms& terms = {})
{
    DocumentKey key;
    key.mutable_document_key_document()->set_document_id(documentId);
    key.mutable_document_key_document()->set_document_name(name);
    key.set_document_key_properties(terms.properties);
    Describe(key.mutable_document_key_security_descriptor(), terms);
    return key;
}

// Folder-key twin of MakeDocumentKey, filling the same fields on the folder record and folder
// descriptor.
FolderKey MakeFolderKey(int folderId, const char* name, const KeyTerms& terms = {})
{
    FolderKey key;
    key.mutable_folder_key_folder()->set_folder_id(folderId);
    key.mutable_folder_key_folder()->set_folder_name(name);
    key.set_folder_key_properties(terms.properties);
    Describe(key.mutable_folder_key_security_descriptor(), terms);
    return key;
}

// Every signal of the pane as one line of text: the signal's name and the id (and target folder) it carries.
class SignalLog
{
public:
    // Each helper below takes a signal name and returns a slot that logs that name with the id of
    // the record the signal carries, so one line per emission is enough to tell signals apart.
    explicit SignalLog(MainPaneListWidget& pane)
    {
        using P = MainPaneListWidget;
        const auto folder
            = [this](const char* name) { return [this, name](const Folder& f) { add(name, f.folder_id()); }; };
        const auto document
            = [this](const char* name) { return [this, name](const Document& d) { add(name, d.document_id()); }; };
        const auto folderKey = [this](const char* name) {
            return [this, name](const FolderKey& k) { add(name, k.folder_key_folder().folder_id()); };
        };
        const auto documentKey = [this](const char* name) {
            return [this, name](const DocumentKey& k) { add(name, k.document_key_document().document_id()); };
        };
        const auto groupKey = [this](const char* name) {
            return [this, name](const GroupKey& k) { add(name, k.group_key_group().group_id()); };
        };
        const auto user = [this](const char* name) { return [this, name](const User& u) { add(name, u.user_id()); }; };
        // For signals that carry a bare id rather than a record.
        const auto id = [this](const char* name) { return [this, name](int value) { add(name, value); }; };

        // The one signal without a payload, logged as its name alone.
        QObject::connect(
            &pane, &P::noItemSelected, &m_context, [this] { m_lines << QStringLiteral("noItemSelected"); });
        QObject::connect(&pane, &P::folderItemSelected, &m_context, folder("folderItemSelected"));
        QObject::connect(&pane, &P::documentItemSelected, &m_context, document("documentItemSelected"));
        QObject::connect(&pane, &P::groupKeyItemSelected, &m_context, groupKey("groupKeyItemSelected"));
        QObject::connect(&pane, &P::userItemSelected, &m_context, user("userItemSelected"));
        QObject::connect(&pane, &P::folderKeyItemSelected, &m_context, folderKey("folderKeyItemSelected"));
        QObject::connect(&pane, &P::documentKeyItemSelected, &m_context, documentKey("documentKeyItemSelected"));
        QObject::connect(&pane, &P::openFolder, &m_context, folder("openFolder"));
        QObject::connect(&pane, &P::deleteFolder, &m_context, folder("deleteFolder"));
        QObject::connect(&pane, &P::renameFolder, &m_context, folder("renameFolder"));
        QObject::connect(&pane, &P::redescribeFolder, &m_context, folder("redescribeFolder"));
        QObject::connect(&pane, &P::openFolderKeyring, &m_context, folder("openFolderKeyring"));
        // moveFolder and moveDocument each have a form without a target and one with the target
        // folder id, so qOverload picks each form; the two-argument form logs three fields.
        QObject::connect(&pane, qOverload<const Folder&>(&P::moveFolder), &m_context, folder("moveFolder"));
        QObject::connect(&pane, qOverload<const Folder&, int>(&P::moveFolder),
            [this](const Folder& f, int target) { add("moveFolder", f.folder_id(), target); });
        QObject::connect(&pane, &P::openDocument, &m_context, document("openDocument"));
        QObject::connect(&pane, &P::copyDocument, &m_context, document("copyDocument"));
        QObject::connect(&pane, &P::deleteDocument, &m_context, document("deleteDocument"));
        QObject::connect(&pane, &P::renameDocument, &m_context, document("renameDocument"));
        QObject::connect(&pane, &P::redescribeDocument, &m_context, document("redescribeDocument"));
        QObject::connect(&pane, &P::openDocumentKeyring, &m_context, document("openDocumentKeyring"));
        QObject::connect(&pane, qOverload<const Document&>(&P::moveDocument), &m_context, document("moveDocument"));
        QObject::connect(&pane, qOverload<const Document&, int>(&P::moveDocument),
            [this](const Document& d, int target) { add("moveDocument", d.document_id(), target); });
        QObject::connect(&pane, &P::openGroupKey, &m_context, groupKey("openGroupKey"));
        QObject::connect(&pane, &P::openUser, &m_context, user("openUser"));
        QObject::connect(&pane, &P::openFolderKey, &m_context, folderKey("openFolderKey"));
        QObject::connect(&pane, &P::openDocumentKey, &m_context, documentKey("openDocumentKey"));
        QObject::connect(&pane, &P::addFolderShortcutItem, &m_context, folder("addFolderShortcutItem"));
        QObject::connect(&pane, &P::addGroupKeyShortcutItem, &m_context, groupKey("addGroupKeyShortcutItem"));
        QObject::connect(&pane, &P::addUserShortcutItem, &m_context, user("addUserShortcutItem"));
        QObject::connect(&pane, &P::addFolderKeyShortcutItem, &m_context, folderKey("addFolderKeyShortcutItem"));
        QObject::connect(&pane, &P::removeFolderShortcutItem, &m_context, id("removeFolderShortcutItem"));
        // The shortcut rename and redescribe lines also carry the new name or description, since
        // tests check that text and not only the id.
        QObject::connect(&pane, &P::renameFolderShortcutItem, &m_context, [this](const Folder& f) {
            m_lines << QStringLiteral("renameFolderShortcutItem %1 %2").arg(f.folder_id()).arg(Text(f.folder_name()));
        });
        QObject::connect(&pane, &P::redescribeFolderShortcutItem, &m_context, [this](const Folder& f) {
            m_lines << QStringLiteral("redescribeFolderShortcutItem %1 %2")
                           .arg(f.folder_id())
                           .arg(Text(f.folder_description()));
        });
    }

    // Returns everything logged since the last call and empties the log, so each expectation sees
    // only the signals of the step just taken; tests also call it to discard signals from setup
    // steps.
    QStringList take()
    {
        QStringList lines = m_lines;
        m_lines.clear();
        return lines;
    }

private:
    // Protobuf string fields are std::string; fromStdString reads them as UTF-8 for QString
    // formatting.
    static QString Text(const std::string& text) { return QString::fromStdString(text); }

    // Produces "name id", e.g. add("openFolder", 10) gives "openFolder 10".
    void add(const char* name, int value) { m_lines << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value); }
    // Produces "name id target", e.g. document 21 moved into folder 10 logs "moveDocument 21 10".
    void add(const char* name, int value, int target)
    {
        m_lines << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(value).arg(target);
    }

    QObject m_context; // ends the connections with the log
    QStringList m_lines;
};

// Renders the icon at 32 by 32 and converts it to ARGB32, so two icons can be compared pixel by
// pixel with QImage equality.
QImage Picture(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The file's picture goes through the same icon conversion as the item's, so that both sides meet the same
// premultiplied-alpha rounding.
QImage Picture(const char* path)
{
    return Picture(QIcon(QString::fromLatin1(path)));
}

// Members are built in declaration order, so the time zone and clock are pinned before the window
// and pane exist; in reverse order the log is destroyed first, before the window deletes the pane
// it owns.
class MainPane : public testing::Test
{
protected:
    // The time zone table is loaded and the translator installed before the pane is created, so
    // text the pane looks up while being built already goes through the translation. The window is
    // sized and shown with the pane as its child, so the positions from centre() and emptySpace()
    // fall on laid-out items.
    void SetUp() override
    {
        testsupport::LoadTimeZoneTable();
        ASSERT_TRUE(m_translator.load(QString::fromLatin1(TRANSLATION_RESOURCE)));
        QCoreApplication::installTranslator(&m_translator);
        m_browser.resize(400, 600);
        m_pane = new Pane(&m_browser);
        m_pane->resize(400, 600);
        m_browser.show();
        // Connected last, to the finished pane.
        m_log = std::make_unique<SignalLog>(*m_pane);
    }
    // Removes the translator so the next test's SetUp starts without this one installed.
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    // The standard set: folder 10 (in folder 1), document 20 (in folder 1), a group key, a user, and usable keys.
    void fill()
    {
        m_pane->addFolderItem(MakeFolder(10, "Plans", 1, "Next year"));
        m_pane->addDocumentItem(MakeDocument(20, "Budget", 1, "Draft"));
        m_pane->addGroupKeyItem(MakeGroupKey(30, "Finance"));
        m_pane->addUserItem(MakeUser(40, "Doe", "Jane"));
        m_pane->addFolderKeyItem(MakeFolderKey(50, "Shared"));
        m_pane->addDocumentKeyItem(MakeDocumentKey(60, "Memo"));
        // Adding items may log signals; discarding them leaves the log holding only what the test
        // itself causes.
        m_log->take();
    }

    // Returns the first item of the given kind in row order, or nullptr when the pane holds none.
    QListWidgetItem* item(int type) const
    {
        for (int row = 0; row < m_pane->count(); ++row) {
            if (m_pane->item(row)->type() == type) {
                return m_pane->item(row);
            }
        }
        return nullptr;
    }

    // The folder or document item of the id.
    QListWidgetItem* item(int type, int id) const
    {
        // Whichever role is read, an item of another kind holds no such record and value() yields
        // a default one; the type check then rejects it even if the ids happen to match.
        for (int row = 0; row < m_pane->count(); ++row) {
            QListWidgetItem* found = m_pane->item(row);
            const int foundId = type == FolderItemType
                ? found->data(FolderRecordRole).value<Folder>().folder_id()
                : found->data(DocumentRecordRole).value<Document>().document_id();
            if (found->type() == type && foundId == id) {
                return found;
            }
        }
        return nullptr;
    }

    // In viewport coordinates, the same space that mouse() and rightClick() send their events in.
    QPoint centre(const QListWidgetItem* item) const { return m_pane->visualItemRect(item).center(); }
    // Ten pixels in from the left and bottom of the viewport; the tests hold few enough items that
    // this point lies below the last row.
    QPoint emptySpace() const { return QPoint(10, m_pane->viewport()->height() - 10); }

    // Events go to the viewport because that is where an item view receives mouse input; the
    // global position is mapped from the same point so both coordinates agree.
    void mouse(QEvent::Type type, const QPoint& position, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, position, m_pane->viewport()->mapToGlobal(position), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_pane->viewport(), &event);
    }

    // Mirrors a real right click: the press and release change the selection as a click would, and
    // the context-menu event that follows is what opens any menu. Tests rely on the press clearing
    // the selection when it lands on empty space.
    void rightClick(const QPoint& position)
    {
        mouse(QEvent::MouseButtonPress, position, Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, position, Qt::RightButton, Qt::NoButton);
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, position, m_pane->viewport()->mapToGlobal(position), Qt::NoModifier);
        QApplication::sendEvent(m_pane->viewport(), &event);
    }

    // Declared first, so the pinned zone and clock outlast every other member of the fixture.
    testsupport::PinnedTimeZone m_zone { "UTC" };
    testsupport::PinnedClock m_clock { NOW };
    QTranslator m_translator;
    FakeBrowser m_browser;
    // Owned by m_browser as its child widget; the fixture keeps only this raw pointer.
    Pane* m_pane = nullptr;
    // Held by pointer so it can be created in SetUp once the pane exists.
    std::unique_ptr<SignalLog> m_log;
};

TEST_F(MainPane, ShowsEachKindWithItsTextIconToolTipAndRecord)
{
    fill();
    struct Row
    {
        int type;
        RecordRole role;
        const char* text;
        const char* icon;
        const char* toolTip;
    };
    const Row rows[] = {
        { FolderItemType, FolderRecordRole, "Plans", ":icons/32x32/folder.png", "Next year" },
        { DocumentItemType, DocumentRecordRole, "Budget", ":icons/32x32/document_empty.png", "Draft" },
        { GroupKeyItemType, GroupKeyRecordRole, "Finance", ":icons/32x32/users.png", "" },
        { UserItemType, UserRecordRole, "Doe, Jane", ":icons/32x32/user.png", "" },
        { FolderKeyItemType, FolderKeyRecordRole, "Shared", ":icons/32x32/folder_lock.png", "" },
        { DocumentKeyItemType, DocumentKeyRecordRole, "Memo", ":icons/32x32/document_empty_lock.png", "" },
    };
    // The rows follow fill()'s order, so the count and each row's kind must match one to one.
    ASSERT_EQ(m_pane->count(), static_cast<int>(std::size(rows)));
    for (int row = 0; row < m_pane->count(); ++row) {
        SCOPED_TRACE(rows[row].text);
        const QListWidgetItem* item = m_pane->item(row);
        EXPECT_EQ(item->type(), rows[row].type) << "items keep the order in which they were added";
        EXPECT_EQ(item->text(), QString::fromUtf8(rows[row].text));
        // Both sides go through Picture(), so rendered pixels are compared rather than icon
        // objects.
        EXPECT_EQ(Picture(item->icon()), Picture(rows[row].icon));
        EXPECT_EQ(item->toolTip(), QString::fromUtf8(rows[row].toolTip));
        // Each row only checks that a record is present; the full field-by-field comparison is
        // done below for the folder.
        EXPECT_TRUE(item->data(rows[row].role).isValid());
    }
    const Folder stored = item(FolderItemType)->data(FolderRecordRole).value<Folder>();
    // Serialized bytes compare every field at once, description and parent included.
    EXPECT_EQ(stored.SerializeAsString(), MakeFolder(10, "Plans", 1, "Next year").SerializeAsString());
}

TEST_F(MainPane, ShowsMissingNamesAsEmptyText)
{
    m_pane->addUserItem(User());
    m_pane->addGroupKeyItem(GroupKey());
    // A user with neither name still gets the separator between last and first name; a group key
    // without a name gets empty text.
    EXPECT_EQ(m_pane->item(0)->text(), QStringLiteral(", "));
    EXPECT_EQ(m_pane->item(1)->text(), QString());
}

TEST_F(MainPane, KeepsOneItemOfAKindPerIdWithTheFirstText)
{
    // Every kind uses id 7; users get an empty first name, so their text is the given last name
    // followed by the separator.
    const std::vector<std::pair<const char*, std::function<void(const char*)>>> kinds = {
        { "folder", [this](const char* name) { m_pane->addFolderItem(MakeFolder(7, name)); } },
        { "document", [this](const char* name) { m_pane->addDocumentItem(MakeDocument(7, name)); } },
        { "user", [this](const char* name) { m_pane->addUserItem(MakeUser(7, name, "")); } },
        { "group key", [this](const char* name) { m_pane->addGroupKeyItem(MakeGroupKey(7, name)); } },
    };
    for (const auto& [kind, add] : kinds) {
        SCOPED_TRACE(kind);
        m_pane->clear();
        add("first");
        add("second");
        // The second add with a known id adds nothing.
        ASSERT_EQ(m_pane->count(), 1);
        // startsWith rather than equality because a user's text ends with the separator.
        EXPECT_TRUE(m_pane->item(0)->text().startsWith(QStringLiteral("first")));
    }
    // The id is compared within a kind only.
    m_pane->clear();
    // Each kind is added once under its own name, all with id 7; four items show that ids of
    // different kinds never collide.
    for (const auto& [kind, add] : kinds) {
        add(kind);
    }
    EXPECT_EQ(m_pane->count(), static_cast<int>(kinds.size()));
}

TEST_F(MainPane, MergesTheFieldsOfAnUpdateIntoTheStoredDocument)
{
    fill();
    Document changed = MakeDocument(20, "Budget 2026", 1, "Final");
    changed.set_document_body("<p>text</p>");
    // The update is expected to bring the new name into the text, the new description into the
    // tool tip and the body into the stored record.
    m_pane->updateDocumentItem(changed);
    // An id that is not listed is ignored.
    m_pane->updateDocumentItem(MakeDocument(99, "Not shown"));
    const QListWidgetItem* document = item(DocumentItemType);
    EXPECT_EQ(document->text(), QStringLiteral("Budget 2026"));
    EXPECT_EQ(document->toolTip(), QStringLiteral("Final"));
    EXPECT_EQ(document->data(DocumentRecordRole).value<Document>().document_body(), "<p>text</p>");
    // Still six: the unknown id added nothing.
    EXPECT_EQ(m_pane->count(), 6);

    // A rename echoes the id and the name alone: the description, body and folder stay, and the tool tip too.
    Document renamed;
    renamed.set_document_id(20);
    renamed.set_document_name("Budget 2027");
    m_pane->updateDocumentItem(renamed);
    const Document stored = document->data(DocumentRecordRole).value<Document>();
    EXPECT_EQ(document->text(), QStringLiteral("Budget 2027"));
    EXPECT_EQ(document->toolTip(), QStringLiteral("Final"));
    EXPECT_EQ(stored.document_body(), "<p>text</p>");
    EXPECT_EQ(stored.document_folder_id(), 1);

    // A move echoes the new folder: removing the old folder's contents no longer takes the document along.
    Document moved = stored;
    // Starts from the stored record, so only the folder id differs from what the pane holds.
    moved.set_document_folder_id(7);
    m_pane->updateDocumentItem(moved);
    // Folder 1 also holds folder 10 from fill(), so this removes the Plans item while the moved
    // document stays.
    m_pane->removeFolderItem(1);
    EXPECT_NE(item(DocumentItemType), nullptr);
    m_pane->removeFolderItem(7);
    EXPECT_EQ(item(DocumentItemType), nullptr);
}

// What a tool tip shows: Qt renders one that looks like markup as rich text.
QString ShownToolTip(const QString& toolTip)
{
    // Qt::mightBeRichText is a heuristic on the text; what it judges plain passes through
    // unchanged.
    if (!Qt::mightBeRichText(toolTip)) {
        return toolTip;
    }
    // Rendering through QTextDocument and taking the plain text gives what a user reads, so the
    // test can demand that this equals the description as typed.
    QTextDocument shown;
    shown.setHtml(toolTip);
    return shown.toPlainText();
}

TEST_F(MainPane, ShowsEveryDescriptionInItsToolTipAsTyped)
{
    fill();
    // Tags, an ampersand, quotes and an unclosed tag: a tool tip holding this text raw would be
    // rendered as markup and would not read as typed.
    const char* markup = "<b>Q4</b> & \"plans\" <i>draft";
    // Each path sets the description a different way and returns the item it touched; all four
    // must end with the same shown text.
    const std::vector<std::pair<const char*, std::function<const QListWidgetItem*()>>> paths = {
        { "new folder",
            [&] {
                m_pane->addFolderItem(MakeFolder(30, "Marked", 1, markup));
                return item(FolderItemType, 30);
            } },
        { "new document",
            [&] {
                m_pane->addDocumentItem(MakeDocument(31, "Marked", 1, markup));
                return item(DocumentItemType, 31);
            } },
        { "redescribed folder",
            [&] {
                // Only the description of a redescribe is expected to count; the empty name and
                // zero parent here do not matter to the check.
                m_pane->redescribeFolderItem(MakeFolder(10, "", 0, markup));
                return item(FolderItemType, 10);
            } },
        { "updated document",
            [&] {
                m_pane->updateDocumentItem(MakeDocument(20, "Budget", 1, markup));
                return item(DocumentItemType, 20);
            } },
    };
    for (const auto& [path, show] : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ShownToolTip(show()->toolTip()), QString::fromUtf8(markup));
    }
    // A description without markup is its own tool tip, and none is none.
    m_pane->updateDocumentItem(MakeDocument(20, "Budget", 1, "a < b"));
    EXPECT_EQ(item(DocumentItemType, 20)->toolTip(), QStringLiteral("a < b"));
    m_pane->addDocumentItem(MakeDocument(32, "Bare", 1));
    // A document built without a description gets an empty tool tip.
    EXPECT_EQ(item(DocumentItemType, 32)->toolTip(), QString());
}

TEST_F(MainPane, CompletesAnItemListedFromAPartialRecordAndKeepsWhatItHolds)
{
    // Listed from a move's reply: the id, the new place and the name.
    Document echoed;
    echoed.set_document_id(20);
    echoed.set_document_folder_id(7);
    echoed.set_document_name("Budget 2026");
    // The item starts from the partial record alone.
    m_pane->addDocumentItem(echoed);
    Document dragged = MakeDocument(20, "Budget", 1, "Draft");
    dragged.set_document_body("<p>text</p>");
    // Completion fills what the listed record lacks, description and body here, while the name and
    // folder id it already has stay, as the checks below expect.
    m_pane->completeDocumentItem(dragged);
    Folder folder = MakeFolder(10, "Plans", 7);
    // Unset rather than set to an empty string; the tool tip check below expects completion to
    // fill it.
    folder.clear_folder_description();
    m_pane->addFolderItem(folder);
    // The full record names "Old plans" and parent 1, which must not replace the listed name and
    // parent 7.
    m_pane->completeFolderItem(MakeFolder(10, "Old plans", 1, "Next year"));
    // A record whose id is not listed adds nothing, leaving the count at two.
    m_pane->completeDocumentItem(MakeDocument(99, "Not shown"));

    const QListWidgetItem* document = item(DocumentItemType, 20);
    const Document stored = document->data(DocumentRecordRole).value<Document>();
    EXPECT_EQ(document->text(), QStringLiteral("Budget 2026"));
    EXPECT_EQ(document->toolTip(), QStringLiteral("Draft"));
    EXPECT_EQ(stored.document_body(), "<p>text</p>");
    EXPECT_EQ(stored.document_folder_id(), 7);
    const QListWidgetItem* plans = item(FolderItemType, 10);
    EXPECT_EQ(plans->text(), QStringLiteral("Plans"));
    EXPECT_EQ(plans->toolTip(), QStringLiteral("Next year"));
    EXPECT_EQ(plans->data(FolderRecordRole).value<Folder>().folder_parent_id(), 7);
    EXPECT_EQ(m_pane->count(), 2);
}

TEST_F(MainPane, FindsEachOfTenThousandDocumentsOnce)
{
    constexpr int DOCUMENTS = 10000;
    for (int id = 1; id <= DOCUMENTS; ++id) {
        const std::string name = "Document " + std::to_string(id);
        // Ids 1 to 10000, each appended; the text encodes the id so the order can be checked row
        // by row.
        m_pane->addDocumentItem(MakeDocument(id, name.c_str(), 1));
    }
    // Each id again, with another name: none is added twice and each item keeps its first text.
    for (int id = 1; id <= DOCUMENTS; ++id) {
        m_pane->addDocumentItem(MakeDocument(id, "Again", 1));
    }
    ASSERT_EQ(m_pane->count(), DOCUMENTS);
    for (int row = 0; row < DOCUMENTS; ++row) {
        // Row r holds document r + 1 because ids were added from 1 upward.
        ASSERT_EQ(m_pane->item(row)->text(), QStringLiteral("Document %1").arg(row + 1)) << "the order is kept";
    }
    // Found by id after deletions from the middle, and every item shares one icon.
    m_pane->removeDocumentItem(5000);
    m_pane->removeDocumentItem(1);
    // Worked count: 10000 minus ids 5000 and 1 leaves 9998, and id 5000 is new again, so it is
    // appended as the 9999th item.
    m_pane->addDocumentItem(MakeDocument(5000, "Back", 1));
    ASSERT_EQ(m_pane->count(), DOCUMENTS - 1);
    EXPECT_EQ(m_pane->item(m_pane->count() - 1)->text(), QStringLiteral("Back"));
    // Row 0 is now document 2 and row 9998 is the re-added item; equal cache keys show they share
    // one icon.
    EXPECT_EQ(m_pane->item(0)->icon().cacheKey(), m_pane->item(DOCUMENTS - 2)->icon().cacheKey());
    Document renamed;
    renamed.set_document_id(DOCUMENTS);
    renamed.set_document_name("Last");
    m_pane->updateDocumentItem(renamed);
    // Document 10000 sat at row 9999; two removals ahead of it move it to row 9997.
    EXPECT_EQ(m_pane->item(DOCUMENTS - 3)->text(), QStringLiteral("Last"));
    m_pane->clear();
    // After clear() the id counts as new, so a single item is added.
    m_pane->addDocumentItem(MakeDocument(DOCUMENTS, "After clearing", 1));
    EXPECT_EQ(m_pane->count(), 1);
}

TEST_F(MainPane, RenamesAndRedescribesAFolderKeepingItsOtherFields)
{
    fill();
    Folder renamed = MakeFolder(10, "Projects");
    // The rename carries no description, so the tool tip is left for the redescribe below to
    // decide.
    renamed.clear_folder_description();
    m_pane->renameFolderItem(renamed);
    // The name and zero parent in this record are expected to be ignored: only the description is
    // taken.
    m_pane->redescribeFolderItem(MakeFolder(10, "ignored", 0, "Current work"));
    const QListWidgetItem* folder = item(FolderItemType);
    const Folder stored = folder->data(FolderRecordRole).value<Folder>();
    EXPECT_EQ(folder->text(), QStringLiteral("Projects"));
    EXPECT_EQ(folder->toolTip(), QStringLiteral("Current work"));
    EXPECT_EQ(stored.folder_name(), "Projects");
    EXPECT_EQ(stored.folder_description(), "Current work");
    // The parent from fill() survives both changes.
    EXPECT_EQ(stored.folder_parent_id(), 1);

    // A folder that is not shown changes nothing, and the side pane still hears of it.
    m_pane->renameFolderItem(MakeFolder(77, "Elsewhere"));
    m_pane->redescribeFolderItem(MakeFolder(77, "", 0, "Far"));
    // Each call emits the shortcut signal, shown folder or not, with the record's new name or
    // description.
    EXPECT_EQ(m_log->take(),
        QStringList({ "renameFolderShortcutItem 10 Projects", "redescribeFolderShortcutItem 10 Current work",
            "renameFolderShortcutItem 77 Elsewhere", "redescribeFolderShortcutItem 77 Far" }));
    EXPECT_EQ(item(FolderItemType)->text(), QStringLiteral("Projects"));
}

TEST_F(MainPane, RemovesAFolderWithTheItemsItHolds)
{
    struct Row
    {
        const char* name;
        int folderId;
        QStringList left;
    };
    // Worked cases: removing folder 1 takes Plans (parent 1) and Budget (in 1) but leaves Inner,
    // which sits in folder 10, and the user Sub whose id is 1. Removing 10 takes the Plans item
    // itself and Inner, its content. Removing 99 matches nothing.
    const Row rows[] = {
        { "the folder on show", 1, { "Other", "Elsewhere", "Sub", "Inner" } },
        { "a shown subfolder", 10, { "Other", "Elsewhere", "Budget", "Sub" } },
        { "a folder not shown", 99, { "Other", "Elsewhere", "Plans", "Budget", "Sub", "Inner" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_pane->clear();
        m_pane->addFolderItem(MakeFolder(2, "Other", 5));
        m_pane->addDocumentItem(MakeDocument(3, "Elsewhere", 5));
        m_pane->addFolderItem(MakeFolder(10, "Plans", 1));
        m_pane->addDocumentItem(MakeDocument(20, "Budget", 1));
        // A user with id 1 checks that removing a folder by id never touches another kind's item
        // with that id.
        m_pane->addUserItem(MakeUser(1, "Sub", ""));
        m_pane->addDocumentItem(MakeDocument(21, "Inner", 10));
        m_log->take();

        m_pane->removeFolderItem(row.folderId);
        QStringList left;
        for (int index = 0; index < m_pane->count(); ++index) {
            // section() cuts a user's text at the comma, so "Sub, " compares as "Sub".
            left << m_pane->item(index)->text().section(QLatin1Char(','), 0, 0);
        }
        EXPECT_EQ(left, row.left);
        // The shortcut removal is announced with the id on every row, even when nothing shown was
        // removed.
        EXPECT_EQ(m_log->take(), QStringList({ QStringLiteral("removeFolderShortcutItem %1").arg(row.folderId) }));
    }
}

TEST_F(MainPane, RemovesADocumentByItsId)
{
    fill();
    // A folder whose id equals a document's id: removeDocumentItem(21) must leave it in place.
    m_pane->addFolderItem(MakeFolder(21, "Folder with a document's id"));
    m_pane->removeDocumentItem(21);
    m_pane->removeDocumentItem(20);
    EXPECT_EQ(item(DocumentItemType), nullptr);
    EXPECT_NE(item(FolderItemType), nullptr);
    // Worked count: six from fill() plus folder 21 make seven; removing document 20 leaves six.
    EXPECT_EQ(m_pane->count(), 6);
}

TEST_F(MainPane, ReportsTheSelectedRecordByKind)
{
    fill();
    const std::vector<std::pair<int, QString>> rows = {
        { FolderItemType, "folderItemSelected 10" },
        { DocumentItemType, "documentItemSelected 20" },
        { GroupKeyItemType, "groupKeyItemSelected 30" },
        { UserItemType, "userItemSelected 40" },
        { FolderKeyItemType, "folderKeyItemSelected 50" },
        { DocumentKeyItemType, "documentKeyItemSelected 60" },
    };
    for (const auto& [type, expected] : rows) {
        SCOPED_TRACE(expected.toStdString());
        const QPoint position = centre(item(type));
        // A full press and release on the item's centre; each click must produce exactly one
        // selection line carrying the item's id.
        mouse(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(m_log->take(), QStringList({ expected }));
    }
    // Clearing the selection is reported as noItemSelected.
    m_pane->clearSelection();
    EXPECT_EQ(m_log->take(), QStringList({ "noItemSelected" }));
}

TEST_F(MainPane, OpensAnItemOnActivationAndThroughTheSelection)
{
    fill();
    // Folders, folder keys, group keys and users announce a shortcut before opening; documents and
    // document keys open without one.
    const std::vector<std::pair<int, QStringList>> rows = {
        { FolderItemType, { "addFolderShortcutItem 10", "openFolder 10" } },
        { FolderKeyItemType, { "addFolderKeyShortcutItem 50", "openFolderKey 50" } },
        { DocumentItemType, { "openDocument 20" } },
        { DocumentKeyItemType, { "openDocumentKey 60" } },
        { GroupKeyItemType, { "addGroupKeyShortcutItem 30", "openGroupKey 30" } },
        { UserItemType, { "addUserShortcutItem 40", "openUser 40" } },
    };
    for (const auto& [type, expected] : rows) {
        SCOPED_TRACE(expected.join(QLatin1Char(' ')).toStdString());
        m_pane->setCurrentItem(item(type));
        // Discards the selection signal of setCurrentItem.
        m_log->take();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Key events go to the view itself rather than its viewport.
        QApplication::sendEvent(m_pane, &enter);
        EXPECT_EQ(m_log->take(), expected) << "Return activates the current item";
        // The same item is still current and selected, so openItem() must log the same lines.
        m_pane->openItem();
        EXPECT_EQ(m_log->take(), expected) << "openItem() opens the selected item";
    }
}

TEST_F(MainPane, RunsCommandsOnlyForTheKindsThatHaveThem)
{
    fill();
    // Called through std::invoke: GCC 12's undefined-behaviour checks misread a member function pointer called on
    // a fixture member with ->* as a misaligned object.
    using Command = void (MainPaneListWidget::*)();
    // The commands run in this order for every kind, so the expected lines follow it too.
    const std::vector<std::pair<const char*, Command>> commands = {
        { "copy", &MainPaneListWidget::copyItem },
        { "delete", &MainPaneListWidget::deleteItem },
        { "rename", &MainPaneListWidget::renameItem },
        { "redescribe", &MainPaneListWidget::redescribeItem },
        { "keyring", &MainPaneListWidget::openItemKeyring },
    };
    // Folders have every command but copy; documents have all five; the other kinds answer none.
    const std::vector<std::pair<int, QStringList>> rows = {
        { FolderItemType, { "deleteFolder 10", "renameFolder 10", "redescribeFolder 10", "openFolderKeyring 10" } },
        { DocumentItemType,
            { "copyDocument 20", "deleteDocument 20", "renameDocument 20", "redescribeDocument 20",
                "openDocumentKeyring 20" } },
        { GroupKeyItemType, {} },
        { UserItemType, {} },
        { FolderKeyItemType, {} },
        { DocumentKeyItemType, {} },
    };
    for (const auto& [type, expected] : rows) {
        SCOPED_TRACE(type);
        m_pane->setCurrentItem(item(type));
        m_log->take();
        for (const auto& command : commands) {
            std::invoke(command.second, m_pane);
        }
        EXPECT_EQ(m_log->take(), expected);
    }

    m_pane->clearSelection();
    m_log->take();
    for (const auto& command : commands) {
        std::invoke(command.second, m_pane);
    }
    // With nothing selected, neither the commands nor openItem() emit anything.
    m_pane->openItem();
    EXPECT_EQ(m_log->take(), QStringList()) << "nothing is selected";
}

TEST_F(MainPane, RightClickOnEmptySpaceOffersTheWindowsEnabledActions)
{
    fill();
    struct Row
    {
        bool paste;
        bool newFolder;
        bool newDocument;
        QStringList entries; // empty: no menu
    };
    // Disabled actions are left out; the separator follows Paste alone, even when nothing comes
    // after it, and with no action enabled no menu opens at all.
    const Row rows[] = {
        { true, true, true, { "Paste", "-", "Folder...", "Document..." } },
        { false, true, true, { "Folder...", "Document..." } },
        { true, false, false, { "Paste", "-" } },
        { false, false, true, { "Document..." } },
        { false, false, false, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entries.join(QLatin1Char(' ')).toStdString());
        m_browser.paste.setEnabled(row.paste);
        m_browser.newFolder.setEnabled(row.newFolder);
        m_browser.newDocument.setEnabled(row.newDocument);
        // Gives the press on empty space a selection to clear, which the last check of each row
        // relies on.
        m_pane->setCurrentItem(item(FolderItemType));
        m_log->take();

        testsupport::PopupMenuDriver driver;
        QStringList entries;
        if (!row.entries.isEmpty()) {
            // Only a row that lists entries expects a menu; Dismiss records its entries and closes
            // it without a choice.
            driver.expect(testsupport::PopupMenuDriver::Dismiss(&entries));
        }
        rightClick(emptySpace());
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(entries, row.entries);
        EXPECT_EQ(m_log->take(), QStringList({ "noItemSelected" })) << "the press cleared the selection";
    }

    // Choosing an entry triggers the window's own action.
    m_browser.newFolder.setEnabled(true);
    int triggered = 0;
    // Counts triggers on the window's own action, so the check shows the menu entry fires that
    // very action.
    QObject::connect(&m_browser.newFolder, &QAction::triggered, [&triggered] { ++triggered; });
    testsupport::PopupMenuDriver driver;
    driver.expect(testsupport::PopupMenuDriver::Choose(QStringLiteral("Folder...")));
    rightClick(emptySpace());
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(triggered, 1);
}

TEST_F(MainPane, OffersNoMenuOnEmptySpaceOfAPaneOwnedByAnotherWindow)
{
    // A plain QWidget is not an IDocumentBrowser, so the pane has no window actions to offer.
    QWidget owner;
    Pane pane(&owner);
    pane.addFolderItem(MakeFolder(1, "Only"));
    pane.resize(300, 300);
    pane.show();
    testsupport::PopupMenuDriver driver(std::chrono::milliseconds(200));
    // Near the bottom of the 300-pixel pane, below its one item.
    const QPoint position(10, 290);
    // Only the context-menu event is sent, with no press before it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, pane.viewport()->mapToGlobal(position));
    QApplication::sendEvent(pane.viewport(), &event);
    // No popup is open once the event has been handled.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MainPane, OffersTheCommandsOfTheItemKindInItsContextMenu)
{
    fill();
    // Separators split the commands into groups; the document menu is the folder menu with Copy
    // and a separator added after Open.
    const QStringList folderEntries = { "Open", "-", "Delete", "-", "Rename", "Redescribe", "-", "Open Keyring..." };
    const QStringList documentEntries
        = { "Open", "-", "Copy", "-", "Delete", "-", "Rename", "Redescribe", "-", "Open Keyring..." };
    struct Row
    {
        int type;
        const char* choice;
        QStringList entries;
        QStringList emitted;
    };
    // Choosing each entry must emit the same lines as the matching command or activation in the
    // earlier tests.
    const Row rows[] = {
        { FolderItemType, "Open", folderEntries, { "addFolderShortcutItem 10", "openFolder 10" } },
        { FolderItemType, "Delete", folderEntries, { "deleteFolder 10" } },
        { FolderItemType, "Rename", folderEntries, { "renameFolder 10" } },
        { FolderItemType, "Redescribe", folderEntries, { "redescribeFolder 10" } },
        { FolderItemType, "Open Keyring...", folderEntries, { "openFolderKeyring 10" } },
        { DocumentItemType, "Open", documentEntries, { "openDocument 20" } },
        { DocumentItemType, "Copy", documentEntries, { "copyDocument 20" } },
        { DocumentItemType, "Delete", documentEntries, { "deleteDocument 20" } },
        { DocumentItemType, "Rename", documentEntries, { "renameDocument 20" } },
        { DocumentItemType, "Redescribe", documentEntries, { "redescribeDocument 20" } },
        { DocumentItemType, "Open Keyring...", documentEntries, { "openDocumentKeyring 20" } },
        { FolderKeyItemType, "Open", { "Open" }, { "addFolderKeyShortcutItem 50", "openFolderKey 50" } },
        { DocumentKeyItemType, "Open", { "Open" }, { "openDocumentKey 60" } },
        { GroupKeyItemType, "Open", { "Open" }, { "addGroupKeyShortcutItem 30", "openGroupKey 30" } },
        { UserItemType, "Open", { "Open" }, { "addUserShortcutItem 40", "openUser 40" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(row.type).arg(QLatin1String(row.choice)).toStdString());
        // Cleared so each row starts from the same state and the first logged line is the clicked
        // item's selection.
        m_pane->clearSelection();
        m_log->take();
        testsupport::PopupMenuDriver driver;
        QStringList entries;
        driver.expect(testsupport::PopupMenuDriver::Choose(QString::fromLatin1(row.choice), &entries));
        rightClick(centre(item(row.type)));
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(entries, row.entries);
        QStringList emitted = m_log->take();
        ASSERT_FALSE(emitted.isEmpty());
        emitted.removeFirst(); // the selection of the clicked item
        EXPECT_EQ(emitted, row.emitted);
    }

    // Closing the menu without a choice does nothing.
    m_pane->clearSelection();
    m_log->take();
    testsupport::PopupMenuDriver driver;
    driver.expect(testsupport::PopupMenuDriver::Dismiss());
    rightClick(centre(item(FolderItemType)));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_log->take(), QStringList({ "folderItemSelected 10" }));
}

TEST_F(MainPane, ShowsNoMenuForAKeyItemWhoseStoredKeyDeniesViewingAndKeepsOpenForOthers)
{
    fill();
    // Listed greyed out first, then made usable by a later key: the item keeps the first key.
    m_pane->addDocumentKeyItem(MakeDocumentKey(61, "Hidden", { ALWAYS, NO_VIEW }));
    m_pane->addDocumentKeyItem(MakeDocumentKey(61, "Hidden", {}));
    QListWidgetItem* key = m_pane->item(m_pane->count() - 1);
    // The refresh enabled the item, so the right click below can select it.
    ASSERT_TRUE(key->flags() & Qt::ItemIsEnabled);
    {
        // Scoped so this driver is gone before the next one is made; it gets no expectation
        // because no menu should open for this item.
        testsupport::PopupMenuDriver driver(std::chrono::milliseconds(200));
        rightClick(centre(key));
        // The click selects the key, but the stored key still denies viewing, so no menu follows.
        EXPECT_EQ(m_log->take(), QStringList({ "documentKeyItemSelected 61" }));
    }
    testsupport::PopupMenuDriver driver;
    QStringList entries;
    driver.expect(testsupport::PopupMenuDriver::Dismiss(&entries));
    rightClick(centre(item(FolderItemType)));
    EXPECT_TRUE(driver.done());
    // Other items still get their menus, led by Open.
    EXPECT_EQ(entries.value(0), QStringLiteral("Open"));
}

TEST_F(MainPane, ListsKeysByTheirConditions)
{
    struct Row
    {
        const char* name;
        KeyTerms terms;
        bool listed;
        bool usable;
        const char* toolTip;
        bool bold;
    };
    // View denial wins over inactivity for the tool tip: the row with both gives "View Permission
    // Denied". Emphasis shows in bold only on a usable key. Expired keys and the expiration
    // outside the calendar are not listed at all.
    const Row rows[] = {
        { "usable", {}, true, true, "", false },
        { "usable and emphasized", { ALWAYS, ALL_PERMISSIONS, NEVER, EMPHASIZED }, true, true, "", true },
        { "without view permission", { ALWAYS, NO_VIEW }, true, false, "View Permission Denied", false },
        { "switched off", { ALWAYS & ~1U }, true, false, "Key Inactive", false },
        { "emphasized, out of its months", { ALWAYS & ~JANUARY, ALL_PERMISSIONS, NEVER, EMPHASIZED }, true, false,
            "Key Inactive", false },
        { "no view and out of its months", { ALWAYS & ~JANUARY, NO_VIEW }, true, false, "View Permission Denied",
            false },
        { "expired", { ALWAYS, ALL_PERMISSIONS, PAST }, false, false, "", false },
        { "expiring outside the calendar", { ALWAYS, ALL_PERMISSIONS, "203142031-01-01" }, false, false, "", false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_pane->clear();
        // Both key kinds get the same terms and must behave alike.
        m_pane->addDocumentKeyItem(MakeDocumentKey(60, "Memo", row.terms));
        m_pane->addFolderKeyItem(MakeFolderKey(50, "Shared", row.terms));
        if (!row.listed) {
            EXPECT_EQ(m_pane->count(), 0);
            continue;
        }
        ASSERT_EQ(m_pane->count(), 2);
        for (int index = 0; index < 2; ++index) {
            const QListWidgetItem* key = m_pane->item(index);
            EXPECT_EQ(
                key->flags(), row.usable ? Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled) : Qt::ItemFlags());
            EXPECT_EQ(key->toolTip(), QString::fromLatin1(row.toolTip));
            EXPECT_EQ(key->font().weight(), row.bold ? QFont::Bold : QFont::Normal);
        }
    }
}

TEST_F(MainPane, LetsNoGreyedKeyBeSelectedOrOpened)
{
    m_pane->addDocumentKeyItem(MakeDocumentKey(60, "Memo", { ALWAYS & ~1U }));
    const QPoint position = centre(m_pane->item(0));
    mouse(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
    // Press, release and double click: none of them selects or opens a greyed key, and nothing is
    // logged.
    mouse(QEvent::MouseButtonDblClick, position, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(m_pane->selectedItems().isEmpty());
    EXPECT_EQ(m_log->take(), QStringList());
}

TEST_F(MainPane, RefreshesTheStateOfAKeyItemAndKeepsItsTextAndKey)
{
    // Added out of its months, so the item is greyed and gets the inactive tool tip.
    m_pane->addDocumentKeyItem(MakeDocumentKey(60, "First", { ALWAYS & ~JANUARY }));
    // Same id, now usable and emphasized: flags and font change, while the text, tool tip and
    // stored key stay as the first add left them.
    m_pane->addDocumentKeyItem(MakeDocumentKey(60, "Second", { ALWAYS, ALL_PERMISSIONS, NEVER, EMPHASIZED }));
    ASSERT_EQ(m_pane->count(), 1);
    QListWidgetItem* key = m_pane->item(0);
    EXPECT_EQ(key->flags(), Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    EXPECT_EQ(key->font().weight(), QFont::Bold);
    EXPECT_EQ(key->toolTip(), QStringLiteral("Key Inactive")) << "a usable key leaves the tool tip as it was";
    EXPECT_EQ(key->text(), QStringLiteral("First"));
    EXPECT_EQ(key->data(DocumentKeyRecordRole).value<DocumentKey>().document_key_document().document_name(), "First");

    // An expired key removes the item of its document; folder keys follow the same rule.
    m_pane->addFolderKeyItem(MakeFolderKey(50, "Shared"));
    // An expired key for a listed id removes that item rather than being skipped.
    m_pane->addDocumentKeyItem(MakeDocumentKey(60, "Third", { ALWAYS, ALL_PERMISSIONS, PAST }));
    m_pane->addFolderKeyItem(MakeFolderKey(50, "Shared", { ALWAYS, ALL_PERMISSIONS, PAST }));
    // Worked count: the document key item and folder key 50 make two; each expired add removes
    // one, leaving zero.
    EXPECT_EQ(m_pane->count(), 0);
}

TEST_F(MainPane, TellsFolderKeysWithoutAFolderIdApartFromFolderZero)
{
    FolderKey noFolder = MakeFolderKey(0, "No id");
    // Cleared, not zero: this record has no folder id at all.
    noFolder.mutable_folder_key_folder()->clear_folder_id();
    m_pane->addFolderKeyItem(noFolder);
    m_pane->addFolderKeyItem(MakeFolderKey(0, "Folder zero"));
    m_pane->addFolderKeyItem(noFolder);
    // The id-less key and folder zero are two items; the second add of the id-less key counts as a
    // duplicate.
    EXPECT_EQ(m_pane->count(), 2);
}

TEST_F(MainPane, UpdatesTheEmphasisOfADocumentKey)
{
    m_pane->addDocumentKeyItem(MakeDocumentKey(60, "Memo", { ALWAYS, ALL_PERMISSIONS, NEVER, EMPHASIZED }));
    m_pane->addDocumentKeyItem(MakeDocumentKey(61, "Greyed", { ALWAYS & ~1U }));
    DocumentKey opened = MakeDocumentKey(60, "Memo renamed");
    // opened has no emphasis; the update drops the bold and replaces the stored key, while the
    // item text keeps the first name.
    m_pane->updateDocumentKeyItem(opened);
    // Emphasis is applied to a greyed item too, without changing its flags or tool tip.
    m_pane->updateDocumentKeyItem(MakeDocumentKey(61, "Greyed", { ALWAYS, ALL_PERMISSIONS, NEVER, EMPHASIZED }));
    // Not listed: nothing is added, as the count of two shows.
    m_pane->updateDocumentKeyItem(MakeDocumentKey(99, "Not shown", { ALWAYS, ALL_PERMISSIONS, NEVER, EMPHASIZED }));

    const QListWidgetItem* memo = m_pane->item(0);
    EXPECT_EQ(memo->font().weight(), QFont::Normal);
    EXPECT_EQ(memo->text(), QStringLiteral("Memo"));
    EXPECT_EQ(memo->data(DocumentKeyRecordRole).value<DocumentKey>().SerializeAsString(), opened.SerializeAsString());
    const QListWidgetItem* greyed = m_pane->item(1);
    EXPECT_EQ(greyed->font().weight(), QFont::Bold);
    EXPECT_EQ(greyed->flags(), Qt::ItemFlags()) << "an update leaves the flags";
    EXPECT_EQ(greyed->toolTip(), QStringLiteral("Key Inactive"));
    EXPECT_EQ(m_pane->count(), 2);
}

TEST_F(MainPane, DragsTheCurrentFolderOrDocumentAsItsSerializedRecord)
{
    fill();
    struct Row
    {
        int type;
        const char* format;
        std::string bytes; // empty: no drag
    };
    // Folders and documents drag as one format holding their full serialized record; the other
    // kinds start no drag.
    const Row rows[] = {
        { FolderItemType, RecordMimeData::FOLDER_MIME_TYPE,
            MakeFolder(10, "Plans", 1, "Next year").SerializeAsString() },
        { DocumentItemType, RecordMimeData::DOCUMENT_MIME_TYPE,
            MakeDocument(20, "Budget", 1, "Draft").SerializeAsString() },
        { GroupKeyItemType, "", "" },
        { UserItemType, "", "" },
        { FolderKeyItemType, "", "" },
        { DocumentKeyItemType, "", "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        m_pane->setCurrentItem(item(row.type));
        // The test then looks for the QDrag among the pane's children.
        m_pane->performDrag();
        QDrag* drag = m_pane->findChild<QDrag*>();
        if (row.bytes.empty()) {
            EXPECT_EQ(drag, nullptr);
            continue;
        }
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->mimeData()->formats(), QStringList({ QString::fromLatin1(row.format) }));
        const QByteArray bytes = drag->mimeData()->data(QString::fromLatin1(row.format));
        EXPECT_EQ(bytes.toStdString(), row.bytes);
        EXPECT_EQ(drag->supportedActions(), Qt::MoveAction);
        EXPECT_FALSE(drag->pixmap().isNull());
        // Deleted so the next row's findChild cannot find this drag in place of a new one.
        delete drag;
    }

    // With no current item there is nothing to drag.
    m_pane->setCurrentItem(nullptr);
    m_pane->performDrag();
    EXPECT_EQ(m_pane->findChild<QDrag*>(), nullptr);
}

TEST_F(MainPane, StartsADragOnlyPastTheDragDistanceFromTheLastLeftPress)
{
    fill();
    const QPoint start = centre(item(DocumentItemType));
    const int distance = QApplication::startDragDistance();
    struct Row
    {
        const char* name;
        QPoint offset;
        Qt::MouseButtons held;
        bool drags;
    };
    // The offsets sum to the distance and to one more, so the rows expect x plus y of the move to
    // be measured against it; with a distance of 10, (5, 5) starts no drag while (5, 6) does. The
    // left button must also be held during the move.
    const Row rows[] = {
        { "at the distance", QPoint(distance / 2, distance - distance / 2), Qt::LeftButton, false },
        { "past the distance", QPoint(distance / 2, distance - distance / 2 + 1), Qt::LeftButton, true },
        { "with no button held", QPoint(distance + 5, 0), Qt::NoButton, false },
        { "with the right button held", QPoint(distance + 5, 0), Qt::RightButton, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // A move event carries the buttons held rather than a changed button, so row.held decides
        // whether the left button is down.
        mouse(QEvent::MouseMove, start + row.offset, Qt::NoButton, row.held);
        QDrag* drag = m_pane->findChild<QDrag*>();
        EXPECT_EQ(drag != nullptr, row.drags);
        // Deleted so the next row does not find it; deleting a null pointer does nothing.
        delete drag;
        // Ends the press so each row starts from a fresh left press.
        mouse(QEvent::MouseButtonRelease, start + row.offset, Qt::LeftButton, Qt::NoButton);
    }

    // A press on empty space clears the selection but not the current item, which a drag still takes.
    m_log->take();
    const QPoint empty = emptySpace();
    mouse(QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(m_log->take(), QStringList({ "noItemSelected" }));
    // Moved up by one more than the distance, measured from this last press and not the earlier
    // ones on the document.
    mouse(QEvent::MouseMove, empty - QPoint(0, distance + 1), Qt::NoButton, Qt::LeftButton);
    QDrag* drag = m_pane->findChild<QDrag*>();
    ASSERT_NE(drag, nullptr);
    // The current item is still the document pressed in the rows above.
    EXPECT_TRUE(drag->mimeData()->hasFormat(QString::fromLatin1(RecordMimeData::DOCUMENT_MIME_TYPE)));
    delete drag;
}

// Builds mime data with one entry per format, in order; the test keeps ownership, since the events
// built from it only point at it.
std::unique_ptr<QMimeData> Data(const std::vector<std::pair<const char*, QByteArray>>& formats)
{
    auto data = std::make_unique<QMimeData>();
    for (const auto& [format, bytes] : formats) {
        data->setData(QString::fromLatin1(format), bytes);
    }
    return data;
}

// Copies the serialized protobuf bytes unchanged into a QByteArray.
QByteArray Bytes(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes);
}

TEST_F(MainPane, ShowsDropFeedbackForRecordsOnFoldersAndEmptySpace)
{
    fill();
    const QByteArray folderBytes = Bytes(MakeFolder(11, "Moved").SerializeAsString());
    struct Row
    {
        const char* name;
        const char* format;
        Qt::DropActions actions;
        QPoint position;
        bool entered;
        bool moved;
    };
    // Entering needs a record format with the move action; moving further also needs a folder or
    // empty space under the cursor. The same folder bytes go under every format.
    const Row rows[] = {
        { "over a folder", RecordMimeData::FOLDER_MIME_TYPE, Qt::MoveAction, centre(item(FolderItemType)), true, true },
        { "over empty space", RecordMimeData::DOCUMENT_MIME_TYPE, Qt::MoveAction, emptySpace(), true, true },
        { "over a document", RecordMimeData::DOCUMENT_MIME_TYPE, Qt::MoveAction, centre(item(DocumentItemType)), true,
            false },
        { "over a user", RecordMimeData::FOLDER_MIME_TYPE, Qt::MoveAction, centre(item(UserItemType)), true, false },
        { "copy only", RecordMimeData::DOCUMENT_MIME_TYPE, Qt::CopyAction, emptySpace(), false, false },
        { "plain text", "text/plain", Qt::MoveAction, emptySpace(), false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto data = Data({ { row.format, folderBytes } });
        // The handlers are called directly, so each event's acceptance can be checked right after
        // the call returns.
        QDragEnterEvent enter(row.position, row.actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        m_pane->dragEnterEvent(&enter);
        EXPECT_EQ(enter.isAccepted(), row.entered);
        QDragMoveEvent move(row.position, row.actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        m_pane->dragMoveEvent(&move);
        EXPECT_EQ(move.isAccepted(), row.moved);
    }
}

TEST_F(MainPane, RefusesADropFromOutsideTheApplication)
{
    fill();
    const auto data
        = Data({ { RecordMimeData::DOCUMENT_MIME_TYPE, Bytes(MakeDocument(21, "X").SerializeAsString()) } });
    // A drop event built by hand carries no drag source, as a drop from another application does;
    // the pane must refuse it and emit nothing.
    QDropEvent drop(centre(item(FolderItemType)), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    m_pane->dropEvent(&drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(m_log->take(), QStringList());
}

TEST_F(MainPane, MovesDroppedRecordsIntoTheFolderUnderThem)
{
    fill();
    // A second pane in the same window stands for a drag that started elsewhere in the
    // application.
    Pane otherPane(&m_browser);
    QWidget notAList;
    const QByteArray document = Bytes(MakeDocument(21, "Dropped").SerializeAsString());
    const QByteArray folder = Bytes(MakeFolder(11, "Dropped").SerializeAsString());
    // The two asserts below confirm that these bytes fail to parse as either record.
    const QByteArray corrupt("\xff\xff\xff\xff", 4);
    ASSERT_FALSE(Document().ParseFromArray(corrupt.constData(), corrupt.size()));
    ASSERT_FALSE(Folder().ParseFromArray(corrupt.constData(), corrupt.size()));
    const QPoint onFolder = centre(item(FolderItemType));
    const QPoint onDocument = centre(item(DocumentItemType));
    const QPoint onKey = centre(item(DocumentKeyItemType));
    const QPoint empty = emptySpace();
    // Short aliases that keep the rows below readable.
    const char* const DOC = RecordMimeData::DOCUMENT_MIME_TYPE;
    const char* const FOL = RecordMimeData::FOLDER_MIME_TYPE;

    struct Row
    {
        const char* name;
        std::vector<std::pair<const char*, QByteArray>> formats;
        const QObject* source;
        Qt::DropAction action;
        QPoint position;
        bool accepted;
        QStringList emitted;
        // Critical messages expected while the row is handled; most rows expect none.
        QStringList criticals {};
    };
    // Only a move from a list source counts. A drop onto a folder moves the record into it with
    // that folder as the target. A drop onto empty space moves it only when it comes from another
    // pane, and then carries no target. Nothing moves for a drop onto a document, a key or the
    // folder itself, or for bytes that don't parse. With both formats present, the document is
    // read.
    const std::vector<Row> rows = {
        { "document onto a folder", { { DOC, document } }, m_pane, Qt::MoveAction, onFolder, true,
            { "moveDocument 21 10" } },
        { "folder onto a folder", { { FOL, folder } }, m_pane, Qt::MoveAction, onFolder, true, { "moveFolder 11 10" } },
        { "folder onto its own item", { { FOL, Bytes(MakeFolder(10, "Plans").SerializeAsString()) } }, m_pane,
            Qt::MoveAction, onFolder, false, {} },
        { "document onto empty space of another pane", { { DOC, document } }, &otherPane, Qt::MoveAction, empty, true,
            { "moveDocument 21" } },
        { "folder onto empty space of another pane", { { FOL, folder } }, &otherPane, Qt::MoveAction, empty, true,
            { "moveFolder 11" } },
        { "onto empty space of its own pane", { { DOC, document } }, m_pane, Qt::MoveAction, empty, false, {} },
        { "onto a document", { { DOC, document } }, m_pane, Qt::MoveAction, onDocument, false, {} },
        { "onto a key", { { FOL, folder } }, &otherPane, Qt::MoveAction, onKey, false, {} },
        { "both formats count as a document", { { FOL, folder }, { DOC, document } }, m_pane, Qt::MoveAction, onFolder,
            true, { "moveDocument 21 10" } },
        { "corrupt document", { { DOC, corrupt } }, m_pane, Qt::MoveAction, onFolder, false, {},
            { "document.ParseFromString() error!" } },
        { "corrupt folder", { { FOL, corrupt } }, &otherPane, Qt::MoveAction, empty, false, {},
            { "folder.ParseFromString() error!" } },
        { "copy action", { { DOC, document } }, m_pane, Qt::CopyAction, onFolder, false, {} },
        { "source that is not a list", { { DOC, document } }, &notAList, Qt::MoveAction, onFolder, false, {} },
        { "no source", { { DOC, document } }, nullptr, Qt::MoveAction, onFolder, false, {} },
        { "neither format", { { "text/plain", document } }, m_pane, Qt::MoveAction, onFolder, false, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto data = Data(row.formats);
        // Made per row so it records only that row's messages.
        testsupport::MessageRecorder messages;
        // dropRecord takes the source and action as arguments, so each row can set them without a
        // real drag.
        EXPECT_EQ(m_pane->dropRecord(*data, row.action, row.position, row.source), row.accepted);
        EXPECT_EQ(m_log->take(), row.emitted);
        EXPECT_EQ(messages.criticals(), row.criticals);
    }
}

TEST(RecordMimeData, CarriesOneRecordAloneUnderItsOwnFormat)
{
    Document document = MakeDocument(5, "Report", 2, "Quarterly");
    document.set_document_body("<p>body</p>");
    const auto documentData = RecordMimeData::fromDocument(document);
    // Exactly one format, named after the record type, holding the record's serialization.
    EXPECT_EQ(documentData->formats(), QStringList({ "brv/proto/Document" }));
    EXPECT_EQ(documentData->data(QStringLiteral("brv/proto/Document")).toStdString(), document.SerializeAsString());
    Document read;
    ASSERT_TRUE(RecordMimeData::readDocument(*documentData, read));
    EXPECT_EQ(read.SerializeAsString(), document.SerializeAsString());
    // Document data lacks the folder format, so hasFolder answers no.
    EXPECT_FALSE(RecordMimeData::hasFolder(*documentData));

    const Folder folder = MakeFolder(3, "Archive", 1);
    const auto folderData = RecordMimeData::fromFolder(folder);
    EXPECT_EQ(folderData->formats(), QStringList({ "brv/proto/Folder" }));
    Folder readFolder;
    ASSERT_TRUE(RecordMimeData::readFolder(*folderData, readFolder));
    EXPECT_EQ(readFolder.folder_name(), "Archive");

    QMimeData corrupt;
    corrupt.setData(QStringLiteral("brv/proto/Folder"), QByteArray("\xff\xff\xff\xff", 4));
    // The format is present, so hasFolder answers yes; reading is what fails on bytes that don't
    // parse.
    EXPECT_TRUE(RecordMimeData::hasFolder(corrupt));
    EXPECT_FALSE(RecordMimeData::readFolder(corrupt, readFolder));
}

} // namespace
