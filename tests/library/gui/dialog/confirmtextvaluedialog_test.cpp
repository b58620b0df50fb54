/*
 * Checks ConfirmTextValueDialog, where a value is typed twice and OK is enabled only when both
 * fields agree and any validator accepts the value. The fixture finds the fields and the OK button
 * by object name and stops a test if any is missing. Style sheets show the state: yellow on the
 * value field while its validator does not accept it, and red on the confirmation field while the
 * pair is not yet good. A last test checks the user-name and password rules directly.
 */
#include "library/gui/dialog/confirmtextvaluedialog.h"
#include "library/gui/dialog/passwordvalidator.h"
#include "library/gui/dialog/usernamevalidator.h"

#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTest>

#include <gmock/gmock.h>

namespace {

// Exact style-sheet texts the dialog is expected to set; an empty style sheet means no mark.
constexpr char YELLOW[] = "border: 1px solid yellow;";
constexpr char RED[] = "border: 1px solid red;";

class ConfirmTextValueDialogTest : public testing::Test
{
protected:
    ConfirmTextValueDialogTest()
        : m_dialog(nullptr, "New value", "Value:", "Again:", QLineEdit::Normal)
        , m_value(m_dialog.findChild<QLineEdit*>("value"))
        , m_confirmation(m_dialog.findChild<QLineEdit*>("confirmation"))
        , m_ok(m_dialog.findChild<QPushButton*>("ok"))
    { }

    // The pointers are looked up in the constructor, so a renamed child shows up here as a null
    // pointer.
    void SetUp() override { ASSERT_TRUE(m_value && m_confirmation && m_ok); }

    ConfirmTextValueDialog m_dialog;
    QLineEdit* m_value;
    QLineEdit* m_confirmation;
    QPushButton* m_ok;
};

TEST_F(ConfirmTextValueDialogTest, WalksFromMismatchToAgreementUnderASixCharacterRule)
{
    m_dialog.setValidator(new UserNameValidator(&m_dialog));
    EXPECT_FALSE(m_ok->isEnabled());

    // Five characters fall short of the six the user-name rule needs, and the empty confirmation
    // does not match.
    QTest::keyClicks(m_value, "abcde");
    EXPECT_EQ(m_confirmation->styleSheet(), RED) << "the mismatch is marked on the confirmation field";
    EXPECT_EQ(m_value->styleSheet(), YELLOW);

    QTest::keyClicks(m_confirmation, "abcde");
    EXPECT_FALSE(m_ok->isEnabled());
    EXPECT_EQ(m_value->styleSheet(), YELLOW);
    // The two fields are equal now, but the confirmation stays red because the value itself is not
    // acceptable.
    EXPECT_EQ(m_confirmation->styleSheet(), RED);

    QTest::keyClicks(m_value, "f");
    EXPECT_EQ(m_value->styleSheet(), "");
    EXPECT_EQ(m_confirmation->styleSheet(), RED);
    EXPECT_FALSE(m_ok->isEnabled());

    QTest::keyClicks(m_confirmation, "f");
    EXPECT_EQ(m_confirmation->styleSheet(), "");
    EXPECT_TRUE(m_ok->isEnabled());
    EXPECT_EQ(m_dialog.getTextValue(), "abcdef");

    // One backspace makes the confirmation "abcde" again, a mismatch.
    QTest::keyClick(m_confirmation, Qt::Key_Backspace);
    EXPECT_FALSE(m_ok->isEnabled()) << "a later mismatch disables OK again";
}

TEST_F(ConfirmTextValueDialogTest, WithoutAValidatorAnyEqualPairEnablesOkEvenEmpty)
{
    // "x" against an empty confirmation disables OK. Deleting it leaves two empty fields, which
    // count as agreeing.
    QTest::keyClicks(m_value, "x");
    EXPECT_FALSE(m_ok->isEnabled());
    QTest::keyClick(m_value, Qt::Key_Backspace);
    EXPECT_TRUE(m_ok->isEnabled());
    EXPECT_EQ(m_confirmation->styleSheet(), "");
}

TEST_F(ConfirmTextValueDialogTest, KeepsOnlyTheFirstValidator)
{
    auto* first = new UserNameValidator(&m_dialog);
    m_dialog.setValidator(first);
    // The digits-only validator is ignored, so letters can still be typed into the value field.
    m_dialog.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), &m_dialog));

    EXPECT_EQ(m_value->validator(), first);
    QTest::keyClicks(m_value, "letters");
    EXPECT_EQ(m_value->text(), "letters");
}

TEST_F(ConfirmTextValueDialogTest, HandsBackTheValueTrimmed)
{
    QTest::keyClicks(m_value, "  spaced out  ");
    EXPECT_EQ(m_dialog.getTextValue(), "spaced out");
}

// The rules judge the text that will be sent, which leaves the dialog trimmed.
TEST(RecoveryValidators, JudgeTheTrimmedText)
{
    struct Case
    {
        const char* name;
        const QValidator* validator;
        QString input;
        QValidator::State expected;
    };
    const UserNameValidator userName;
    const PasswordValidator password;
    // A user name needs six characters after trimming, of any kind. A password needs eight after
    // trimming and at least one ASCII lower-case letter; "ä" does not count, and inner blanks do.
    const Case cases[] = {
        { "user name of five", &userName, "abcde", QValidator::Intermediate },
        { "user name of six", &userName, "abcdef", QValidator::Acceptable },
        { "user name of six, any characters", &userName, "ÄB-1 $", QValidator::Acceptable },
        { "user name of five padded to eight", &userName, "  abcde ", QValidator::Intermediate },
        { "user name of only blanks", &userName, "        ", QValidator::Intermediate },
        { "empty user name", &userName, "", QValidator::Intermediate },
        { "password of eight with a lower-case letter", &password, "ABCDEFG1h", QValidator::Acceptable },
        { "password of eight lower-case letters", &password, "abcdefgh", QValidator::Acceptable },
        { "password of seven", &password, "abcdefg", QValidator::Intermediate },
        { "password of eight without a lower-case letter", &password, "ABCDEFG1", QValidator::Intermediate },
        { "password with only a non-ASCII lower-case letter", &password, "ABCDEFGä", QValidator::Intermediate },
        { "password of one padded to eight", &password, "   a    ", QValidator::Intermediate },
        { "password of seven padded with a tab", &password, "abcdefg\t", QValidator::Intermediate },
        { "password with inner blanks", &password, "ab cd ef", QValidator::Acceptable },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString input = c.input;
        // The position is an arbitrary value, checked afterwards to show that validate does not
        // move it.
        int position = 3;
        EXPECT_EQ(c.validator->validate(input, position), c.expected);
        EXPECT_EQ(input, c.input) << "validate leaves the text alone";
        EXPECT_EQ(position, 3) << "validate leaves the position alone";
        c.validator->fixup(input);
        // fixup only trims, so the accepted text is the trimmed one.
        EXPECT_EQ(input, c.input.trimmed());
    }
}

} // namespace
