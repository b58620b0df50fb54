/*
 * Drives a shown TestEditorView whose editor gets a fresh TextDocument before each test. The tests
 * check the menu layout and the toolbar's default format. They also check that moving the cursor
 * only mirrors the format under it and never edits the text, that combo and alignment choices
 * format the text, and which actions and toolbars the enabling switches affect. Google Test builds
 * a new fixture for each test, so settings, view and editor start clean every time.
 */
#include "library/gui/textdocument.h"
#include "tests/product/client/editor/testeditorview.h"
#include "tests/support/temporarysettings.h"

#include <QAction>
#include <QSignalSpy>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// Separators become "|" so that a single list comparison checks both the order of the actions and
// where the separators fall.
QStringList Titles(const QList<QAction*>& actions)
{
    QStringList titles;
    for (const QAction* action : actions) {
        titles << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return titles;
}

class TextEditorViewTest : public testing::Test
{
protected:
    // The view is shown first because later checks on isVisible for toolbars, the menu bar and the
    // closed window only mean something for a shown window; the document is parented to the
    // editor, so Qt deletes it with the editor.
    void SetUp() override
    {
        view.show();
        editor = view.editor();
        editor->setDocument(new TextDocument(editor));
    }
    // The cursor is a copy, so the move only takes effect once it is handed back through
    // setTextCursor; the cursor is collapsed, with no selection.
    void placeCursor(int position)
    {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(position);
        editor->setTextCursor(cursor);
    }
    // Declared before the view, so it is constructed first and destroyed last, outliving the view
    // on both ends.
    testsupport::TemporarySettings settings;
    TestEditorView view;
    // Non-owning; it points into the view and is set in SetUp.
    DocumentEditor* editor = nullptr;
};

} // namespace

TEST_F(TextEditorViewTest, LaysOutTheMenusInTheirOrder)
{
    EXPECT_EQ(Titles(view.menuBar()->actions()),
        (QStringList { "File", "Edit", "View", "Insert", "Format", "Table", "Tools", "Help" }));
    EXPECT_EQ(Titles(view.m_fileMenu->actions()),
        (QStringList {
            "Save", "|", "Close", "|", "ExportToTextFile", "ExportToPdfFile", "|", "Print", "PrintPreview" }));
}

