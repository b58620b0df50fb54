/*
 * Runs real dialogs with exec() or the static QMessageBox and QInputDialog helpers while a driver
 * answers them, and checks both the answers given and the failures the driver reports for dialogs
 * left open or never opened.
 */
#include "tests/support/modaldialogdriver.h"

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace {

using testsupport::ModalDialogDriver;

TEST(ModalDialogDriver, ClicksTheChosenMessageBoxButton)
{
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::No));
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));

    EXPECT_EQ(QMessageBox::question(nullptr, "Question", "First?"), QMessageBox::No);
    EXPECT_EQ(QMessageBox::question(nullptr, "Question", "Second?"), QMessageBox::Yes);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.handledCount(), 2);
}

TEST(ModalDialogDriver, TypesIntoAnInputDialog)
{
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::TypeAndAccept("123 456"));

    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, "Code", "Code:", QLineEdit::Normal, QString(), &ok);

    EXPECT_TRUE(ok);
    EXPECT_EQ(text, "123 456");
}

TEST(ModalDialogDriver, ServesADialogThatAHandlerOpens)
{
    ModalDialogDriver driver;
    int innerResult = -1;
    // This handler blocks in the inner question box's event loop, where the driver's timer still
    // fires and hands the inner box the second handler; only then is the outer dialog accepted.
    driver.expect([&innerResult](QWidget* outer) {
        innerResult = QMessageBox::question(outer, "Inner", "Sure?");
        qobject_cast<QDialog*>(outer)->accept();
    });
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));

    QDialog outer;
    EXPECT_EQ(outer.exec(), QDialog::Accepted);
    EXPECT_EQ(innerResult, QMessageBox::Yes);
}

TEST(ModalDialogDriver, FailsAndClosesADialogThatNobodyAnswers)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDialogDriver driver(std::chrono::milliseconds(50));
            QDialog dialog;
            EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        },
        "stayed open");
}

TEST(ModalDialogDriver, FailsWhenAnExpectedDialogNeverOpens)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDialogDriver driver;
            driver.expect(ModalDialogDriver::Accept());
        },
        "never opened");
}

} // namespace
