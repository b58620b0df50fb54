/*
 * Tests the passcode page: a choice between no passcode and a passcode typed on a twelve-key
 * keypad, entered once and then re-entered to confirm it. The page's state machine starts with the
 * event loop, so the tests wait for its effects with QTest::qWaitFor instead of checking right
 * after a click. The status label's text and colour show which step the page is in, and the
 * passcode and passcodeIsValid fields carry the result. Warnings arrive as modal message boxes,
 * which a ModalDialogDriver answers through the Warning handler.
 */
#include "product/client/wizard/selectpasscodewizardpage.h"
#include "tests/product/client/wizard/wizardpagefixture.h"
#include "tests/support/modaldialogdriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using testsupport::ModalDialogDriver;

// Indexes into m_keys, which holds the keys in findChildren order: the digits 1 to 9 at indexes 0
// to 8, then Enter, zero and Delete.
constexpr int ENTER = 9;
constexpr int ZERO = 10;
constexpr int DELETE = 11;
// Upper bound in milliseconds for every wait on the page's state machine.
constexpr int WAIT_MS = 5000;

constexpr char EMPTY_WARNING[] = "A passcode cannot be empty.";
constexpr char MISMATCH_WARNING[] = "The passcodes you entered do not match.";
constexpr char ENTER_PROMPT[] = "Please enter a passcode.";
constexpr char REENTER_PROMPT[] = "Please re-enter the passcode.";
constexpr char SUCCESS[] = "A passcode has been successfully validated and associated with the key.";
// Status style sheets: red while the re-entry is asked for, black at the first prompt and after
// success.
constexpr char RED[] = "QLabel {color : red; }";
constexpr char BLACK[] = "QLabel {color : black; }";

class SelectPasscodePage : public WizardPageFixture
{
protected:
    void SetUp() override
    {
        WizardPageFixture::SetUp();
        m_page = addPage<SelectPasscodeWizardPage>();
        const auto radios = m_page->findChildren<QRadioButton*>();
        m_noPasscode = radios.at(0);
        m_passcode = radios.at(1);
        for (QPushButton* key : m_page->findChildren<QPushButton*>()) {
            m_keys.push_back(key);
        }
        // Twelve push buttons are expected; any other count means the key indexes above no longer
        // fit.
        ASSERT_EQ(m_keys.size(), 12u);
        m_display = m_page->findChild<QLineEdit*>();
        // The status line is the label with no frame that follows the separator.
        for (QLabel* label : m_page->findChildren<QLabel*>()) {
            // The loop keeps the last frameless label, so the status line must be the last such
            // label in child order.
            if (label->frameShape() == QFrame::NoFrame) {
                m_status = label;
            }
        }
        ASSERT_NE(m_status, nullptr);
        // The machine starts once the event loop runs and hides the keypad.
        ASSERT_TRUE(QTest::qWaitFor([this] { return keypadHidden(); }, WAIT_MS));
    }

    bool keypadHidden() const
    {
        for (QPushButton* key : m_keys) {
            if (!key->isHidden()) {
                return false;
            }
        }
        return m_display->isHidden();
    }

    // The digits 0 to 9 on their keys.
    void type(const QString& digits)
    {
        for (QChar digit : digits) {
            const int value = digit.digitValue();
            // For example "4711" presses key 3, key 6, then key 0 twice; the digit 0 goes to the
            // zero key at index ZERO.
            m_keys.at(value == 0 ? ZERO : value - 1)->click();
        }
    }

    void waitForStatus(const QString& text)
    {
        // The text is polled because the machine updates the label from the event loop; on timeout
        // the last text seen is printed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_status->text() == text; }, WAIT_MS))
            << "status: " << m_status->text().toStdString();
    }

    void choosePasscode()
    {
        m_passcode->click();
        waitForStatus(ENTER_PROMPT);
        // The first digit key showing means the keypad is up for entry.
        ASSERT_FALSE(m_keys.front()->isHidden());
    }

    // Enters and confirms the digits.
    void enterTwice(const QString& digits)
    {
        type(digits);
        m_keys.at(ENTER)->click();
        waitForStatus(REENTER_PROMPT);
        type(digits);
        m_keys.at(ENTER)->click();
        waitForStatus(SUCCESS);
    }

    // Expects one warning box with the shared title and the given text, and answers it.
    static ModalDialogDriver::Handler Warning(const char* text)
    {
        // The handler runs while the box is open; clicking Ok, its only button, closes the box so
        // the page's flow goes on. An ASSERT here returns from the handler only.
        return [text](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Warning");
            EXPECT_EQ(box->text(), text);
            EXPECT_EQ(box->buttons().size(), 1);
            box->button(QMessageBox::Ok)->click();
        };
    }

