/*
 * Unit tests for the document and folder keyring trees, driven directly without a server. Each key
 * becomes a top-level row with three groups of boxes below it: permissions, days and months. A
 * click edits a working copy of the key, which is compared against the loaded base copy to decide
 * whether the row shows the edit icon. Update, revert and delete find a row through an index by
 * user id, which must follow every way a row can leave the tree. Cell formatting is checked under
 * a pinned time zone, and view toggles expand one kind of group across every row.
 */
#include "product/client/view/keyring/documentkeyringpanetreewidget.h"
#include "product/client/view/keyring/folderkeyringpanetreewidget.h"
#include "tests/product/client/view/keyring/keytestdata.h"
#include "tests/support/pinnedtimezone.h"

#include <QApplication>
#include <QHeaderView>

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace keytestdata;

constexpr int WELCOME = 1000;
// Column indexes in the document tree. The folder tree has no Revision column, so every column
// after Active sits one place lower there; its Duration, for example, is column 4.
constexpr int NAME = 0;
constexpr int ACTIVE = 1;
constexpr int REVISION = 2;
constexpr int HOURS = 3;
constexpr int REGION = 4;
constexpr int DURATION = 5;
constexpr int EXPIRATION = 6;
constexpr char KEY_ICON[] = ":icons/32x32/key.png";
constexpr char KEY_EDIT_ICON[] = ":icons/32x32/key_edit.png";

// The texts of the rows below a key row, group by group, with "+" for a ticked box.
QStringList CheckRows(QTreeWidgetItem* row, int groupColumn, int checkColumn)
{
    // Group 0 (Permissions) keeps its text and boxes in the User column, while the Days and Months
    // groups use the Active column. This is why the caller passes both columns.
    QStringList texts;
    for (int group = 0; group < row->childCount(); ++group) {
        QTreeWidgetItem* groupRow = row->child(group);
        const int column = group == 0 ? groupColumn : checkColumn;
        texts << groupRow->text(column);
        for (int check = 0; check < groupRow->childCount(); ++check) {
            QTreeWidgetItem* checkRow = groupRow->child(check);
            texts << (checkRow->checkState(column) == Qt::Checked ? "+" : "") + checkRow->text(column);
        }
    }
    return texts;
}

