/*
 * Tests the side pane of shortcuts: the two fixed home rows, folder, folder-key, group-key and
 * user shortcuts added at run time, and the drop of dragged records onto folder rows. The fixture
 * pins the time zone and clock, loads the English catalogue and stores the home folder id in the
 * registry before the pane is built. It then records every signal the pane emits as one line of
 * text. Tests act on the pane through its public slots and the drag checks that the Pane subclass
 * exposes. They compare the rows, item data and recorded lines; take() drains the lines between
 * steps.
 */
#include "product/client/view/document/sidepanelistwidget.h"

#include "library/core/lib/registry.h"
#include "library/gui/recordrole.h"
#include "product/client/view/shared/recordmimedata.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/timezonetable.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using brv::data::Document;
using brv::data::Folder;
using brv::data::FolderKey;
using brv::data::GroupKey;
using brv::data::User;

// Stored as the user's folder id in the registry; the home folder row and drops onto it carry this
// id.
constexpr int HOME_FOLDER_ID = 100;
// Default active mask for folder keys; one test clears its lowest bit to get a key the pane treats
// as inactive.
constexpr unsigned ALWAYS = 0xFFFFF;

// The pane with its drop decisions in reach of the tests.
class Pane : public SidePaneListWidget
{
public:
    using SidePaneListWidget::acceptsDrag;
    using SidePaneListWidget::acceptsDragAt;
    using SidePaneListWidget::dropRecord;
    using SidePaneListWidget::SidePaneListWidget;
};

// Builds a bare folder record; the description becomes the row's tool tip.
Folder MakeFolder(int id, const char* name, const char* description = "")
{
    Folder folder;
    folder.set_folder_id(id);
    folder.set_folder_name(name);
    folder.set_folder_description(description);
    return folder;
}

// Fills every security descriptor field so the pane sees a complete key; only the active mask
// changes between tests.
FolderKey MakeFolderKey(int folderId, const char* name, unsigned active = ALWAYS)
{
    FolderKey key;
    key.mutable_folder_key_folder()->set_folder_id(folderId);
    key.mutable_folder_key_folder()->set_folder_name(name);
    auto* descriptor = key.mutable_folder_key_security_descriptor();
    descriptor->set_active(active);
    descriptor->set_active_from("00:00:00");
    descriptor->set_active_to("00:00:00");
    descriptor->set_permissions(1);
    descriptor->set_expiration_date("9999-12-31 00:00:00");
    return key;
}

GroupKey MakeGroupKey(int groupId, const char* name)
{
    GroupKey key;
    key.mutable_group_key_group()->set_group_id(groupId);
    key.mutable_group_key_group()->set_group_name(name);
    return key;
}

// The tests expect users to be shown as "Last, First"; the middle name does not appear in the row
// text.
User MakeUser(int id, const char* lastName, const char* firstName, const char* middleName = "")
{
    User user;
    user.set_user_id(id);
    user.set_user_last_name(lastName);
    user.set_user_first_name(firstName);
    user.set_user_middle_name(middleName);
    return user;
}

