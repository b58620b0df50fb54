/*
 * Tests DocumentEditor through a shown TestEditorView: clipboard rules and byte counts, character,
 * list and indent formatting, table editing, and inserting tables, pictures, icons and rules.
 * Dialogs that the editor opens modally are answered by ModalDialogDriver callbacks queued before
 * the call, and driver.done() confirms each one ran. The clipboard is seeded with a known text in
 * SetUp, so a test can tell whether anything was written. OpenEditor reaches the protected
 * mime-data hooks without a cast.
 */
#include "library/core/lib/settings.h"
#include "library/gui/spellchecker.h"
#include "library/gui/textdocument.h"
#include "product/client/dialog/inserttabledialog.h"
#include "product/client/editor/spellcheckerdialog.h"
#include "tests/product/client/editor/testeditorview.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/temporarysettings.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// Opens the editor's protected clipboard hooks to the tests. The editor is no OpenEditor, so the hooks are reached
// through member pointers (which keep the virtual call) rather than through a cast to this class.
class OpenEditor : public DocumentEditor
{
public:
    // &OpenEditor::createMimeDataFromSelection names an inherited member, so its type is a pointer
    // to a member of the base class and can be applied to any DocumentEditor; the caller owns the
    // returned object.
    static QMimeData* mimeDataFromSelection(const DocumentEditor* editor)
    {
        return (editor->*&OpenEditor::createMimeDataFromSelection)();
    }
    static bool canInsert(const DocumentEditor* editor, const QMimeData* source)
    {
        return (editor->*&OpenEditor::canInsertFromMimeData)(source);
    }
    static void insert(DocumentEditor* editor, const QMimeData* source)
    {
        (editor->*&OpenEditor::insertFromMimeData)(source);
    }
};

class TextEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        view.show();
        editor = view.editor();
        editor->setDocument(new TextDocument(editor));
        // This text reveals any write to the clipboard by the editor.
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
    }
    // Equal anchor and position leave a plain caret with no selection.
    void select(int anchor, int position)
    {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }
    QTextTable* insertTableOf(int rows, int columns)
    {
        QTextTableFormat format;
        // Each column gets a fixed width of 100, the value later tests expect for columns they did
        // not change.
        format.setColumnWidthConstraints(QList<QTextLength>(columns, QTextLength(QTextLength::FixedLength, 100)));
        return editor->textCursor().insertTable(rows, columns, format);
    }
    void placeInCell(QTextTable* table, int row, int column)
    {
        editor->setTextCursor(table->cellAt(row, column).firstCursorPosition());
    }
    // Built before the view and destroyed after it, because members are built in declaration
    // order.
    testsupport::TemporarySettings settings;
    TestEditorView view;
    DocumentEditor* editor = nullptr;
};

} // namespace

TEST_F(TextEditorTest, CopyingNotAllowedLetsNothingOut)
{
    editor->setPlainText(QStringLiteral("secret text"));
    select(0, 6);
    view.m_copyAction->setEnabled(false);
    QSignalSpy copied(editor, &AbstractTextReader::copyBytesToClipboard);
    QSignalSpy cut(editor, &AbstractTextEditor::cutBytesToClipboard);

    // Shortcuts, direct slots and the mime-data hook are all tried, and none may leak the text or
    // emit a byte count.
    QTest::keySequence(editor, QKeySequence::Copy);
    QTest::keySequence(editor, QKeySequence::Cut);
    editor->copyToClipboard();
    editor->cutToClipboard();
    std::unique_ptr<QMimeData> data(OpenEditor::mimeDataFromSelection(editor));

    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("secret text"));
    EXPECT_TRUE(data->formats().isEmpty());
    EXPECT_EQ(copied.count() + cut.count(), 0);
}

TEST_F(TextEditorTest, EachExplicitCopyCutOrPasteRaisesOneCount)
{
    editor->setPlainText(QStringLiteral("one two"));
    QSignalSpy copied(editor, &AbstractTextReader::copyBytesToClipboard);
    QSignalSpy cut(editor, &AbstractTextEditor::cutBytesToClipboard);
    QSignalSpy pasted(editor, &AbstractTextEditor::pasteBytesFromClipboard);

    // "one" is 3 characters; cutting positions 3 to 7 removes " two", which is 4.
    select(0, 3);
    QTest::keySequence(editor, QKeySequence::Copy);
    ASSERT_EQ(copied.count(), 1);
    EXPECT_EQ(copied.at(0).at(0).toUInt(), 3u);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one"));

    select(3, 7);
    QTest::keySequence(editor, QKeySequence::Cut);
    ASSERT_EQ(cut.count(), 1);
    EXPECT_EQ(cut.at(0).at(0).toUInt(), 4u);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("one"));

    QApplication::clipboard()->setText(QStringLiteral("hello"));
    // A paste by shortcut and one by slot each emit 5, the length of "hello", and insert it once
    // each.
    QTest::keySequence(editor, QKeySequence::Paste);
    editor->pasteFromClipboard();
    ASSERT_EQ(pasted.count(), 2);
    EXPECT_EQ(pasted.at(0).at(0).toUInt(), 5u);
    EXPECT_EQ(pasted.at(1).at(0).toUInt(), 5u);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("onehellohello"));
    EXPECT_EQ(copied.count(), 1);
    EXPECT_EQ(cut.count(), 1);
}