    QString passcode() const { return m_wizard.field("passcode").toString(); }
    bool passcodeIsValid() const { return m_wizard.field("passcodeIsValid").toBool(); }

    SelectPasscodeWizardPage* m_page = nullptr;
    QRadioButton* m_noPasscode = nullptr;
    QRadioButton* m_passcode = nullptr;
    std::vector<QPushButton*> m_keys;
    QLineEdit* m_display = nullptr;
    QLabel* m_status = nullptr;
};

TEST_F(SelectPasscodePage, StartsWithoutPasscodeAndOnlyTheChoiceShows)
{
    EXPECT_TRUE(m_wizard.field("noPasscode").toBool());
    EXPECT_EQ(passcode(), "");
    EXPECT_FALSE(passcodeIsValid());
    EXPECT_TRUE(m_status->isHidden());
    EXPECT_FALSE(m_noPasscode->isHidden());
    EXPECT_FALSE(m_passcode->isHidden());
    EXPECT_EQ(m_noPasscode->text(), "I do not want to associate a passcode with this key");
    EXPECT_EQ(m_passcode->text(), "I want to associate a passcode with this key");
    // The keys carry the shared keypad labels, with the icons of Enter and Delete.
    EXPECT_EQ(m_keys.at(1)->text(), "2  ABC");
    EXPECT_EQ(m_keys.at(ENTER)->text(), "Enter ");
    EXPECT_FALSE(m_keys.at(ENTER)->icon().isNull());
    EXPECT_FALSE(m_keys.at(DELETE)->icon().isNull());
    // The display takes no typed text.
    EXPECT_TRUE(m_display->isReadOnly());
    EXPECT_EQ(m_display->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(m_display->echoMode(), QLineEdit::Password);
}

TEST_F(SelectPasscodePage, MatchingReentryValidatesThePasscode)
{
    choosePasscode();
    EXPECT_FALSE(m_wizard.field("noPasscode").toBool());
    type("4711");
    EXPECT_EQ(m_display->text(), "4711");
    m_keys.at(ENTER)->click();
    waitForStatus(REENTER_PROMPT);
    // Asking for the re-entry turns the status red and clears the display for the second entry.
    EXPECT_EQ(m_status->styleSheet(), RED);
    EXPECT_EQ(m_display->text(), "");
    // The first entry is held, not yet confirmed.
    EXPECT_EQ(passcode(), "4711");
    EXPECT_FALSE(passcodeIsValid());

    type("4711");
    m_keys.at(ENTER)->click();
    waitForStatus(SUCCESS);
    EXPECT_EQ(m_status->styleSheet(), BLACK);
    EXPECT_EQ(passcode(), "4711");
    EXPECT_TRUE(passcodeIsValid());
    // Success hides the keypad but leaves the status line showing.
    EXPECT_TRUE(keypadHidden());
    EXPECT_FALSE(m_status->isHidden());
}

TEST_F(SelectPasscodePage, KeysAppendTheirDigitAndDeleteRemovesTheLast)
{
    choosePasscode();
    struct Row
    {
        const char* name;
        std::vector<int> keys;
        const char* display;
    };
    const Row rows[] = {
        { "delete on an empty display", { DELETE }, "" },
        { "every digit key", { 0, 1, 2, 3, 4, 5, 6, 7, 8, ZERO }, "1234567890" },
        { "two digits, delete, a third", { 0, 1, DELETE, 2 }, "13" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share the display, so each row empties it with Delete first; for example 1, 2,
        // Delete, 3 leaves "13".
        while (!m_display->text().isEmpty()) {
            m_keys.at(DELETE)->click();
        }
        for (int key : row.keys) {
            m_keys.at(key)->click();
        }
        EXPECT_EQ(m_display->text(), row.display);
    }
}

TEST_F(SelectPasscodePage, EmptyEntryWarnsAndAsksAgain)
{
    choosePasscode();
    ModalDialogDriver driver;
    // Enter on an empty display raises the empty warning. Once the driver answers it, the page
    // returns to the first prompt with the passcode still empty.
    driver.expect(Warning(EMPTY_WARNING));
    m_keys.at(ENTER)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.done(); }, WAIT_MS));
    waitForStatus(ENTER_PROMPT);
    EXPECT_EQ(passcode(), "");
    EXPECT_FALSE(m_keys.front()->isHidden());

    // The page asks again and takes a proper entry.
    type("12");
    m_keys.at(ENTER)->click();
    waitForStatus(REENTER_PROMPT);
    EXPECT_EQ(passcode(), "12");
}