class SidePane : public testing::Test
{
protected:
    void SetUp() override
    {
        // The zone table and the translator must be in place before the pane exists, because its
        // home rows get their texts and data when it is built.
        testsupport::LoadTimeZoneTable();
        ASSERT_TRUE(m_translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
        // Set before the pane is built; the first test expects the home folder row to carry this
        // id.
        RegistrySingleton::instance()->getUser().set_user_folder_id(HOME_FOLDER_ID);
        // The pane has no parent and is owned by the fixture, so TearDown can destroy it before
        // the registry is cleared.
        m_pane = std::make_unique<Pane>(nullptr);
        m_pane->resize(300, 600);
        m_pane->show();
        // Every connection uses m_context as its context object, so the lambdas, which capture
        // this, are cut off when the fixture goes away.
        QObject::connect(
            m_pane.get(), &SidePaneListWidget::folderShortcutItemSelected, &m_context, [this](const Folder& f) {
                m_signals << QStringLiteral("folderShortcutItemSelected %1").arg(f.folder_id());
            });
        QObject::connect(
            m_pane.get(), &SidePaneListWidget::folderKeyShortcutItemSelected, &m_context, [this](const FolderKey& k) {
                m_signals << QStringLiteral("folderKeyShortcutItemSelected %1").arg(k.folder_key_folder().folder_id());
            });
        QObject::connect(
            m_pane.get(), &SidePaneListWidget::groupKeyItemSelected, &m_context, [this](const GroupKey& k) {
                // The home groups row emits a group key with no group inside, which is recorded as
                // "empty".
                m_signals << QStringLiteral("groupKeyItemSelected %1")
                                 .arg(k.has_group_key_group() ? QString::number(k.group_key_group().group_id())
                                                              : QStringLiteral("empty"));
            });
        QObject::connect(m_pane.get(), &SidePaneListWidget::userItemSelected, &m_context,
            [this](const User& u) { m_signals << QStringLiteral("userItemSelected %1").arg(u.user_id()); });
        QObject::connect(m_pane.get(), &SidePaneListWidget::openHomeFolder, &m_context,
            [this] { m_signals << QStringLiteral("openHomeFolder"); });
        QObject::connect(m_pane.get(), &SidePaneListWidget::openHomeGroups, &m_context,
            [this] { m_signals << QStringLiteral("openHomeGroups"); });
        QObject::connect(m_pane.get(), &SidePaneListWidget::openFolder, &m_context,
            [this](const Folder& f) { m_signals << QStringLiteral("openFolder %1").arg(f.folder_id()); });
        QObject::connect(m_pane.get(), &SidePaneListWidget::openFolderKey, &m_context, [this](const FolderKey& k) {
            m_signals << QStringLiteral("openFolderKey %1").arg(k.folder_key_folder().folder_id());
        });
        QObject::connect(m_pane.get(), &SidePaneListWidget::openGroupKey, &m_context, [this](const GroupKey& k) {
            m_signals << QStringLiteral("openGroupKey %1").arg(k.group_key_group().group_id());
        });
        QObject::connect(m_pane.get(), &SidePaneListWidget::openUser, &m_context,
            [this](const User& u) { m_signals << QStringLiteral("openUser %1").arg(u.user_id()); });
        QObject::connect(
            m_pane.get(), &SidePaneListWidget::moveDocument, &m_context, [this](const Document& d, int target) {
                m_signals << QStringLiteral("moveDocument %1 %2").arg(d.document_id()).arg(target);
            });
        QObject::connect(
            m_pane.get(), &SidePaneListWidget::moveFolder, &m_context, [this](const Folder& f, int target) {
                m_signals << QStringLiteral("moveFolder %1 %2").arg(f.folder_id()).arg(target);
            });
    }
    void TearDown() override
    {
        // Destroying the pane first lets it go while the registry and translator it used still
        // exist; clearing the registry then keeps the home folder id from leaking into the next
        // test.
        m_pane.reset();
        RegistrySingleton::instance()->clear();
        QCoreApplication::removeTranslator(&m_translator);
    }

    QStringList texts() const
    {
        QStringList list;
        for (int row = 0; row < m_pane->count(); ++row) {
            list << m_pane->item(row)->text();
        }
        return list;
    }
    // Returns the lines recorded so far and empties the list, so each check sees only the signals
    // since the last take.
    QStringList take()
    {
        QStringList taken = m_signals;
        m_signals.clear();
        return taken;
    }
    // Centre of a row in viewport coordinates, used as the drop and context-menu position.
    QPoint centre(int row) const { return m_pane->visualItemRect(m_pane->item(row)).center(); }

    // A fixed zone and clock make any time-based judgement of a key's activity give the same
    // result on every run.
    testsupport::PinnedTimeZone m_zone { "UTC" };
    testsupport::PinnedClock m_clock { "2025-01-15 12:00:00" };
    QTranslator m_translator;
    std::unique_ptr<Pane> m_pane;
    QObject m_context;
    QStringList m_signals;
};

TEST_F(SidePane, StartsWithTheHomeFolderAndTheHomeGroups)
{
    EXPECT_EQ(texts(), QStringList({ "Home Folder", "Home Groups" }));
    EXPECT_EQ(m_pane->item(0)->type(), HomeFolderItemType);
    EXPECT_EQ(m_pane->item(1)->type(), HomeGroupsItemType);
    EXPECT_EQ(m_pane->item(0)->data(FolderRecordRole).value<Folder>().folder_id(), HOME_FOLDER_ID);
    EXPECT_FALSE(m_pane->item(1)->data(GroupKeyRecordRole).isValid());
}

TEST_F(SidePane, ClickingARowEmitsItsSelectionThenItsOpening)
{
    m_pane->addFolderShortcutItem(MakeFolder(110, "Projects"));
    m_pane->addFolderKeyShortcutItem(MakeFolderKey(210, "Drafts"));
    m_pane->addGroupKeyShortcutItem(MakeGroupKey(2, "Field Staff"));
    m_pane->addUserShortcutItem(MakeUser(2, "Marley", "Bob"));
    // Drops any signals from adding the shortcuts, so only the openings are compared.
    take();
    for (int row = 0; row < m_pane->count(); ++row) {
        m_pane->open(m_pane->item(row));
    }
    // Opening a row a second time emits both signals again; nothing is skipped for a row already
    // opened.
    m_pane->open(m_pane->item(0)); // the same row again
    // The home folder reuses the folder-shortcut selection signal with HOME_FOLDER_ID, and the
    // home groups emit an empty group key. Each row gives its selection line first and its opening
    // line second.
    EXPECT_EQ(take(),
        QStringList({ "folderShortcutItemSelected 100", "openHomeFolder", "groupKeyItemSelected empty",
            "openHomeGroups", "folderShortcutItemSelected 110", "openFolder 110", "folderKeyShortcutItemSelected 210",
            "openFolderKey 210", "groupKeyItemSelected 2", "openGroupKey 2", "userItemSelected 2", "openUser 2",
            "folderShortcutItemSelected 100", "openHomeFolder" }));
}

TEST_F(SidePane, KeepsOneShortcutPerIdentityThatFollowsRenamesDescriptionsAndDeletes)
{
    m_pane->addFolderShortcutItem(MakeFolder(110, "Projects", "Current"));
    m_pane->addGroupKeyShortcutItem(MakeGroupKey(2, "Field Staff"));
    // User 2 and group 2 share an id but are different kinds, so both rows stay; identity is
    // checked per kind.
    m_pane->addUserShortcutItem(MakeUser(2, "Marley", "Bob", "Nesta"));
    m_pane->addUserShortcutItem(MakeUser(3, "Castillo", ""));
    m_pane->addFolderKeyShortcutItem(MakeFolderKey(210, "Drafts"));
    // The same identities again, under other names: the first rows stay, made current.
    m_pane->addFolderShortcutItem(MakeFolder(110, "Other name"));
    // Row 2 is the first added shortcut after the two home rows; the duplicate only makes that row
    // current.
    EXPECT_EQ(m_pane->currentRow(), 2);
    m_pane->addGroupKeyShortcutItem(MakeGroupKey(2, "Other group"));
    EXPECT_EQ(m_pane->currentRow(), 3);
    m_pane->addUserShortcutItem(MakeUser(2, "Other", "User"));
    m_pane->addFolderKeyShortcutItem(MakeFolderKey(210, "Other key"));
    EXPECT_EQ(texts(),
        QStringList(
            { "Home Folder", "Home Groups", "Projects", "Field Staff", "Marley, Bob", "Castillo, ", "Drafts" }));
    EXPECT_EQ(m_pane->item(2)->toolTip(), QStringLiteral("Current"));

    // Renaming changes the text and the stored name. Redescribing changes only the tool tip and
    // stored description; the name "ignored" is dropped. An unknown id, 999, changes nothing.
    m_pane->renameFolderShortcutItem(MakeFolder(110, "Plans"));
    m_pane->redescribeFolderShortcutItem(MakeFolder(110, "ignored", "Next year"));
    m_pane->renameFolderShortcutItem(MakeFolder(999, "Nowhere"));
    const Folder stored = m_pane->item(2)->data(FolderRecordRole).value<Folder>();
    EXPECT_EQ(m_pane->item(2)->text(), QStringLiteral("Plans"));
    EXPECT_EQ(m_pane->item(2)->toolTip(), QStringLiteral("Next year"));
    EXPECT_EQ(stored.folder_name(), "Plans");
    EXPECT_EQ(stored.folder_description(), "Next year");

    // The folder-key shortcut takes the server's copy of its key; its text stays.
    FolderKey refreshed = MakeFolderKey(210, "Renamed on the server");
    refreshed.set_folder_key_description("fresh");
    m_pane->updateFolderKeyShortcutItem(refreshed);
    EXPECT_EQ(m_pane->item(6)->data(FolderKeyRecordRole).value<FolderKey>().folder_key_description(), "fresh");
    EXPECT_EQ(m_pane->item(6)->text(), QStringLiteral("Drafts"));

    // Only folder shortcuts go: 110 is removed, the home folder row with 100 stays, and 210
    // belongs to a folder key, so that row survives.
    m_pane->removeFolderShortcutItem(110);
    m_pane->removeFolderShortcutItem(100);
    m_pane->removeFolderShortcutItem(210);
    EXPECT_EQ(
        texts(), QStringList({ "Home Folder", "Home Groups", "Field Staff", "Marley, Bob", "Castillo, ", "Drafts" }));
}

TEST_F(SidePane, ShowsAFolderDescriptionWithMarkupAsTypedInItsToolTip)
{
    const QString markup = QStringLiteral("<b>Q4</b> & plans");
    // The tool tip is rendered as rich text and read back as plain text, so the check passes only
    // if the markup the user typed is escaped rather than applied.
    const auto shown = [this] {
        QTextDocument document;
        document.setHtml(m_pane->item(2)->toolTip());
        return document.toPlainText();
    };
    m_pane->addFolderShortcutItem(MakeFolder(110, "Projects", "<b>Q4</b> & plans"));
    EXPECT_EQ(shown(), markup);
    m_pane->redescribeFolderShortcutItem(MakeFolder(110, "", "<i>Q5</i>"));
    EXPECT_EQ(shown(), QStringLiteral("<i>Q5</i>"));
}

TEST_F(SidePane, SkipsAUserWithTheNullIdWithAWarning)
{
    testsupport::MessageRecorder messages;
    // The smallest int, written this way because 2147483648 does not fit in an int; the pane adds
    // no row for it.
    m_pane->addUserShortcutItem(MakeUser(-2147483647 - 1, "Nobody", ""));
    EXPECT_EQ(m_pane->count(), 2);
    EXPECT_EQ(messages.warnings().size(), 1);
}

TEST_F(SidePane, GreysAFolderKeyThatIsInactiveOnArrivalForGood)
{
    m_pane->addFolderShortcutItem(MakeFolder(110, "Projects"));
    // Clearing the lowest bit of the mask makes the key inactive when it arrives.
    m_pane->addFolderKeyShortcutItem(MakeFolderKey(210, "Drafts", ALWAYS & ~1U));
    // Row 2, the folder added before, stays current because the inactive key is not selected.
    EXPECT_EQ(m_pane->currentRow(), 2) << "an inactive key does not become current";
    QListWidgetItem* key = m_pane->item(3);
    EXPECT_FALSE(key->flags() & Qt::ItemIsEnabled);
    // An active copy of the same key reuses the greyed row: it becomes current but stays disabled,
    // and no fourth shortcut appears.
    m_pane->addFolderKeyShortcutItem(MakeFolderKey(210, "Drafts"));
    EXPECT_FALSE(key->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(m_pane->currentItem(), key) << "an active key becomes current, greyed or not";
    EXPECT_EQ(m_pane->count(), 4);
}

TEST_F(SidePane, NeitherTheKeyboardNorARightClickDoesAnything)
{
    m_pane->addFolderShortcutItem(MakeFolder(110, "Projects"));
    m_pane->addUserShortcutItem(MakeUser(2, "Marley", "Bob"));
    m_pane->setCurrentRow(2);
    take();
    // Each navigation key is sent as a real key event; the current row must not move for any of
    // them.
    for (int key : { Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown }) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(m_pane.get(), &press);
        EXPECT_EQ(m_pane->currentRow(), 2);
    }
    // A right click at the row's centre must open no popup menu and emit nothing.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centre(2), m_pane->viewport()->mapToGlobal(centre(2)));
    QApplication::sendEvent(m_pane->viewport(), &menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(take(), QStringList());
}

TEST_F(SidePane, TakesMovesOfRecordsDroppedOnItsFolderRowsOnly)
{
    m_pane->addFolderShortcutItem(MakeFolder(110, "Projects"));
    m_pane->addGroupKeyShortcutItem(MakeGroupKey(2, "Field Staff"));
    m_pane->addFolderKeyShortcutItem(MakeFolderKey(210, "Drafts"));
    take();
    QListWidget mainPane;
    QWidget notAList;
    const QByteArray document = QByteArray::fromStdString([] {
        Document d;
        d.set_document_id(21);
        return d.SerializeAsString();
    }());
    const QByteArray folder = QByteArray::fromStdString(MakeFolder(11, "Moved").SerializeAsString());
    const QByteArray projects = QByteArray::fromStdString(MakeFolder(110, "Projects").SerializeAsString());
    // Four bytes the tests expect to fail parsing as either record.
    const QByteArray corrupt("\xff\xff\xff\xff", 4);
    const char* const DOC = RecordMimeData::DOCUMENT_MIME_TYPE;
    const char* const FOL = RecordMimeData::FOLDER_MIME_TYPE;
    // A point near the bottom of the 600-pixel-tall pane, below the five rows, so no item lies
    // under it.
    const QPoint empty(10, m_pane->viewport()->height() - 10);
    struct Row
    {
        const char* name;
        std::vector<std::pair<const char*, QByteArray>> formats;
        const QObject* source;
        Qt::DropAction action;
        QPoint position;
        bool entered;
        bool accepted;
        QStringList emitted;
    };
    // entered is acceptsDrag, which looks only at the data, action and source; accepted is
    // dropRecord, which also needs a folder row under the position. A document wins over a folder
    // in the same data, so a corrupt document refuses the drop even with a good folder beside it.
    // Folder 110 cannot be dropped onto its own shortcut.
    const std::vector<Row> rows = {
        { "document onto the home folder", { { DOC, document } }, &mainPane, Qt::MoveAction, centre(0), true, true,
            { "moveDocument 21 100" } },
        { "folder onto a folder shortcut", { { FOL, folder } }, &mainPane, Qt::MoveAction, centre(2), true, true,
            { "moveFolder 11 110" } },
        { "document first", { { FOL, folder }, { DOC, document } }, &mainPane, Qt::MoveAction, centre(2), true, true,
            { "moveDocument 21 110" } },
        { "folder onto its own shortcut", { { FOL, projects } }, &mainPane, Qt::MoveAction, centre(2), true, false,
            {} },
        { "onto the home groups", { { DOC, document } }, &mainPane, Qt::MoveAction, centre(1), true, false, {} },
        { "onto a group key", { { DOC, document } }, &mainPane, Qt::MoveAction, centre(3), true, false, {} },
        { "onto a folder key", { { FOL, folder } }, &mainPane, Qt::MoveAction, centre(4), true, false, {} },
        { "onto empty space", { { DOC, document } }, &mainPane, Qt::MoveAction, empty, true, false, {} },
        { "copy only", { { DOC, document } }, &mainPane, Qt::CopyAction, centre(0), false, false, {} },
        { "from the side pane itself", { { DOC, document } }, m_pane.get(), Qt::MoveAction, centre(0), false, false,
            {} },
        { "from a widget that is not a list", { { DOC, document } }, &notAList, Qt::MoveAction, centre(0), false, false,
            {} },
        { "without a source", { { DOC, document } }, nullptr, Qt::MoveAction, centre(0), false, false, {} },
        { "neither format", { { "text/plain", document } }, &mainPane, Qt::MoveAction, centre(0), false, false, {} },
        { "corrupt document, even with a folder", { { DOC, corrupt }, { FOL, folder } }, &mainPane, Qt::MoveAction,
            centre(0), true, false, {} },
        { "corrupt folder", { { FOL, corrupt } }, &mainPane, Qt::MoveAction, centre(2), true, false, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QMimeData data;
        for (const auto& [format, bytes] : row.formats) {
            data.setData(QString::fromLatin1(format), bytes);
        }
        // Records messages for this row only; every refusal must be silent, with no warning or
        // critical.
        testsupport::MessageRecorder messages;
        EXPECT_EQ(m_pane->acceptsDrag(&data, row.action, row.source), row.entered);
        EXPECT_EQ(m_pane->dropRecord(data, row.action, row.position, row.source), row.accepted);
        EXPECT_EQ(take(), row.emitted);
        EXPECT_EQ(messages.criticals(), QStringList()) << "refused silently";
        EXPECT_EQ(messages.warnings(), QStringList());
    }
}

} // namespace
