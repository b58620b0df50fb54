/*
 * Drives the find and replace dialogs against a shown QTextEdit and checks where the editor's
 * selection, text and extra selections end up. Driven subclasses a dialog to reach its protected
 * controls. Each test types the find text, sets direction, case and whole-word options, calls
 * find, findAll, replace or replaceAll, and reads the result back from the editor. PlaceCursor
 * sets the starting selection before a dialog is built, and SelectionOf turns the editor cursor
 * into a comparable Selection.
 */
#include "library/gui/finddialog.h"
#include "library/gui/replacedialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Opens the protected controls of the dialogs to the tests.
template <typename Dialog> class Driven : public Dialog
{
public:
    // Passes the editor twice: once as the text to search and once as the QWidget parent, so the
    // dialog is a child of the editor under test.
    Driven(QTextEdit& editor)
        : Dialog(editor, &editor)
    { }
    void type(const char* text) { this->m_findWhatLineEdit->setText(QString::fromUtf8(text)); }
    void backward() { this->m_searchBackwardRadioButton->setChecked(true); }
    void caseSensitive() { this->m_caseSensitiveRadioButton->setChecked(true); }
    void wholeWords() { this->m_wholeWordsCheckBox->setChecked(true); }
    QPushButton* findButton() const { return this->m_findPushButton; }
    QRadioButton* forwardButton() const { return this->m_searchForwardRadioButton; }
};

class ReplaceDriven : public Driven<ReplaceDialog>
{
public:
    using Driven<ReplaceDialog>::Driven;
    // Relies on the replacement field being the second QLineEdit found among the dialog's
    // children.
    void replaceWith(const char* text) { findChildren<QLineEdit*>().at(1)->setText(QString::fromUtf8(text)); }
};

// With the default anchor of -1 the cursor is collapsed at position. Otherwise the text from
// anchor to position is selected: (10, 9) selects the one character at 9, and (9, 4) selects from
// 4 to 9 with the cursor at 9.
void PlaceCursor(QTextEdit& edit, int position, int anchor = -1)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(anchor < 0 ? position : anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

struct Selection
{
    int start;
    int end;
    // A defaulted comparison lets EXPECT_EQ compare both ends at once.
    bool operator==(const Selection&) const = default;
};

Selection SelectionOf(const QTextEdit& edit)
{
    // selectionStart is never after selectionEnd, whichever end holds the anchor, so a collapsed
    // cursor at 29 reads as { 29, 29 }.
    return { edit.textCursor().selectionStart(), edit.textCursor().selectionEnd() };
}

class SearchDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        edit.resize(400, 300);
        edit.show();
    }
    QTextEdit edit;
};

} // namespace

TEST_F(SearchDialogTest, FindFollowsDirectionCaseAndWholeWords)
{
    //                      0         1         2         3
    //                      0123456789012345678901234567890123456
    const QString text = QStringLiteral("cat Cat concat cat category CAT");
    const struct
    {
        const char* label;
        int start;
        const char* find;
        bool backward;
        bool caseSensitive;
        bool wholeWords;
        Selection expected;
    } rows[] = {
        { "forward, any case", 1, "cat", false, false, false, { 4, 7 } },
        { "forward, case sensitive", 1, "cat", false, true, false, { 11, 14 } },
        { "forward, whole words", 5, "cat", false, false, true, { 15, 18 } },
        { "forward, case and whole words", 16, "CAT", false, true, true, { 28, 31 } },
        { "backward, nearest before the cursor", 15, "cat", true, false, false, { 11, 14 } },
        { "backward, whole words", 14, "cat", true, false, true, { 4, 7 } },
        { "no further match keeps the cursor", 29, "cat", false, true, true, { 29, 29 } },
    };
    // From 1, the "cat" at 0 is behind the cursor, so any case finds "Cat" at 4. Case-sensitive
    // skips it and finds the tail of "concat" at 11. Whole words from 5 skips that tail and lands
    // at 15. Backward from 15, the nearest match ending before it is 11 to 14.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Text and cursor are reset for every row, so no row sees the previous row's selection.
        edit.setPlainText(text);
        PlaceCursor(edit, row.start);
        {
            // The dialog lives only inside this block, so each row gets a fresh dialog with
            // default options.
            Driven<FindDialog> dialog(edit);
            dialog.type(row.find);
            if (row.backward) {
                dialog.backward();
            }
            if (row.caseSensitive) {
                dialog.caseSensitive();
            }
            if (row.wholeWords) {
                dialog.wholeWords();
            }
            dialog.find();
            // In the last row, "CAT" at 28 starts before the cursor at 29 and nothing follows, so
            // the collapsed cursor stays where it was.
            EXPECT_EQ(SelectionOf(edit), row.expected);
        }
    }
}