// What a click on a box does: the box flips, then the tree hears of the click.
void Click(QTreeWidget& tree, QTreeWidgetItem* item, int column)
{
    // The box is flipped first, as a real click would, because the tree only reacts to itemClicked
    // and reads the state it finds there.
    item->setCheckState(column, item->checkState(column) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    emit tree.itemClicked(item, column);
}

class KeyringTreeTest : public testing::Test
{
protected:
    English english;
    DocumentKeyringPaneTreeWidget tree { nullptr };
};

TEST_F(KeyringTreeTest, ShowsOneRowPerKeyInArrivalOrderWithItsGroupsCollapsed)
{
    // Seven columns here; the folder header checked below drops Revision.
    EXPECT_EQ(
        Header(tree), (QStringList { "User", "Active", "Revision", "Hours", "Region", "Duration", "Expiration" }));
    EXPECT_TRUE(tree.alternatingRowColors());
    tree.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    tree.addDocumentKey(DocumentKey(WELCOME, User(3, "Carol", "Castillo")));
    // The same user twice is two rows.
    tree.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_EQ(tree.topLevelItem(0)->text(NAME), "Marley, Bob");
    EXPECT_EQ(tree.topLevelItem(1)->text(NAME), "Castillo, Carol");

    QTreeWidgetItem* row = tree.topLevelItem(0);
    EXPECT_FALSE(row->isExpanded());
    EXPECT_EQ(row->checkState(ACTIVE), Qt::Checked);
    // UserRole + 2 holds a kind number for each row. The key row's kind sits under User and the
    // Active box's kind under Active.
    EXPECT_EQ(row->data(NAME, Qt::UserRole + 2).toInt(), 0);
    EXPECT_EQ(row->data(ACTIVE, Qt::UserRole + 2).toInt(), 1);
    EXPECT_TRUE(IsDocumentKeyTreeWidgetItem(row));
    EXPECT_FALSE(IsDocumentKeyTreeWidgetItem(row->child(0)));
    // The lookup climbs from a check row two levels down, here May under Months, back up to its
    // key row.
    EXPECT_EQ(GetDocumentKeyTreeWidgetItem(row->child(2)->child(5)), row);
    EXPECT_EQ(GetDocumentKey(row).document_key_user().user_id(), 2);
    // GetDocumentKey returns the working copy and GetDocumentKeyBase the copy as loaded; on a
    // fresh row they agree.
    EXPECT_EQ(GetDocumentKeyBase(row).document_key_user().user_id(), 2);
    EXPECT_EQ(Picture(row->icon(NAME)), Picture(KEY_ICON));
    EXPECT_EQ(CheckRows(row, NAME, ACTIVE),
        (QStringList { "Permissions", "+View", "Update", "Copy from clipboard", "Copy to clipboard",
            "Export to text file", "Export to PDF file", "Print", "Search", "Days", "+Monday", "+Tuesday", "+Wednesday",
            "+Thursday", "+Friday", "+Saturday", "+Sunday", "Months", "+January", "+February", "+March", "+April",
            "+May", "+June", "+July", "+August", "+September", "+October", "+November", "+December" }));
    // The kinds behind the rows: Search is 14 although it stands last, Sunday 22, December 35.
    EXPECT_EQ(row->child(0)->data(NAME, Qt::UserRole + 2).toInt(), 2);
    EXPECT_EQ(row->child(0)->child(7)->data(NAME, Qt::UserRole + 2).toInt(), 14);
    EXPECT_EQ(row->child(1)->data(ACTIVE, Qt::UserRole + 2).toInt(), 15);
    EXPECT_EQ(row->child(1)->child(6)->data(ACTIVE, Qt::UserRole + 2).toInt(), 22);
    EXPECT_EQ(row->child(2)->child(11)->data(ACTIVE, Qt::UserRole + 2).toInt(), 35);
    for (int group = 0; group < 3; ++group) {
        EXPECT_FALSE(row->child(group)->isExpanded());
    }
}

// The folder tree offers only the View and Search permissions, and its boxes start at a lower kind
// number. Its Days group is kind 5, against 15 in a document tree, and December is 25, against 35.
TEST_F(KeyringTreeTest, FolderTreeHasNoRevisionAndOnlyViewAndSearch)
{
    FolderKeyringPaneTreeWidget folders(nullptr);
    EXPECT_EQ(Header(folders), (QStringList { "User", "Active", "Hours", "Region", "Duration", "Expiration" }));
    brv::data::FolderKey key = FolderKey(100, User(2, "Bob", "Marley"));
    key.mutable_folder_key_security_descriptor()->set_permissions(0x40); // Search only
    key.mutable_folder_key_security_descriptor()->set_session_duration(7200);
    folders.addFolderKey(key);
    QTreeWidgetItem* row = folders.topLevelItem(0);
    EXPECT_EQ(row->text(4), "2 hours");
    const QStringList checks = CheckRows(row, NAME, ACTIVE);
    // Only the first four texts are compared, so the day and month rows that follow are not
    // checked here.
    EXPECT_EQ(checks.mid(0, 4), (QStringList { "Permissions", "View", "+Search", "Days" }));
    EXPECT_EQ(row->child(1)->data(ACTIVE, Qt::UserRole + 2).toInt(), 5);
    EXPECT_EQ(row->child(2)->child(11)->data(ACTIVE, Qt::UserRole + 2).toInt(), 25);
    EXPECT_EQ(GetFolderKey(row).folder_key_user().user_id(), 2);
}

// Worked cases from the table. Whole hours read as hours: 3600 gives "1 hour", 7200 gives "2
// hours". 5400 is not whole, so it reads "90 minutes". 30 seconds rounds down to "0 minutes", and
// 0 leaves the cell empty. Hours show only when both ends are set and differ, and a span may cross
// midnight. The revision cell stays empty for the 9999 and 1400 dates and for unparsable text, and
// drops a fraction of a second.
TEST_F(KeyringTreeTest, FormatsTheConditionCells)
{
    struct Case
    {
        const char* name;
        int duration;
        const char* from;
        const char* to;
        const char* revision;
        const char* expectedDuration;
        const char* expectedHours;
        const char* expectedRevision;
    };
    const Case cases[] = {
        { "one hour", 3600, "09:00:00", "17:00:00", "9999-12-31 00:00:00", "1 hour", "09:00 AM - 05:00 PM", "" },
        { "hours", 7200, "00:00:00", "00:00:00", "1400-01-01 00:00:00", "2 hours", "", "" },
        { "minutes", 5400, "13:30:00", "", "2025-06-01 12:00:00", "90 minutes", "", "2025-06-01 12:00:00" },
        { "one minute", 60, "", "", "", "1 minute", "", "" },
        { "under a minute", 30, "08:00:00", "08:00:00", "not a time", "0 minutes", "", "" },
        { "none", 0, "23:59:00", "00:01:00", "2025-06-01 12:00:00.5", "", "11:59 PM - 12:01 AM",
            "2025-06-01 12:00:00" },
    };
    // With UTC pinned, the revision is shown exactly as stored, and the region text is shown as
    // given.
    const testsupport::PinnedTimeZone utc("UTC");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        brv::data::DocumentKey key = DocumentKey(WELCOME, User(2, "Bob", "Marley"));
        brv::data::SecurityDescriptor* descriptor = key.mutable_document_key_security_descriptor();
        descriptor->set_session_duration(each.duration);
        descriptor->set_active_from(each.from);
        descriptor->set_active_to(each.to);
        descriptor->set_active_region("Europe/Paris");
        key.set_document_key_document_revision(each.revision);
        tree.clear();
        tree.addDocumentKey(key);
        QTreeWidgetItem* row = tree.topLevelItem(0);
        EXPECT_EQ(row->text(DURATION), each.expectedDuration);
        EXPECT_EQ(row->text(HOURS), each.expectedHours);
        EXPECT_EQ(row->text(REVISION), each.expectedRevision);
        EXPECT_EQ(row->text(REGION), "Europe/Paris");
    }
}