TEST_F(SelectPasscodePage, DifferentReentryWarnsAndAsksForTheReentryAgain)
{
    choosePasscode();
    type("12");
    m_keys.at(ENTER)->click();
    waitForStatus(REENTER_PROMPT);

    ModalDialogDriver driver;
    driver.expect(Warning(MISMATCH_WARNING));
    // A different re-entry keeps the first entry and asks only for the re-entry again.
    type("21");
    m_keys.at(ENTER)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.done(); }, WAIT_MS));
    waitForStatus(REENTER_PROMPT);
    EXPECT_EQ(m_status->styleSheet(), RED);
    EXPECT_EQ(m_display->text(), "");
    EXPECT_EQ(passcode(), "12");
    EXPECT_FALSE(passcodeIsValid());

    type("12");
    m_keys.at(ENTER)->click();
    waitForStatus(SUCCESS);
    EXPECT_TRUE(passcodeIsValid());
}

TEST_F(SelectPasscodePage, NoPasscodeForgetsTheDigitsAndTheKeypadStartsAfresh)
{
    choosePasscode();
    enterTwice("555");
    // Choosing no passcode clears both fields and hides the keypad and status. Choosing a passcode
    // again starts from an empty display and the black first prompt.
    m_noPasscode->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return keypadHidden(); }, WAIT_MS));
    EXPECT_TRUE(m_status->isHidden());
    EXPECT_TRUE(m_wizard.field("noPasscode").toBool());
    EXPECT_EQ(passcode(), "");
    EXPECT_FALSE(passcodeIsValid());

    choosePasscode();
    EXPECT_EQ(m_display->text(), "");
    EXPECT_EQ(m_status->styleSheet(), BLACK);
}

TEST_F(SelectPasscodePage, NextChecksTheVisibleEntry)
{
    struct Row
    {
        const char* name;
        std::function<void()> arrange;
        const char* warning; // nullptr: Next goes on
        bool validAfter;
    };
    // With a passcode chosen, Next checks what is showing. An empty display warns as empty. Typed
    // digits never entered, or a re-entry that differs, warn as a mismatch. A matching re-entry is
    // confirmed even without Enter.
    const Row rows[] = {
        { "no passcode", [] {}, nullptr, false },
        { "passcode chosen, nothing typed", [this] { choosePasscode(); }, EMPTY_WARNING, false },
        { "first entry not yet entered",
            [this] {
                choosePasscode();
                type("99");
            },
            MISMATCH_WARNING, false },
        { "re-entry differs",
            [this] {
                choosePasscode();
                type("99");
                m_keys.at(ENTER)->click();
                waitForStatus(REENTER_PROMPT);
                type("98");
            },
            MISMATCH_WARNING, false },
        // The user sees the same digits twice: Next confirms them as Enter would.
        { "re-entry matches before Enter",
            [this] {
                choosePasscode();
                type("99");
                m_keys.at(ENTER)->click();
                waitForStatus(REENTER_PROMPT);
                type("99");
            },
            nullptr, true },
        { "validated",
            [this] {
                choosePasscode();
                enterTwice("99");
            },
            nullptr, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from no passcode on the page itself.
        m_wizard.restart();
        m_noPasscode->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return keypadHidden(); }, WAIT_MS));
        goToPage();
        row.arrange();

        ModalDialogDriver driver;
        if (row.warning) {
            driver.expect(Warning(row.warning));
        }
        m_wizard.next();
        EXPECT_TRUE(driver.done());
        // A warning keeps the wizard on the passcode page at id 1; otherwise Next reaches id 2.
        EXPECT_EQ(m_wizard.currentId(), row.warning ? 1 : 2);
        EXPECT_EQ(passcodeIsValid(), row.validAfter);
    }
}

TEST_F(SelectPasscodePage, GoingBackAndForwardKeepsTheConfirmedPasscode)
{
    goToPage();
    choosePasscode();
    enterTwice("2468");
    goBackAndForward();
    EXPECT_FALSE(m_wizard.field("noPasscode").toBool());
    EXPECT_EQ(passcode(), "2468");
    EXPECT_TRUE(passcodeIsValid());
    // The success text is restored too, not only the fields.
    EXPECT_EQ(m_status->text(), SUCCESS);
}

} // namespace
