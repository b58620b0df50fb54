/*
 * Checks SearchTableView with a search delegate on column 0. Header clicks add and delete criteria
 * rows, each row gets a persistent editor, and editor values flow into and out of the model. The
 * fixture clicks headers by emitting sectionClicked directly and reads row editors back through
 * indexWidget. It compares the subject, predicate, text and date item roles the delegate writes.
 * The later tests call the delegates directly to check setEditorData, createEditor,
 * updateEditorGeometry and commitData apart from a table.
 */
#include "library/gui/documentsearchdelegate.h"
#include "library/gui/documentsearcheditor.h"
#include "library/gui/messagesearchdelegate.h"
#include "library/gui/messagesearcheditor.h"
#include "library/gui/searchtableview.h"

#include "tests/support/messagerecorder.h"

#include <QBrush>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

// Short names for the item data roles that hold a row's criterion.
constexpr int SUBJECT = SearchTableView::SUBJECT_ROLE;
constexpr int PREDICATE = SearchTableView::PREDICATE_ROLE;
constexpr int TEXT = SearchTableView::TEXT_ROLE;
constexpr int DATE = SearchTableView::DATE_ROLE;

// A criteria table as a search dialog sets it up: the delegate on column 0.
class SearchTableTest : public testing::Test
{
protected:
    // The delegate is declared before the table, so the table is destroyed first and never
    // outlives the delegate it uses.
    SearchTableTest() { table.setItemDelegateForColumn(0, &delegate); }

    QStandardItemModel& model() { return *table.getStandardItemModel(); }
    // Emits the header signal directly, as a click on the column header would.
    void clickColumnHeader() { emit table.horizontalHeader()->sectionClicked(0); }
    void clickRowHeader(int row) { emit table.verticalHeader()->sectionClicked(row); }
    AbstractSearchEditor* editor(int row)
    {
        // Yields null if the cell has no editor widget or that widget is not an
        // AbstractSearchEditor.
        return qobject_cast<AbstractSearchEditor*>(table.indexWidget(model().index(row, 0)));
    }

    testsupport::MessageRecorder messages;
    DocumentSearchDelegate delegate { nullptr };
    SearchTableView table { nullptr };
};

TEST_F(SearchTableTest, StartsEmptyWithTheAddHeader)
{
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_EQ(model().columnCount(), 1);
    EXPECT_EQ(model().headerData(0, Qt::Horizontal).toString(), "+");
    EXPECT_EQ(model().headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::green));
    EXPECT_EQ(model().headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), "AddSearchCriteria");
    EXPECT_TRUE(table.horizontalHeader()->stretchLastSection());
}

TEST_F(SearchTableTest, ColumnHeaderAppendsARowWithItsEditorAndRowHeaderDeletesThatRow)
{
    // Three clicks append three rows. Each row gets its own persistent DocumentSearchEditor,
    // because the fixture's delegate is a DocumentSearchDelegate.
    for (int i = 0; i < 3; ++i) {
        clickColumnHeader();
    }
    ASSERT_EQ(model().rowCount(), 3);
    EXPECT_EQ(table.selectionMode(), QAbstractItemView::SingleSelection);
    QList<QPointer<AbstractSearchEditor>> editors;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(model().headerData(row, Qt::Vertical).toString(), "-");
        EXPECT_EQ(model().headerData(row, Qt::Vertical, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        EXPECT_EQ(model().headerData(row, Qt::Vertical, Qt::ToolTipRole).toString(), "DeleteSearchCriteria");
        EXPECT_TRUE(table.isPersistentEditorOpen(model().index(row, 0)));
        ASSERT_NE(qobject_cast<DocumentSearchEditor*>(editor(row)), nullptr);
        editors << editor(row);
        // A row whose editor was never touched holds no criterion.
        for (int role : { SUBJECT, PREDICATE, TEXT, DATE }) {
            EXPECT_FALSE(model().index(row, 0).data(role).isValid()) << role;
        }
    }
    editors[1]->setText("middle");
    // editingFinished makes the middle row commit its editor's values, so row 1 holds the text
    // "middle" before it is deleted.
    emit editors[1]->findChild<QLineEdit*>()->editingFinished();

    // Deleting row 1 removes the only row with text. The editors of rows 0 and 2 stay and move up
    // to rows 0 and 1.
    clickRowHeader(1);
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_FALSE(model().index(0, 0).data(TEXT).isValid());
    EXPECT_FALSE(model().index(1, 0).data(TEXT).isValid());
    EXPECT_EQ(editor(0), editors[0]);
    EXPECT_EQ(editor(1), editors[2]);
    // The deleted row's editor goes away through a deferred delete, so posted deferred deletes
    // must run before the QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editors[1].isNull());

    // Deleting rows 1 and then 0 empties the table. One more click then adds a fresh row with its
    // own editor.
    clickRowHeader(1);
    clickRowHeader(0);
    EXPECT_EQ(model().rowCount(), 0);
    clickColumnHeader();
    EXPECT_EQ(model().rowCount(), 1);
    EXPECT_NE(editor(0), nullptr);
    EXPECT_THAT(messages.warnings(), IsEmpty());
}

TEST_F(SearchTableTest, EditingWritesAllFourValuesWithTheTextTrimmed)
{
    clickColumnHeader();
    AbstractSearchEditor* rowEditor = editor(0);
    ASSERT_NE(rowEditor, nullptr);
    rowEditor->findChild<QLineEdit*>()->setText("  annual report  ");
    // One editingFinished writes all four roles, not just the text: subject 0, predicate 0, the
    // trimmed text and the date field's default of today.
    emit rowEditor->findChild<QLineEdit*>()->editingFinished();
    const QModelIndex index = model().index(0, 0);
    EXPECT_EQ(index.data(SUBJECT), QVariant(0));
    EXPECT_EQ(index.data(PREDICATE), QVariant(0));
    EXPECT_EQ(index.data(TEXT), QVariant(QString("annual report")));
    EXPECT_EQ(index.data(DATE), QVariant(QDate::currentDate()));

    // A date subject with its last predicate, then back to a name subject: the row follows the editor, and the
    // new subject starts again at its first predicate.
    auto* subjects = rowEditor->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly).at(0);
    auto* predicates = rowEditor->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly).at(1);
    subjects->setCurrentIndex(3);
    predicates->setCurrentIndex(5);
    rowEditor->findChild<QDateEdit*>()->setDate(QDate(2022, 3, 4));
    // The subject, predicate and date changes reach the model with no editingFinished.
    EXPECT_EQ(index.data(SUBJECT), QVariant(3));
    EXPECT_EQ(index.data(PREDICATE), QVariant(5));
    EXPECT_EQ(index.data(DATE), QVariant(QDate(2022, 3, 4)));
    subjects->setCurrentIndex(0);
    EXPECT_EQ(index.data(SUBJECT), QVariant(0));
    EXPECT_EQ(index.data(PREDICATE), QVariant(0));
    EXPECT_EQ(predicates->currentIndex(), 0);
    // The text survives the trip through a date subject: only which field is shown changed, not
    // the field's content.
    EXPECT_EQ(index.data(TEXT), QVariant(QString("annual report")));
}

