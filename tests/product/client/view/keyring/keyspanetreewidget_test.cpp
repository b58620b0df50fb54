/*
 * Checks how the document and folder key tree widgets lay out one key. It covers the header
 * columns, one row per added key with duplicates kept, and the whole key stored in the row's item
 * data. It also checks the kind codes stored one role above it, that the rows cannot be edited,
 * and which groups the days toggle expands. Cells turns a row into a string list so a whole row
 * can be compared in one assertion. The fixture keeps an English object and a UTC time zone alive
 * for each test.
 */
#include "product/client/view/keyring/documentkeyspanetreewidget.h"
#include "product/client/view/keyring/folderkeyspanetreewidget.h"
#include "tests/product/client/view/keyring/keytestdata.h"
#include "tests/support/pinnedtimezone.h"

#include <gmock/gmock.h>

namespace {

using namespace keytestdata;

// Reads every column in order, so empty cells still take a place and the list length always equals
// the column count.
QStringList Cells(const QTreeWidgetItem* row)
{
    QStringList texts;
    for (int column = 0; column < row->columnCount(); ++column) {
        texts << row->text(column);
    }
    return texts;
}

// Both members are built before each test body runs and destroyed after it, so the zone stays
// pinned for every check in the test.
class KeysListTest : public testing::Test
{
protected:
    English english;
    testsupport::PinnedTimeZone utc { "UTC" };
};

TEST_F(KeysListTest, ListsTheOwnerAndTheDocumentFirstAndKeepsOneReadOnlyCopy)
{
    DocumentKeysPaneTreeWidget list(nullptr);
    EXPECT_EQ(Header(list),
        (QStringList { "Owner", "Document", "Revision", "Active", "Hours", "Region", "Duration", "Expiration" }));
    // The helper's key is changed afterwards so the Owner and Document columns show values the
    // test sets itself.
    brv::data::DocumentKey key = DocumentKey(2000, User(1, "Alice", "Liddell"));
    key.mutable_document_key_document()->set_document_name("Notes");
    *key.mutable_document_key_owner() = User(2, "Bob", "Marley");
    key.set_document_key_document_revision("2025-01-15 10:30:00");
    key.mutable_document_key_security_descriptor()->set_session_duration(3600);
    list.addDocumentKey(key);
    // The same key added twice gives two top-level rows; nothing removes duplicates.
    list.addDocumentKey(key);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    QTreeWidgetItem* row = list.topLevelItem(0);
    EXPECT_EQ(Cells(row),
        (QStringList { "Marley, Bob", "Notes", "2025-01-15 10:30:00", "", "", "", "1 hour", "9999-12-31 00:00:00" }));
    EXPECT_EQ(row->checkState(3), Qt::Checked);
    EXPECT_EQ(Picture(row->icon(0)), Picture(":icons/32x32/key.png"));
    // Compares serialized bytes, so the stored key must match the added one in every field.
    EXPECT_EQ(row->data(0, Qt::UserRole).value<brv::data::DocumentKey>().SerializeAsString(), key.SerializeAsString());
    EXPECT_FALSE(row->data(0, Qt::UserRole + 2).isValid());
    // The kinds sit one role lower, the Days and Months rows below the Active column.
    EXPECT_EQ(row->data(0, Qt::UserRole + 1).toInt(), 0);
    // The key row carries code 0 in column 0 and 1 in the Active column; its second group carries
    // 15.
    EXPECT_EQ(row->data(3, Qt::UserRole + 1).toInt(), 1);
    EXPECT_EQ(row->child(1)->data(3, Qt::UserRole + 1).toInt(), 15);
    EXPECT_EQ(row->child(1)->child(0)->text(3), "Monday");
    EXPECT_EQ(row->child(1)->child(0)->checkState(3), Qt::Checked);
    EXPECT_EQ(row->child(0)->child(0)->checkState(0), Qt::Checked);
    // No font marks the state: the lists only show.
    EXPECT_FALSE(row->font(0).bold());

    // Key rows can be selected; no row can be edited or its box changed.
    EXPECT_EQ(row->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(row->child(0)->flags(), Qt::ItemIsEnabled);
    // The third group has at least twelve rows, and each is only enabled, not checkable by the
    // user.
    EXPECT_EQ(row->child(2)->child(11)->flags(), Qt::ItemIsEnabled);
}

TEST_F(KeysListTest, ListsFolderKeysAndTogglesTheirGroups)
{
    FolderKeysPaneTreeWidget list(nullptr);
    EXPECT_EQ(Header(list), (QStringList { "Owner", "Folder", "Active", "Hours", "Region", "Duration", "Expiration" }));
    brv::data::FolderKey key = FolderKey(210, User(1, "Alice", "Liddell"));
    key.mutable_folder_key_folder()->set_folder_name("Drafts");
    *key.mutable_folder_key_owner() = User(2, "Bob", "");
    list.addFolderKey(key);
    list.addFolderKey(key);
    QTreeWidgetItem* row = list.topLevelItem(0);
    EXPECT_EQ(row->text(0), "");
    EXPECT_EQ(row->text(1), "Drafts");
    // The folder list has no Revision column, so Active is column 2 and the kind code is read
    // there.
    EXPECT_EQ(row->child(1)->data(2, Qt::UserRole + 1).toInt(), 5);

    // Turning days on expands every key row and only its second group; the first and third stay
    // collapsed.
    list.viewDaysToggled(true);
    for (int index = 0; index < 2; ++index) {
        EXPECT_TRUE(list.topLevelItem(index)->isExpanded());
        EXPECT_FALSE(list.topLevelItem(index)->child(0)->isExpanded());
        EXPECT_TRUE(list.topLevelItem(index)->child(1)->isExpanded());
        EXPECT_FALSE(list.topLevelItem(index)->child(2)->isExpanded());
    }
    // Turning days off collapses the second group again but leaves the key row itself expanded.
    list.viewDaysToggled(false);
    EXPECT_TRUE(row->isExpanded());
    EXPECT_FALSE(row->child(1)->isExpanded());
}

} // namespace