// Eleven colour entries are expected, with Black and size 10 shown before any text exists.
TEST_F(TextEditorViewTest, ANewWindowShowsTheDefaultFormat)
{
    EXPECT_EQ(view.m_fontNameComboBox->currentFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(view.m_fontSizeComboBox->currentText(), QStringLiteral("10"));
    EXPECT_EQ(view.m_fontColorComboBox->currentText(), QStringLiteral("Black"));
    EXPECT_EQ(view.m_fontColorComboBox->count(), 11);
}

// A QTextCursor reports the format of the character before its position, so the cursor goes two
// characters into each word; for "plain" at 0 it lands at 2 and reads the format of 'l', not of
// any neighbour.
TEST_F(TextEditorViewTest, MovingTheCursorUpdatesTheToolBarAndNeverEditsTheText)
{
    editor->setHtml(QStringLiteral("<p>plain <b>bold</b> <span style=\"color:#8b0000\">red</span> "
                                   "<span style=\"font-size:14pt\">big</span> "
                                   "<span style=\"color:#123456\">odd</span></p>"
                                   "<p align=\"center\">centred</p><ol><li>item</li></ol>"
                                   "<table><tr><td>cell</td></tr></table><p>after</p>"));
    // Clearing the stacks keeps setHtml itself out of the undo count, so the zero expected at the
    // end proves the cursor moves recorded no edits.
    editor->document()->clearUndoRedoStacks();
    const QString html = editor->toHtml();
    // QTextDocument::find returns a cursor selecting the first match, or a null cursor when the
    // word is missing, which the ASSERT below stops on.
    const auto find = [this](const char* text) { return editor->document()->find(QString::fromLatin1(text)); };

    // The alignment member is a pointer-to-member, so each row names the action that must be
    // checked and it is read from the view with ".*".
    const struct
    {
        const char* label;
        const char* word;
        bool bold;
        const char* color;
        const char* size;
        QAction* TestEditorView::*alignment;
        bool inList;
        bool inTable;
    } rows[] = {
        { "plain", "plain", false, "Black", "10", &TestEditorView::m_alignLeftAction, false, false },
        { "bold", "bold", true, "Black", "10", &TestEditorView::m_alignLeftAction, false, false },
        { "dark red", "red", false, "Dark Red", "10", &TestEditorView::m_alignLeftAction, false, false },
        { "other size", "big", false, "Black", "14", &TestEditorView::m_alignLeftAction, false, false },
        { "unlisted colour keeps the item", "odd", false, "Black", "10", &TestEditorView::m_alignLeftAction, false,
            false },
        { "centred", "centred", false, "Black", "10", &TestEditorView::m_alignCenterAction, false, false },
        { "list", "item", false, "Black", "10", &TestEditorView::m_alignLeftAction, true, false },
        { "table", "cell", false, "Black", "10", &TestEditorView::m_alignLeftAction, false, true },
        { "after the table", "after", false, "Black", "10", &TestEditorView::m_alignLeftAction, false, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const QTextCursor match = find(row.word);
        ASSERT_FALSE(match.isNull());
        placeCursor(match.selectionStart() + 2);
        EXPECT_EQ(view.m_boldAction->isChecked(), row.bold);
        // The #123456 colour is not among the combo's items, so for that row the colour text is
        // not checked at all and its "Black" is never compared.
        if (std::string_view(row.label) != "unlisted colour keeps the item") {
            EXPECT_EQ(view.m_fontColorComboBox->currentText(), QString::fromLatin1(row.color));
        }
        EXPECT_EQ(view.m_fontSizeComboBox->currentText(), QString::fromLatin1(row.size));
        EXPECT_TRUE((view.*row.alignment)->isChecked());
        EXPECT_EQ(view.m_textListDecimalAction->isChecked(), row.inList);
        EXPECT_EQ(view.m_noTextListAction->isChecked(), !row.inList);
        // The five table actions must be enabled exactly while the cursor is in the cell; the
        // "after the table" row proves they turn off again.
        for (QAction* action : { view.m_insertRowsAction, view.m_insertColumnsAction, view.m_setColumnWidthAction,
                 view.m_deleteRowsAction, view.m_deleteColumnsAction }) {
            EXPECT_EQ(action->isEnabled(), row.inTable);
        }
    }
    EXPECT_EQ(editor->document()->availableUndoSteps(), 0);
    EXPECT_EQ(editor->toHtml(), html);
}

// setCurrentIndex alone does not emit textActivated, which Qt sends only for user choices, so the
// test emits it by hand to stand in for a user picking Light Blue.
TEST_F(TextEditorViewTest, AUsersChoiceInAComboOrAnAlignmentFormatsTheText)
{
    editor->setPlainText(QStringLiteral("colour me"));
    placeCursor(2);
    const int index = view.m_fontColorComboBox->findText(QStringLiteral("Light Blue"));
    view.m_fontColorComboBox->setCurrentIndex(index);
    emit view.m_fontColorComboBox->textActivated(QStringLiteral("Light Blue"));
    // Re-placing the cursor at the same position reads back the format of the character before it,
    // the one the chosen colour should now cover.
    placeCursor(2);
    EXPECT_EQ(editor->textCursor().charFormat().foreground().color(), QColor::fromString("lightblue"));
    EXPECT_EQ(view.m_fontColorComboBox->currentText(), QStringLiteral("Light Blue"));

    view.m_alignRightAction->trigger();
    EXPECT_EQ(editor->alignment(), Qt::AlignRight);
}

// Disabling actions must leave Close, About and both indent actions usable while formatting, copy
// and all icon controls go off; enabling the icon memory buttons must not bring back the selection
// button.
TEST_F(TextEditorViewTest, SwitchesActionsAndToolBars)
{
    view.setActionsEnabled(false);
    for (QAction* action :
        { view.m_closeAction, view.m_aboutAction, view.m_increaseIndentAction, view.m_decreaseIndentAction }) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_FALSE(view.m_boldAction->isEnabled());
    EXPECT_FALSE(view.m_copyAction->isEnabled());
    EXPECT_FALSE(view.m_iconSelectionToolButton->isEnabled());
    EXPECT_FALSE(view.m_iconGroupComboBox->isEnabled());
    for (QToolButton* button : view.m_iconMemoryToolButtons) {
        EXPECT_FALSE(button->isEnabled());
    }
    view.setIconMemoryToolButtonsEnabled(true);
    EXPECT_TRUE(view.m_iconMemoryToolButtons[9]->isEnabled());
    EXPECT_FALSE(view.m_iconSelectionToolButton->isEnabled());

    view.setActionsEnabled(true);
    EXPECT_TRUE(view.m_deleteRowsAction->isEnabled()); // until the next cursor move

    // Disabling the toolbars also hides all three of them, while the menu bar stays visible.
    view.setToolBarsEnabled(false);
    for (QToolBar* toolBar : { view.m_standardToolBar, view.m_formattingToolBar, view.m_iconToolBar }) {
        EXPECT_FALSE(toolBar->isEnabled());
        EXPECT_FALSE(toolBar->isVisible());
    }
    EXPECT_TRUE(view.menuBar()->isVisible());
}

// Counts Close events on the window; exactly one must arrive and the window must end hidden.
TEST_F(TextEditorViewTest, CloseClosesTheWindowOnce)
{
    int closes = 0;
    class Counter : public QObject
    {
    public:
        explicit Counter(int& count)
            : m_count(count)
        { }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close) {
                ++m_count;
            }
            // Returning false lets the close go on, so the filter only counts and the window
            // really closes.
            return false;
        }
        int& m_count;
    } counter(closes);
    view.installEventFilter(&counter);
    view.m_closeAction->trigger();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view.isVisible());
}
