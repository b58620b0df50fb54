/*
 * Drives the passcode keypad through exec, pressing its buttons by their position in the list Keys
 * returns. Each run reads the exec result, the passcode and the masked display. PressAndEnter arms
 * a ModalDialogDriver handler before calling exec, so the presses happen while the dialog is
 * modal, and every run ends with Enter.
 */
#include "library/gui/dialog/passcodedialog.h"
#include "tests/support/modaldialogdriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

namespace {

using testsupport::ModalDialogDriver;

// The keys in keypad order: 1 to 9, Enter, 0, Delete.
std::vector<QPushButton*> Keys(QWidget* dialog)
{
    // The index constants below hold only while findChildren lists the buttons in the order the
    // dialog creates them.
    std::vector<QPushButton*> keys;
    for (QPushButton* key : dialog->findChildren<QPushButton*>()) {
        keys.push_back(key);
    }
    return keys;
}

constexpr int ENTER = 9;
constexpr int ZERO = 10;
constexpr int DELETE = 11;

struct KeypadRun
{
    // Stays -1 until exec returns.
    int result = -1;
    QString passcode;
    QString shownBeforeEnter;
};

// Runs the keypad modally and presses `presses` (key indices) on it, then Enter.
KeypadRun PressAndEnter(const std::vector<int>& presses)
{
    KeypadRun run;
    ModalDialogDriver driver;
    driver.expect([&](QWidget* dialog) {
        const auto keys = Keys(dialog);
        for (int index : presses) {
            keys.at(index)->click();
        }
        // Read before Enter, while the dialog is still open.
        run.shownBeforeEnter = dialog->findChild<QLineEdit*>()->text();
        keys.at(ENTER)->click();
    });
    PasscodeDialog dialog(nullptr);
    run.result = dialog.exec();
    run.passcode = dialog.getPasscode();
    EXPECT_TRUE(driver.done());
    return run;
}

TEST(PasscodeDialog, ReturnsTheTypedDigitsOnEnter)
{
    struct Row
    {
        const char* name;
        std::vector<int> presses;
        const char* passcode;
    };
    // Indices 0 to 8 are the keys 1 to 9. So { 0, 4, DELETE, 8 } types 1 and 5, deletes the 5 and
    // types 9, giving '19'. Delete on an empty display does nothing, which is why the third row
    // gives '3'.
    const std::vector<Row> rows = {
        { "two digits, delete, a third", { 0, 4, DELETE, 8 }, "19" },
        { "every digit key", { 0, 1, 2, 3, 4, 5, 6, 7, 8, ZERO }, "1234567890" },
        { "delete on an empty display", { DELETE, DELETE, 2 }, "3" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const KeypadRun run = PressAndEnter(row.presses);
        EXPECT_EQ(run.result, QDialog::Accepted);
        EXPECT_EQ(run.passcode, QString::fromLatin1(row.passcode));
        EXPECT_EQ(run.shownBeforeEnter, QString::fromLatin1(row.passcode));
    }
}

TEST(PasscodeDialog, IsRejectedOnEnterWithAnEmptyDisplay)
{
    // Enter on an empty display rejects the dialog, whether nothing was typed or the one digit, a
    // 4, was deleted.
    const KeypadRun emptyRun = PressAndEnter({});
    EXPECT_EQ(emptyRun.result, QDialog::Rejected);
    EXPECT_TRUE(emptyRun.passcode.isEmpty());

    const KeypadRun deleted = PressAndEnter({ 3, DELETE });
    EXPECT_EQ(deleted.result, QDialog::Rejected);
    EXPECT_TRUE(deleted.passcode.isEmpty());
}

TEST(PasscodeDialog, MasksTheDisplayAndTakesNoTypedText)
{
    PasscodeDialog dialog(nullptr);
    auto* display = dialog.findChild<QLineEdit*>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(display->isReadOnly());
    EXPECT_EQ(display->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Keys(&dialog).size(), 12U);
    EXPECT_TRUE(dialog.getPasscode().isEmpty());
}

TEST(PasscodeDialog, LabelsItsKeysLikeATelephoneKeypad)
{
    // The compiled English translation from the resources turns the dialog's text keys into the
    // labels checked below; the padding spaces are part of those labels.
    QTranslator translator;
    ASSERT_TRUE(translator.load(":build/client_en.qm"));
    QCoreApplication::installTranslator(&translator);
    {
        PasscodeDialog dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Set Passcode");
        QStringList labels;
        for (QPushButton* key : Keys(&dialog)) {
            labels << key->text();
        }
        EXPECT_EQ(labels,
            QStringList({ "1", "2  ABC", "3  DEF", "4  GHI", "5  JKL", "6  MNO", "7 PQRS", "8  TUV", "9 WXYZ", "Enter ",
                "0     ", "Delete" }));
    }
    // Removed only after the inner block has destroyed the dialog, so the translator is not left
    // installed for later tests.
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