TEST_F(SearchTableTest, RestoresARowSubjectFirstSoThatItsPredicateExists)
{
    clickColumnHeader();
    const QModelIndex index = model().index(0, 0);
    // The model is written directly. Subject 2 is a date subject, whose six predicates include
    // index 5.
    model().setData(index, 2, SUBJECT);
    model().setData(index, 5, PREDICATE);
    model().setData(index, QString("ignored for a date"), TEXT);
    model().setData(index, QDate(2019, 12, 31), DATE);

    DocumentSearchEditor documentEditor(nullptr);
    // The subject must be set before the predicate: the name subject the editor starts on has only
    // four predicates and would refuse 5.
    delegate.setEditorData(&documentEditor, index);
    EXPECT_EQ(documentEditor.getSubject(), 2);
    EXPECT_EQ(documentEditor.getPredicate(), 5);
    // Index 5 of the date list is the greater-than-or-equal predicate, shown here by its key text.
    EXPECT_EQ(documentEditor.findChildren<QComboBox*>().at(1)->currentText(), "GreaterThanOrEqual");
    // The text is restored even though a date subject hides the text field.
    EXPECT_EQ(documentEditor.getText(), "ignored for a date");
    EXPECT_EQ(documentEditor.getDate(), QDate(2019, 12, 31));

    // The same values in the table's own open editor.
    EXPECT_EQ(editor(0)->getSubject(), 2);
    EXPECT_EQ(editor(0)->getPredicate(), 5);
    EXPECT_EQ(editor(0)->getDate(), QDate(2019, 12, 31));
}

TEST_F(SearchTableTest, LeavesTheEditorAloneForARowWithoutEveryValue)
{
    // A separate one-cell model whose row holds no text value.
    QStandardItemModel rows(1, 1);
    const QModelIndex index = rows.index(0, 0);
    rows.setData(index, 3, SUBJECT);
    rows.setData(index, 1, PREDICATE);
    rows.setData(index, QDate(2019, 1, 1), DATE); // no text
    DocumentSearchEditor documentEditor(nullptr);
    // When the row lacks any of the four values, the editor stays at subject 0 and today's date.
    // An invalid index changes nothing either.
    delegate.setEditorData(&documentEditor, index);
    EXPECT_EQ(documentEditor.getSubject(), 0);
    EXPECT_EQ(documentEditor.getDate(), QDate::currentDate());
    delegate.setEditorData(&documentEditor, QModelIndex());
    EXPECT_EQ(documentEditor.getSubject(), 0);
}

TEST_F(SearchTableTest, EachDelegateCreatesItsOwnEditorThatTakesTheCell)
{
    MessageSearchDelegate messageDelegate(nullptr);
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(3, 4, 300, 25);
    // Each delegate builds the editor of its own kind, parented to the given widget; no index is
    // needed.
    QWidget* documentEditor = delegate.createEditor(&parent, option, QModelIndex());
    QWidget* messageEditor = messageDelegate.createEditor(&parent, option, QModelIndex());
    EXPECT_NE(qobject_cast<DocumentSearchEditor*>(documentEditor), nullptr);
    EXPECT_NE(qobject_cast<MessageSearchEditor*>(messageEditor), nullptr);
    EXPECT_EQ(messageEditor->parent(), &parent);
    messageDelegate.updateEditorGeometry(messageEditor, option, QModelIndex());
    // The editor takes exactly the option's rect.
    EXPECT_EQ(messageEditor->geometry(), option.rect);

    QSignalSpy commits(&messageDelegate, &QAbstractItemDelegate::commitData);
    // An editingFinished inside the editor makes the delegate emit commitData once, carrying that
    // editor.
    emit messageEditor->findChild<QLineEdit*>()->editingFinished();
    ASSERT_EQ(commits.count(), 1);
    EXPECT_EQ(commits.at(0).at(0).value<QWidget*>(), messageEditor);
}

} // namespace