// The stored times are read as UTC and converted to the machine's zone, with the offset taken at
// each date. Tokyo is +9, so midnight becomes 09:00. New York is -4 in June, giving 20:00 the day
// before, and -5 in January, giving 05:30 from 10:30.
TEST_F(KeyringTreeTest, ShowsExpirationAndRevisionInTheMachinesZone)
{
    struct Case
    {
        const char* zone;
        const char* expiration;
        const char* revision;
    };
    const Case cases[] = {
        { "Asia/Tokyo", "2031-06-10 09:00:00", "2025-01-15 19:30:00" },
        { "America/New_York", "2031-06-09 20:00:00", "2025-01-15 05:30:00" },
    };
    brv::data::DocumentKey key = DocumentKey(WELCOME, User(2, "Bob", "Marley"));
    key.mutable_document_key_security_descriptor()->set_expiration_date("2031-06-10 00:00:00");
    key.set_document_key_document_revision("2025-01-15 10:30:00");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.zone);
        const testsupport::PinnedTimeZone zone(each.zone);
        tree.clear();
        tree.addDocumentKey(key);
        EXPECT_EQ(tree.topLevelItem(0)->text(EXPIRATION), each.expiration);
        EXPECT_EQ(tree.topLevelItem(0)->text(REVISION), each.revision);
    }
    // A fraction of a second shows in the expiration.
    const testsupport::PinnedTimeZone utc("UTC");
    key.mutable_document_key_security_descriptor()->set_expiration_date("2031-06-10 00:00:00.25");
    tree.clear();
    tree.addDocumentKey(key);
    // Unlike the revision, the expiration keeps the fraction, written with six digits: .25 becomes
    // .250000.
    EXPECT_EQ(tree.topLevelItem(0)->text(EXPIRATION), "2031-06-10 00:00:00.250000");
}

// A key is active when its bit 0 is set, at least one month bit and one weekday bit are set, and
// any permission bit is set. The expiration date plays no part. A key without a descriptor counts
// as inactive.
TEST_F(KeyringTreeTest, MarksActiveKeysBoldAndInactiveOnesStruckOut)
{
    struct Case
    {
        const char* name;
        unsigned active;
        unsigned permissions;
        bool descriptor;
        bool inactive;
    };
    const Case cases[] = {
        { "active, even though expired", ALWAYS_ACTIVE, VIEW, true, false },
        { "switched off", ALWAYS_ACTIVE & ~1u, VIEW, true, true },
        { "no month", ALWAYS_ACTIVE & ~0x1FFEu, VIEW, true, true },
        { "no weekday", ALWAYS_ACTIVE & ~0xFE000u, VIEW, true, true },
        { "no permission", ALWAYS_ACTIVE, 0, true, true },
        { "only an unnamed permission", ALWAYS_ACTIVE, 0x4, true, false },
        { "no descriptor", 0, 0, false, true },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        brv::data::DocumentKey key = DocumentKey(WELCOME, User(2, "Bob", "Marley"));
        key.mutable_document_key_security_descriptor()->set_active(each.active);
        key.mutable_document_key_security_descriptor()->set_permissions(each.permissions);
        key.mutable_document_key_security_descriptor()->set_expiration_date("2001-01-01 00:00:00");
        if (!each.descriptor) {
            key.clear_document_key_security_descriptor();
        }
        tree.clear();
        tree.addDocumentKey(key);
        const QFont font = tree.topLevelItem(0)->font(NAME);
        EXPECT_EQ(font.strikeOut(), each.inactive);
        EXPECT_EQ(font.weight(), each.inactive ? QFont::Normal : QFont::Bold);
    }
}