TEST_F(TextEditorTest, PasteNotAllowedOrWithoutTextBringsNothingIn)
{
    editor->setPlainText(QStringLiteral("body"));
    QSignalSpy pasted(editor, &AbstractTextEditor::pasteBytesFromClipboard);

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // An image-only clipboard carries no text, so neither paste path changes the body.
    QApplication::clipboard()->setImage(picture);
    editor->pasteFromClipboard();
    QTest::keySequence(editor, QKeySequence::Paste);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("body"));

    // With paste disabled, shortcuts, the slot and a drop through insertFromMimeData are all
    // refused.
    view.m_pasteAction->setEnabled(false);
    QApplication::clipboard()->setText(QStringLiteral("incoming"));
    QTest::keySequence(editor, QKeySequence::Paste);
    editor->pasteFromClipboard();
    QMimeData dropped;
    dropped.setText(QStringLiteral("dropped"));
    EXPECT_FALSE(OpenEditor::canInsert(editor, &dropped));
    OpenEditor::insert(editor, &dropped);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("body"));
    EXPECT_EQ(pasted.count(), 0);
}

TEST_F(TextEditorTest, BoldWithoutSelectionFormatsTheWordAndTheTextTypedNext)
{
    editor->setPlainText(QStringLiteral("alpha beta"));
    // Position 8 lies inside "beta" (6 to 9), so bold covers the whole word but not "alpha"; 700
    // is the bold weight.
    select(8, 8);
    editor->formatBold(true);
    QTextCursor word = editor->document()->find(QStringLiteral("beta"));
    EXPECT_EQ(word.charFormat().fontWeight(), 700);
    QTextCursor alpha = editor->document()->find(QStringLiteral("alpha"));
    EXPECT_EQ(alpha.charFormat().fontWeight(), QFont::Normal);
    QTest::keyClicks(editor, QStringLiteral("X"));
    QTextCursor typed = editor->document()->find(QStringLiteral("X"));
    EXPECT_EQ(typed.charFormat().fontWeight(), 700);
}

TEST_F(TextEditorTest, ListAndIndentSlots)
{
    // Blocks: "first" 0 to 5, "second" from 6, "third" from 13 to the end at 18, so select(7, 18)
    // covers the last two.
    editor->setPlainText(QStringLiteral("first\nsecond\nthird"));
    select(0, 0);
    editor->formatTextListDecimal(true);
    select(7, 18);
    editor->formatTextListDecimal(true);
    QTextList* decimal = editor->textCursor().currentList();
    ASSERT_NE(decimal, nullptr);
    const int undoSteps = editor->document()->availableUndoSteps();
    // Unsetting a disc style that the paragraph does not have adds no undo step.
    editor->formatTextListDisc(false);
    EXPECT_EQ(editor->document()->availableUndoSteps(), undoSteps);

    // One paragraph of the decimal list moves to a new disc list with the decimal list's indent.
    select(8, 8);
    decimal = editor->textCursor().currentList();
    ASSERT_NE(decimal, nullptr);
    const int indent = decimal->format().indent();
    // Only the paragraph at the cursor moves to the new disc list; "third" stays decimal.
    editor->formatTextListDisc(true);
    QTextList* disc = editor->textCursor().currentList();
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(disc->format().indent(), indent);
    QTextCursor third = editor->document()->find(QStringLiteral("third"));
    ASSERT_NE(third.currentList(), nullptr);
    EXPECT_EQ(third.currentList()->format().style(), QTextListFormat::ListDecimal);

    // Removing the list also brings the block indent back to 0.
    editor->unformatTextList();
    EXPECT_EQ(editor->textCursor().currentList(), nullptr);
    EXPECT_EQ(editor->textCursor().blockFormat().indent(), 0);

    const int before = editor->document()->availableUndoSteps();
    // At indent 0, decreasing does nothing and adds no undo step.
    editor->formatDecreaseIndent();
    EXPECT_EQ(editor->document()->availableUndoSteps(), before);
    editor->formatIncreaseIndent();
    EXPECT_EQ(editor->textCursor().blockFormat().indent(), 1);
    editor->formatDecreaseIndent();
    EXPECT_EQ(editor->textCursor().blockFormat().indent(), 0);
}

