/*
 * Drives SpellCheckerDialog over a QTextEdit, using the shared SpellChecker instance loaded with
 * the system en_US hunspell files. The dialog starts its walk as soon as it is constructed, so
 * each test reads the first rejected word right after building it. The test then presses buttons
 * found by their texts and checks the label, the editor's text and selection, and which buttons
 * are enabled. SetUp resets the checker before each test, because words accepted through Ignore
 * All or Add to Dictionary stay on the singleton after the dialog is gone.
 */
#include "library/gui/spellchecker.h"
#include "product/client/editor/spellcheckerdialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include <hunspell/hunspell.hxx>

#include <gtest/gtest.h>

// Prints texts readably in failure messages (found by argument-dependent lookup, so at global scope).
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The dialog's controls, found by their texts (no translator is loaded in the tests, so texts are the keys).
struct Controls
{
    // Buttons are keyed by their text, so a duplicate text keeps only the last button; findChild
    // returns the first match, so word and suggestions are right only while the dialog holds one
    // label and one list.
    explicit Controls(SpellCheckerDialog& dialog)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            buttons[button->text()] = button;
        }
        word = dialog.findChild<QLabel*>();
        suggestions = dialog.findChild<QListWidget*>();
    }
    // Returns null when no button has that text.
    QPushButton* button(const char* key) const { return buttons.value(QString::fromLatin1(key)); }
    // Close is left out on purpose: it stays enabled after the walk ends, while these five must
    // all be disabled.
    bool actionsEnabled() const
    {
        for (const char* key : { "Ignore", "IgnoreAll", "Change", "ChangeAll", "AddToDictionary" }) {
            if (button(key)->isEnabled()) {
                return true;
            }
        }
        return false;
    }
    // Matches the suggestion exactly; the ASSERT returns only from this helper when the suggestion
    // is not listed.
    void choose(const char* suggestion) const
    {
        const auto found = suggestions->findItems(QString::fromLatin1(suggestion), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << suggestion;
        suggestions->setCurrentItem(found.first());
    }
    QMap<QString, QPushButton*> buttons;
    QLabel* word = nullptr;
    QListWidget* suggestions = nullptr;
};

// The word label shows this text once the walk has reached the end.
const QString Complete = QStringLiteral("SpellCheckComplete");

class SpellCheckerDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SpellChecker& checker = SpellChecker::instance();
        checker.setDictionaryFile("/usr/share/hunspell/en_US.dic");
        checker.setAffixFile("/usr/share/hunspell/en_US.aff");
        // Reset comes after the file settings so each test starts from the plain dictionary,
        // without words accepted in earlier tests.
        checker.reset();
    }
    QTextEdit edit;
};

} // namespace

TEST_F(SpellCheckerDialogTest, ChangeAllFixesEveryOccurrenceWithOnePause)
{
    edit.setPlainText(QStringLiteral("teh cat teh"));
    SpellCheckerDialog dialog(edit, &edit);
    Controls controls(dialog);
    // The first "teh" is both shown and selected in the editor.
    EXPECT_EQ(controls.word->text(), QStringLiteral("teh"));
    EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("teh"));
    EXPECT_TRUE(controls.button("ChangeAll")->isEnabled());
    controls.choose("the");
    // One Change All replaces both occurrences, so no second stop on the later "teh" occurs and
    // the walk completes.
    controls.button("ChangeAll")->click();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("the cat the"));
    EXPECT_EQ(controls.word->text(), Complete);
    EXPECT_FALSE(controls.actionsEnabled());
    EXPECT_TRUE(controls.button("Close")->isEnabled());
}

TEST_F(SpellCheckerDialogTest, ComparisonsAreCaseSensitive)
{
    edit.setPlainText(QStringLiteral("teh Teh teh"));
    SpellCheckerDialog dialog(edit, &edit);
    Controls controls(dialog);
    controls.choose("the");
    controls.button("ChangeAll")->click();
    // Change All left "Teh" as it was because of its capital letter, so the walk stops on it next.
    EXPECT_EQ(controls.word->text(), QStringLiteral("Teh"));
    controls.button("Ignore")->click();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("the Teh the"));
    EXPECT_EQ(controls.word->text(), Complete);
}

TEST_F(SpellCheckerDialogTest, CompletesAtOnceWithNothingToDecide)
{
    // These cover empty text, correct words, and single letters with punctuation; each must finish
    // during construction with no suggestions and every action disabled.
    for (const char* text : { "", "The cat sat on the mat.", "a b c , ; !" }) {
        SCOPED_TRACE(text);
        edit.setPlainText(QString::fromLatin1(text));
        SpellCheckerDialog dialog(edit, &edit);
        Controls controls(dialog);
        EXPECT_EQ(controls.word->text(), Complete);
        EXPECT_EQ(controls.suggestions->count(), 0);
        EXPECT_FALSE(controls.actionsEnabled());
    }
}