TEST_F(SearchDialogTest, FindSteps0ThroughMatchesAndEmptyTextDisablesFind)
{
    edit.setPlainText(QStringLiteral("one two one two one"));
    PlaceCursor(edit, 0);
    Driven<FindDialog> dialog(edit);
    // With no find text, the Find button starts disabled.
    EXPECT_FALSE(dialog.findButton()->isEnabled());
    dialog.type("one");
    EXPECT_TRUE(dialog.findButton()->isEnabled());
    dialog.find();
    EXPECT_EQ(SelectionOf(edit), (Selection { 0, 3 }));
    dialog.find();
    // The second find continues from the end of the first match, 3, and skips "two" to reach the
    // next "one" at 8.
    EXPECT_EQ(SelectionOf(edit), (Selection { 8, 11 }));
    dialog.type("");
    EXPECT_FALSE(dialog.findButton()->isEnabled());
    // Clearing the text also disables the direction button, and find then leaves the last match
    // selected.
    EXPECT_FALSE(dialog.forwardButton()->isEnabled());
    dialog.find();
    EXPECT_EQ(SelectionOf(edit), (Selection { 8, 11 }));
}

TEST_F(SearchDialogTest, FindAllHighlightsEveryMatchAndClosingRestoresTheCursor)
{
    edit.setPlainText(QStringLiteral("Ab ab AB xyz ab"));
    // Selects the "y" from 9 to 10, which must come back when the dialog is destroyed.
    PlaceCursor(edit, 10, 9);
    {
        Driven<FindDialog> dialog(edit);
        dialog.type("ab");
        dialog.backward(); // the direction does not apply to Find All
        dialog.findAll();
        const auto highlights = edit.extraSelections();
        // All four spellings of "ab", at 0, 3, 6 and 13, are highlighted in document order, even
        // though backward was chosen.
        ASSERT_EQ(highlights.size(), 4);
        const int starts[] = { 0, 3, 6, 13 };
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(highlights.at(i).cursor.selectionStart(), starts[i]);
            EXPECT_EQ(highlights.at(i).format.background().color(), QColor(Qt::lightGray));
        }
        dialog.caseSensitive();
        dialog.findAll();
        // Case-sensitive leaves only the lowercase matches at 3 and 13.
        EXPECT_EQ(edit.extraSelections().size(), 2);
        dialog.type("none");
        dialog.findAll();
        EXPECT_TRUE(edit.extraSelections().isEmpty());
        // A findAll with no match clears the highlights and leaves the cursor at 0.
        EXPECT_EQ(edit.textCursor().position(), 0);
        dialog.type("ab");
        dialog.findAll();
    }
    // Destroying the dialog at the end of the block removes the last highlights and puts back the
    // 9 to 10 selection.
    EXPECT_TRUE(edit.extraSelections().isEmpty());
    EXPECT_EQ(SelectionOf(edit), (Selection { 9, 10 }));
}

TEST_F(SearchDialogTest, ReplaceAllReplacesEachMatchOnceEvenWhenTheReplacementHoldsIt)
{
    const struct
    {
        const char* label;
        const char* find;
        const char* replacement;
        const char* expected;
    } rows[] = {
        { "replacement contains the find text", "cat", "concat", "concat dog concat" },
        { "empty replacement deletes", "cat", "", " dog " },
        { "case-insensitive by default", "CAT", "x", "x dog x" },
    };
    // With "concat" as the replacement, "cat dog Cat" becomes "concat dog concat". Each original
    // match is replaced once, and the "cat" inside an inserted "concat" is not matched again.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        edit.setPlainText(QStringLiteral("cat dog Cat"));
        ReplaceDriven dialog(edit);
        dialog.type(row.find);
        dialog.replaceWith(row.replacement);
        dialog.replaceAll();
        EXPECT_EQ(edit.toPlainText(), QString::fromUtf8(row.expected));
    }
}

TEST_F(SearchDialogTest, ReplaceChangesOnlyAMatchingSelectionThenFindsTheNext)
{
    edit.setPlainText(QStringLiteral("red green red blue"));
    PlaceCursor(edit, 9, 4); // "green": not a match
    ReplaceDriven dialog(edit);
    dialog.type("red");
    dialog.replaceWith("pink");
    dialog.replace();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("red green red blue"));
    // The selected "green" does not match "red", so replace changes nothing and instead selects
    // the next "red" after the cursor, at 10 to 13.
    EXPECT_EQ(SelectionOf(edit), (Selection { 10, 13 })); // moved on to the next match

    // Now the selection matches, so it is replaced by "pink".
    dialog.replace();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("red green pink blue"));

    PlaceCursor(edit, 3, 0);
    dialog.replace();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("pink green pink blue"));
    // After the first "red" is replaced no "red" is left, so the cursor cannot hold a selected
    // "red".
    EXPECT_FALSE(edit.textCursor().hasSelection() && edit.textCursor().selectedText() == QStringLiteral("red"));
}

TEST_F(SearchDialogTest, EmptyFindTextMakesEveryActionDoNothing)
{
    edit.setPlainText(QStringLiteral("abc abc"));
    PlaceCursor(edit, 3, 0);
    ReplaceDriven dialog(edit);
    dialog.replaceWith("x");
    // With the find field left empty, none of the four actions changes the text, the 0 to 3
    // selection or the highlights.
    dialog.find();
    dialog.findAll();
    dialog.replace();
    dialog.replaceAll();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abc abc"));
    EXPECT_EQ(SelectionOf(edit), (Selection { 0, 3 }));
    EXPECT_TRUE(edit.extraSelections().isEmpty());
}