TEST_F(TextEditorTest, TheFirstRowAndColumnOfATableAreNeverDeleted)
{
    const struct
    {
        const char* label;
        int rows;
        int columns;
        int row;
        int column;
        int rowsAfter;
        int columnsAfter;
    } rows[] = {
        { "second row and column go", 2, 2, 1, 1, 1, 1 },
        { "first row and column stay", 2, 2, 0, 0, 2, 2 },
        { "a one-cell table stays", 1, 1, 0, 0, 1, 1 },
    };
    // Trace for the first row: deleting rows at row 1 of 2 leaves 1 row, then deleting columns at
    // column 1 leaves 1 column. At row 0 or column 0 nothing is deleted.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        editor->clear();
        QTextTable* table = insertTableOf(row.rows, row.columns);
        placeInCell(table, row.row, row.column);
        editor->deleteRows();
        // After a row is deleted, row.row may no longer exist, so it is clamped to the last row.
        placeInCell(table, std::min(row.row, table->rows() - 1), row.column);
        editor->deleteColumns();
        EXPECT_EQ(table->rows(), row.rowsAfter);
        EXPECT_EQ(table->columns(), row.columnsAfter);
    }
    editor->clear();
    QTextTable* table = insertTableOf(1, 1);
    placeInCell(table, 0, 0);
    // Rows and columns are added next to the cell, so a 1 by 1 table becomes 2 by 2.
    editor->insertRows();
    editor->insertColumns();
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
}

TEST_F(TextEditorTest, InsertTableTakesTheDialogsShapeAndWidths)
{
    testsupport::ModalDialogDriver driver;
    // The callback gets the dialog that insertTable opens and fills it as a user would: combo
    // index 2 should give centered alignment, and the text "abc" is not a number.
    driver.expect([](QWidget* modal) {
        auto* dialog = qobject_cast<InsertTableDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->getColumnsSpinBox()->setValue(3);
        dialog->getRowsSpinBox()->setValue(2);
        dialog->getAlignmentComboBox()->setCurrentIndex(2);
        dialog->getCellPaddingSpinBox()->setValue(4);
        dialog->getColumnsListWidget()->item(1)->setText(QStringLiteral("abc"));
        dialog->getColumnsListWidget()->item(2)->setText(QStringLiteral("250"));
        dialog->accept();
    });
    editor->insertTable();
    ASSERT_TRUE(driver.done());
    const QList<QTextFrame*> frames = editor->document()->rootFrame()->childFrames();
    ASSERT_EQ(frames.size(), 1);
    auto* table = qobject_cast<QTextTable*>(frames.first());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    const QTextTableFormat format = table->format();
    EXPECT_EQ(format.alignment(), Qt::AlignHCenter);
    EXPECT_EQ(format.cellPadding(), 4);
    const QList<QTextLength> widths = format.columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    // Column 0 keeps its untouched entry of 100, the non-numeric "abc" becomes 0, and "250" is
    // kept.
    EXPECT_EQ(widths.at(0).rawValue(), 100);
    EXPECT_EQ(widths.at(1).rawValue(), 0);
    EXPECT_EQ(widths.at(2).rawValue(), 250);
    EXPECT_EQ(table->cellAt(1, 2).format().toTableCellFormat().leftBorder(), 1.0);

    const int blocks = editor->document()->blockCount();
    // A rejected dialog must leave the document's block count as it was.
    driver.expect(testsupport::ModalDialogDriver::Reject());
    editor->insertTable();
    EXPECT_EQ(editor->document()->blockCount(), blocks);
}

TEST_F(TextEditorTest, SetColumnWidthChangesOnlyTheCursorsColumn)
{
    QTextTable* table = insertTableOf(1, 3);
    placeInCell(table, 0, 1);
    testsupport::ModalDialogDriver driver;
    driver.expect([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The width dialog allows 20 to 9999; 333 is set for the cursor's column 1 only.
        EXPECT_EQ(dialog->intMinimum(), 20);
        EXPECT_EQ(dialog->intMaximum(), 9999);
        dialog->setIntValue(333);
        dialog->accept();
    });
    editor->setColumnWidth();
    ASSERT_TRUE(driver.done());
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_EQ(widths.at(0).rawValue(), 100);
    EXPECT_EQ(widths.at(1).rawValue(), 333);
    EXPECT_EQ(widths.at(2).rawValue(), 100);

    // A table that came without widths gets the one width and no entry outside its columns.
    editor->clear();
    // This table has no width constraints, and the result must hold exactly its 2 columns, with 50
    // in column 1.
    QTextTable* bare = editor->textCursor().insertTable(1, 2);
    placeInCell(bare, 0, 1);
    driver.expect([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setIntValue(50);
        dialog->accept();
    });
    editor->setColumnWidth();
    const QList<QTextLength> bareWidths = bare->format().columnWidthConstraints();
    ASSERT_EQ(bareWidths.size(), 2);
    EXPECT_EQ(bareWidths.at(1).rawValue(), 50);
}