TEST_F(KeyringTreeTest, AKeyWithoutNamesOrDescriptorShowsEmptyCellsAndUncheckedBoxes)
{
    // One empty name part blanks the whole User cell.
    brv::data::DocumentKey key = DocumentKey(WELCOME, User(2, "", "Marley"));
    key.clear_document_key_security_descriptor();
    tree.addDocumentKey(key);
    QTreeWidgetItem* row = tree.topLevelItem(0);
    EXPECT_EQ(row->text(NAME), "");
    EXPECT_EQ(Picture(row->icon(NAME)), Picture(KEY_ICON));
    // Without a descriptor every box starts unticked and the condition cells stay empty.
    EXPECT_EQ(row->checkState(ACTIVE), Qt::Unchecked);
    for (int column : { HOURS, REGION, DURATION, EXPIRATION }) {
        EXPECT_EQ(row->text(column), "");
    }
    EXPECT_FALSE(CheckRows(row, NAME, ACTIVE).join(' ').contains('+'));
}

TEST_F(KeyringTreeTest, AClickOnABoxChangesOnlyTheEditedKey)
{
    tree.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    QTreeWidgetItem* row = tree.topLevelItem(0);

    // Only the working copy loses bit 0; the base copy keeps it, and the difference between the
    // two makes the row modified.
    Click(tree, row, ACTIVE);
    EXPECT_FALSE(GetDocumentKey(row).document_key_security_descriptor().active() & 1u);
    EXPECT_TRUE(GetDocumentKeyBase(row).document_key_security_descriptor().active() & 1u);
    EXPECT_TRUE(tree.isModified(row));
    EXPECT_EQ(Picture(row->icon(NAME)), Picture(KEY_EDIT_ICON));
    EXPECT_TRUE(row->font(NAME).strikeOut());

    // Ticking it again is no change at all.
    Click(tree, row, ACTIVE);
    EXPECT_FALSE(tree.isModified(row));
    EXPECT_EQ(Picture(row->icon(NAME)), Picture(KEY_ICON));
    EXPECT_EQ(row->font(NAME).weight(), QFont::Bold);

    // Print is bit 11, Sunday bit 13, December bit 12.
    Click(tree, row->child(0)->child(6), NAME);
    Click(tree, row->child(1)->child(6), ACTIVE);
    Click(tree, row->child(2)->child(11), ACTIVE);
    const brv::data::SecurityDescriptor edited = GetDocumentKey(row).document_key_security_descriptor();
    EXPECT_EQ(edited.permissions(), VIEW | (1u << 11));
    EXPECT_EQ(edited.active(), ALWAYS_ACTIVE & ~(1u << 13) & ~(1u << 12));

    // Clicks beside the boxes, on groups and on the User cell change nothing.
    const brv::data::DocumentKey before = GetDocumentKey(row);
    // A permission box reacts only in the User column and a day box only in the Active column. The
    // clicks here use the other column, or land on a group or the key row, so the key bytes stay
    // unchanged.
    emit tree.itemClicked(row, NAME);
    emit tree.itemClicked(row->child(0), NAME);
    emit tree.itemClicked(row->child(0)->child(0), ACTIVE);
    emit tree.itemClicked(row->child(1)->child(0), NAME);
    emit tree.itemClicked(row, HOURS);
    EXPECT_EQ(GetDocumentKey(row).SerializeAsString(), before.SerializeAsString());
}

// Inactivity is computed from the months as well, so the key goes struck-out while its Active box,
// which reflects only bit 0, stays ticked.
TEST_F(KeyringTreeTest, UntickingEveryMonthMakesTheKeyInactive)
{
    tree.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    QTreeWidgetItem* row = tree.topLevelItem(0);
    for (int month = 0; month < 12; ++month) {
        Click(tree, row->child(2)->child(month), ACTIVE);
    }
    EXPECT_EQ(row->checkState(ACTIVE), Qt::Checked);
    EXPECT_TRUE(row->font(NAME).strikeOut());
}