TEST_F(SpellCheckerDialogTest, IgnorePassesOneOccurrenceAndIgnoreAllEveryLaterOne)
{
    edit.setPlainText(QStringLiteral("Zorblax is Zorblax and zorblax"));
    // The walk starts at the beginning whatever the editor's cursor.
    edit.moveCursor(QTextCursor::End);
    {
        SpellCheckerDialog dialog(edit, &edit);
        Controls controls(dialog);
        EXPECT_EQ(controls.word->text(), QStringLiteral("Zorblax"));
        // The cursor was moved to the end above, yet the first stop selects from position 0.
        EXPECT_EQ(edit.textCursor().selectionStart(), 0);
        controls.button("Ignore")->click();
        EXPECT_EQ(controls.word->text(), QStringLiteral("Zorblax"));
        // "Zorblax is " is 11 characters long, so the second occurrence starts at 11.
        EXPECT_EQ(edit.textCursor().selectionStart(), 11);
        controls.button("IgnoreAll")->click();
        // Ignore All matches exactly: the same word in another letter case stops the walk again.
        EXPECT_EQ(controls.word->text(), QStringLiteral("zorblax"));
        controls.button("Ignore")->click();
        EXPECT_EQ(controls.word->text(), Complete);
    }
    // Ignore All words stay accepted once the dialog has gone, and are not meant for upload.
    EXPECT_TRUE(SpellChecker::instance().getSpellChecker()->spell(std::string("Zorblax")));
    // Ignore All leaves no dictionary entries behind, whereas Add to Dictionary records one.
    EXPECT_TRUE(SpellChecker::instance().getDictionaryEntries().isEmpty());
    // A new dialog skips both capitalized occurrences and stops first at the lowercase word.
    SpellCheckerDialog again(edit, &edit);
    EXPECT_EQ(Controls(again).word->text(), QStringLiteral("zorblax"));
}

// One click accepts both occurrences, so the walk completes, and it records one private entry with
// an empty description.
TEST_F(SpellCheckerDialogTest, AddToDictionaryRemembersTheWordForUpload)
{
    edit.setPlainText(QStringLiteral("brolvanese brolvanese"));
    {
        SpellCheckerDialog dialog(edit, &edit);
        Controls controls(dialog);
        controls.button("AddToDictionary")->click();
        EXPECT_EQ(controls.word->text(), Complete);
    }
    const auto& entries = SpellChecker::instance().getDictionaryEntries();
    ASSERT_EQ(entries.size(), 1);
    const DictionaryEntry& entry = *entries.begin();
    EXPECT_EQ(entry.getWord(), "brolvanese");
    EXPECT_EQ(entry.getDescription(), "");
    EXPECT_EQ(entry.getAccess(), DictionaryEntry::Private);
    EXPECT_TRUE(SpellChecker::instance().getSpellChecker()->spell(std::string("brolvanese")));
}

TEST_F(SpellCheckerDialogTest, ARejectedWordWithoutSuggestionsCannotBeChanged)
{
    // This nonsense string gets no suggestions, so only Change and Change All are disabled.
    edit.setPlainText(QStringLiteral("xqzjvkwpxqzjvkwp"));
    SpellCheckerDialog dialog(edit, &edit);
    Controls controls(dialog);
    ASSERT_EQ(controls.word->text(), QStringLiteral("xqzjvkwpxqzjvkwp"));
    ASSERT_EQ(controls.suggestions->count(), 0);
    EXPECT_FALSE(controls.button("Change")->isEnabled());
    EXPECT_FALSE(controls.button("ChangeAll")->isEnabled());
    EXPECT_TRUE(controls.button("Ignore")->isEnabled());
    EXPECT_TRUE(controls.button("IgnoreAll")->isEnabled());
    EXPECT_TRUE(controls.button("AddToDictionary")->isEnabled());
    // Calling change directly, bypassing the disabled button, must still leave the text as it was.
    dialog.change();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("xqzjvkwpxqzjvkwp"));
}

TEST_F(SpellCheckerDialogTest, WalksFiftyThousandWordsToTheEnd)
{
    QString text;
    // 49,950 "house " and 50 "house.\n" give 50 lines of correct words, so the whole walk runs
    // inside the constructor.
    for (int i = 0; i < 50000; ++i) {
        text += (i % 1000 == 999) ? QStringLiteral("house.\n") : QStringLiteral("house ");
    }
    edit.setPlainText(text);
    SpellCheckerDialog dialog(edit, &edit);
    EXPECT_EQ(Controls(dialog).word->text(), Complete);
}