TEST_F(TextEditorTest, InsertPictureNamesItAndRemembersItsDirectoryOnce)
{
    QTemporaryDir directory;
    // Both paths are made canonical so that symlinks in the temporary path do not break the
    // comparisons.
    const QString canonical = QFileInfo(directory.path()).canonicalFilePath();
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (const char* name : { "photo.png", "other.png" }) {
        ASSERT_TRUE(image.save(directory.filePath(QString::fromLatin1(name))));
    }
    QFile notPicture(directory.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("not a picture");
    notPicture.close();

    // Each callback types the full path into the non-native dialog's file name field and accepts
    // it; the second also records the directory the dialog opened in.
    const auto choose = [](const QString& fileName, QString* startedIn) {
        return [fileName, startedIn](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (startedIn != nullptr) {
                *startedIn = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
            }
            // The QLineEdit named "fileNameEdit" must exist inside the dialog, or this
            // dereferences null.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        };
    };
    testsupport::ModalDialogDriver driver;
    QString secondStart;
    driver.expect(choose(directory.filePath(QStringLiteral("photo.png")), nullptr));
    driver.expect(choose(directory.filePath(QStringLiteral("other.png")), &secondStart));
    driver.expect(choose(directory.filePath(QStringLiteral("notes.png")), nullptr));
    editor->insertPicture();
    editor->insertPicture();
    // The HTML is taken after the two real pictures, so the last insert can be compared against
    // it.
    const QString html = editor->toHtml();
    editor->insertPicture();
    ASSERT_TRUE(driver.done());

    // Pictures are referenced through the "pictures:" search path, never by their absolute
    // directory, and keep the image's width of 30.
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"pictures:photo.png\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"pictures:other.png\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("width=\"30\"")));
    EXPECT_FALSE(html.contains(canonical));
    EXPECT_EQ(editor->toHtml(), html); // the file that is no picture inserted nothing
    EXPECT_EQ(secondStart, canonical);
    // Two pictures from one directory store it only once, both in the settings and in the search
    // path.
    EXPECT_EQ(Settings().getPictureDirectories(), QStringList { canonical });
    EXPECT_EQ(QDir::searchPaths(QStringLiteral("pictures")).count(canonical), 1);
}

TEST_F(TextEditorTest, CheckSpellingGivesTheCursorBack)
{
    SpellChecker& checker = SpellChecker::instance();
    checker.setDictionaryFile("/usr/share/hunspell/en_US.dic");
    checker.setAffixFile("/usr/share/hunspell/en_US.aff");
    // The checker is reset here because this fixture, unlike the dialog tests, does not load the
    // dictionaries itself.
    checker.reset();
    editor->setPlainText(QStringLiteral("teh cat sat"));
    const QTextCursor sat = editor->document()->find(QStringLiteral("sat"));
    // The cursor selects "sat" before the check, and the same selection must be back afterwards.
    editor->setTextCursor(sat);

    testsupport::ModalDialogDriver driver;
    driver.expect([](QWidget* modal) {
        auto* dialog = qobject_cast<SpellCheckerDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QListWidget*>();
        const auto found = list->findItems(QStringLiteral("the"), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        list->setCurrentItem(found.first());
        // change and close are called directly on the dialog from inside the modal callback.
        dialog->change();
        dialog->close();
    });
    editor->checkSpelling();
    ASSERT_TRUE(driver.done());
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("the cat sat"));
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("sat"));
}

TEST_F(TextEditorTest, InsertsARuleAndAnIconAsMarkup)
{
    // The icon becomes an img element whose src is the given path, and the rule becomes an hr.
    editor->insertIcon(QStringLiteral(":/content/icons/default/action/svg/production/24px/ic_done_24px.svg"));
    editor->insertHorizontalRuler();
    const QString html = editor->toHtml();
    EXPECT_TRUE(html.contains(
        QStringLiteral("<img src=\":/content/icons/default/action/svg/production/24px/ic_done_24px.svg\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("<hr")));

    // A path is never markup of its own.
    editor->clear();
    // Quotes and tags in the path stay inside the attribute, so no bold text appears.
    editor->insertIcon(QStringLiteral("x\"><b>bold</b>"));
    EXPECT_FALSE(editor->toHtml().contains(QStringLiteral("<b>")));
    EXPECT_FALSE(editor->toHtml().contains(QStringLiteral("font-weight:700")));
}