// The first tick creates a descriptor holding only that bit, so permissions is exactly 0x40.
TEST_F(KeyringTreeTest, AKeyWithoutDescriptorGetsOneOnTheFirstTick)
{
    brv::data::FolderKey key = FolderKey(100, User(2, "Bob", "Marley"));
    key.clear_folder_key_security_descriptor();
    FolderKeyringPaneTreeWidget folders(nullptr);
    folders.addFolderKey(key);
    QTreeWidgetItem* row = folders.topLevelItem(0);
    Click(folders, row->child(0)->child(1), NAME); // Search, bit 6
    EXPECT_TRUE(GetFolderKey(row).has_folder_key_security_descriptor());
    EXPECT_EQ(GetFolderKey(row).folder_key_security_descriptor().permissions(), 0x40u);
    EXPECT_TRUE(folders.isModified(row));
}

// Bob has two rows. Update, revert and delete reach only the first one the index holds, until
// delete removes it.
TEST_F(KeyringTreeTest, UpdateRevertAndDeleteActOnTheFirstRowOfTheUser)
{
    tree.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    tree.addDocumentKey(DocumentKey(WELCOME, User(3, "Carol", "Castillo")));
    tree.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
    QTreeWidgetItem* bob = tree.topLevelItem(0);
    bob->setExpanded(true);
    bob->child(0)->setExpanded(true);
    tree.setCurrentItem(bob->child(0)->child(1));
    // Update is child 1 and bit 1, so the saved copy carries VIEW | 2.
    Click(tree, bob->child(0)->child(1), NAME); // Update

    // The saved key comes back: both copies, every cell and box, the plain icon; the User text and the
    // expansion stay.
    brv::data::DocumentKey saved = GetDocumentKey(bob);
    saved.mutable_document_key_security_descriptor()->set_session_duration(60);
    saved.mutable_document_key_user()->set_user_first_name("Robert");
    tree.updateDocumentKey(saved);
    EXPECT_FALSE(tree.isModified(bob));
    EXPECT_EQ(GetDocumentKeyBase(bob).document_key_security_descriptor().permissions(), VIEW | 2u);
    EXPECT_EQ(bob->text(DURATION), "1 minute");
    EXPECT_EQ(bob->text(NAME), "Marley, Bob");
    EXPECT_EQ(bob->child(0)->child(1)->checkState(NAME), Qt::Checked);
    EXPECT_EQ(Picture(bob->icon(NAME)), Picture(KEY_ICON));
    EXPECT_TRUE(bob->isExpanded());
    EXPECT_TRUE(bob->child(0)->isExpanded());
    EXPECT_EQ(tree.currentItem(), bob->child(0)->child(1));
    // Bob's second row, the third in the tree, is untouched by the update and keeps duration 0.
    EXPECT_EQ(GetDocumentKeyBase(tree.topLevelItem(2)).document_key_security_descriptor().session_duration(), 0);

    // Revert puts the loaded key back into the edited one.
    Click(tree, bob->child(0)->child(0), NAME);
    // Revert copies the given base back into the working copy, so the unticked View box is ticked
    // again.
    tree.revertDocumentKey(GetDocumentKeyBase(bob));
    EXPECT_FALSE(tree.isModified(bob));
    EXPECT_EQ(bob->child(0)->child(0)->checkState(NAME), Qt::Checked);

    // An update or a delete for a user without a row changes nothing.
    tree.updateDocumentKey(DocumentKey(WELCOME, User(9, "Nobody", "Here")));
    tree.deleteDocumentKey(9);
    EXPECT_EQ(tree.topLevelItemCount(), 3);

    // Deleting Bob twice removes his rows one at a time, leaving Carol alone.
    tree.deleteDocumentKey(2);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->text(NAME), "Castillo, Carol");
    tree.deleteDocumentKey(2);
    EXPECT_EQ(tree.topLevelItemCount(), 1);
}

// Whether the row is cleared, taken or deleted, the index must drop it. Otherwise the update and
// delete that follow would not reach the new row.
TEST_F(KeyringTreeTest, ARowThatLeavesTheTreeAnyWayLeavesTheUsersIndex)
{
    // Each way takes Bob's row out of the tree; a new row of his must then be the one that replies change.
    const struct
    {
        const char* name;
        std::function<void(QTreeWidget&)> remove;
    } cases[] = {
        { "cleared", [](QTreeWidget& keys) { keys.clear(); } },
        { "taken", [](QTreeWidget& keys) { delete keys.takeTopLevelItem(0); } },
        { "deleted", [](QTreeWidget& keys) { delete keys.topLevelItem(0); } },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        tree.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
        each.remove(tree);
        ASSERT_EQ(tree.topLevelItemCount(), 0);
        tree.addDocumentKey(DocumentKey(WELCOME, User(2, "Bob", "Marley")));
        brv::data::DocumentKey saved = GetDocumentKey(tree.topLevelItem(0));
        saved.mutable_document_key_security_descriptor()->set_session_duration(60);
        tree.updateDocumentKey(saved);
        EXPECT_EQ(tree.topLevelItem(0)->text(DURATION), "1 minute");
        tree.deleteDocumentKey(2);
        EXPECT_EQ(tree.topLevelItemCount(), 0);
    }

    // A key without a user is filed under 0 and stays found there after its record is rewritten.
    brv::data::DocumentKey nobody = DocumentKey(WELCOME, User(2, "No", "One"));
    // With no user id set, the key is filed under 0, and update and delete for 0 find it again.
    nobody.mutable_document_key_user()->clear_user_id();
    tree.addDocumentKey(nobody);
    nobody.mutable_document_key_security_descriptor()->set_session_duration(120);
    tree.updateDocumentKey(nobody);
    EXPECT_EQ(tree.topLevelItem(0)->text(DURATION), "2 minutes");
    tree.deleteDocumentKey(0);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST_F(KeyringTreeTest, ViewTogglesOpenAndCloseOneKindOfGroup)
{
    // A toggle on an empty tree has nothing to expand and must not fail.
    tree.viewDaysToggled(true); // an empty tree
    for (int user = 2; user < 5; ++user) {
        tree.addDocumentKey(DocumentKey(WELCOME, User(user, "Some", "User")));
    }
    // Turning Days on expands each key row and only its Days group.
    tree.viewDaysToggled(true);
    for (int index = 0; index < 3; ++index) {
        QTreeWidgetItem* row = tree.topLevelItem(index);
        EXPECT_TRUE(row->isExpanded());
        EXPECT_FALSE(row->child(0)->isExpanded());
        EXPECT_TRUE(row->child(1)->isExpanded());
        EXPECT_FALSE(row->child(2)->isExpanded());
    }
    tree.viewPermissionsToggled(true);
    // Turning Days off collapses that group again, while the key rows stay open because
    // Permissions is still on.
    tree.viewDaysToggled(false);
    for (int index = 0; index < 3; ++index) {
        QTreeWidgetItem* row = tree.topLevelItem(index);
        EXPECT_TRUE(row->isExpanded());
        EXPECT_TRUE(row->child(0)->isExpanded());
        EXPECT_FALSE(row->child(1)->isExpanded());
    }
    // A key added afterwards comes in collapsed.
    tree.addDocumentKey(DocumentKey(WELCOME, User(5, "Erin", "Eastwood")));
    EXPECT_FALSE(tree.topLevelItem(3)->isExpanded());
    // A toggle reaches every row, including one added after the earlier toggles, and opens only
    // its own group.
    tree.viewMonthsToggled(true);
    EXPECT_TRUE(tree.topLevelItem(3)->child(2)->isExpanded());
    EXPECT_FALSE(tree.topLevelItem(3)->child(1)->isExpanded());
}

TEST_F(KeyringTreeTest, TenThousandKeysAreAddedUpdatedAndShownWithoutWalkingTheRows)
{
    // With 10000 rows, walking the rows on every update would be slow. The test asserts no time;
    // it only checks that the last row got its update.
    constexpr int COUNT = 10000;
    for (int user = 1; user <= COUNT; ++user) {
        tree.addDocumentKey(DocumentKey(WELCOME, User(user, "Some", "User")));
    }
    for (int user = 1; user <= COUNT; ++user) {
        brv::data::DocumentKey key = DocumentKey(WELCOME, User(user, "Some", "User"));
        key.mutable_document_key_security_descriptor()->set_session_duration(60);
        tree.updateDocumentKey(key);
    }
    tree.viewMonthsToggled(true);
    // Pending events are processed so that any deferred work on the rows has run before the cell
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.topLevelItem(COUNT - 1)->text(DURATION), "1 minute");
}

} // namespace
