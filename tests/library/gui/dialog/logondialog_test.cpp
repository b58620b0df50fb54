/*
 * Tests the logon dialog's widgets and getters against NetworkSettings written before each dialog
 * is built, since the dialog takes its starting state from those settings when constructed.
 * LogonWidgets looks up the widgets by object name. SetUp loads the time-zone table before any
 * dialog exists. For modal runs, QTimer::singleShot queues an accept inside exec, and
 * ModalDialogDriver answers the windows that appear, in the order they were expected.
 */
#include "library/gui/dialog/logondialog.h"
#include "library/network/networksettings.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/temporarysettings.h"
#include "tests/support/timezonetable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testsupport::ModalDialogDriver;

// The dialog's widgets, found by their names.
struct LogonWidgets
{
    // Looks up each widget by object name. A missing one is left null and fails the expectation
    // below, but the object is still built so the test can go on and report it.
    explicit LogonWidgets(LogonDialog& dialog)
        : userName(dialog.findChild<QLineEdit*>("userName"))
        , password(dialog.findChild<QLineEdit*>("userPassword"))
        , serverName(dialog.findChild<QLineEdit*>("serverName"))
        , serverPort(dialog.findChild<QSpinBox*>("serverPort"))
        , defaultTimeZone(dialog.findChild<QComboBox*>("defaultTimeZone"))
        , options(dialog.findChild<QCheckBox*>("options"))
        , showPassword(dialog.findChild<QCheckBox*>("showPassword"))
        , links { dialog.findChild<QLabel*>("forgotUserName"), dialog.findChild<QLabel*>("forgotPassword") }
    {
        EXPECT_TRUE(userName && password && serverName && serverPort && defaultTimeZone && options && showPassword
            && links[0] && links[1]);
    }

    QLineEdit* userName;
    QLineEdit* password;
    QLineEdit* serverName;
    QSpinBox* serverPort;
    QComboBox* defaultTimeZone;
    QCheckBox* options;
    QCheckBox* showPassword;
    // Index 0 is the forgot-user-name label and index 1 the forgot-password label.
    std::vector<QLabel*> links;
};

class LogonDialogTest : public testing::Test
{
protected:
    void SetUp() override { testsupport::LoadTimeZoneTable(); }

    testsupport::TemporarySettings m_settings;
};

// With no server name stored, options starts checked and the server rows show. The getters return
// the presets: no name, port 1024 and America/New_York.
TEST_F(LogonDialogTest, FreshSettingsShowTheServerFieldsWithTheirPresets)
{
    LogonDialog dialog;
    LogonWidgets widgets(dialog);

    ASSERT_NE(widgets.options, nullptr);
    EXPECT_EQ(widgets.options->checkState(), Qt::Checked);
    EXPECT_FALSE(widgets.serverName->isHidden());
    EXPECT_FALSE(widgets.serverPort->isHidden());
    EXPECT_FALSE(widgets.defaultTimeZone->isHidden());
    EXPECT_EQ(dialog.getServerName(), "");
    EXPECT_EQ(dialog.getServerPort(), 1024);
    EXPECT_EQ(dialog.getDefaultTimeZone(), "America/New_York");
}

TEST_F(LogonDialogTest, ShowsTheServerFieldsOnlyWhenNoServerNameIsStored)
{
    struct Case
    {
        const char* name;
        const char* stored;
        Qt::CheckState options;
    };
    // A stored name made only of blanks counts as no name, so options stays checked and the field
    // shows. Any other name, even one with blanks around it, unchecks options and hides the field.
    const Case cases[] = {
        { "only blanks", "   ", Qt::Checked },
        { "a name", "server.example.org", Qt::Unchecked },
        { "a name with blanks", " server.example.org ", Qt::Unchecked },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the stored name first and then builds a fresh dialog, which takes its
        // state from that name.
        NetworkSettings().setServerName(c.stored);
        LogonDialog dialog;
        LogonWidgets widgets(dialog);
        EXPECT_EQ(widgets.options->checkState(), c.options);
        EXPECT_EQ(widgets.serverName->isHidden(), c.options == Qt::Unchecked);
    }
}

TEST_F(LogonDialogTest, HidingTheOptionsHidesTheServerRowsButKeepsTheirValues)
{
    NetworkSettings().setServerPort(4433);
    LogonDialog dialog;
    LogonWidgets widgets(dialog);
    // The dialog is shown and exposed first, so that height() reports a laid-out size to compare
    // against.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    widgets.serverName->setText("  typed.example.org  ");
    const int shownHeight = dialog.height();

    // Unchecking options hides the three server fields and their form labels and shrinks the
    // dialog. The getters still return what was stored or typed, with the typed name trimmed.
    widgets.options->setCheckState(Qt::Unchecked);
    dialog.layout()->activate(); // the fixed-size layout resizes the dialog now, not on the next event loop pass

    const auto* form = dialog.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    for (QWidget* field :
        std::initializer_list<QWidget*> { widgets.serverName, widgets.serverPort, widgets.defaultTimeZone }) {
        EXPECT_TRUE(field->isHidden());
        ASSERT_NE(form->labelForField(field), nullptr);
        EXPECT_TRUE(form->labelForField(field)->isHidden());
    }
    EXPECT_FALSE(widgets.userName->isHidden());
    EXPECT_LT(dialog.height(), shownHeight);
    EXPECT_EQ(dialog.getServerName(), "typed.example.org");
    EXPECT_EQ(dialog.getServerPort(), 4433);
    EXPECT_EQ(dialog.getDefaultTimeZone(), "America/New_York");

    // Checking options again shows the rows and gives the focus to the user name field.
    widgets.options->setCheckState(Qt::Checked);
    EXPECT_FALSE(widgets.serverName->isHidden());
    EXPECT_TRUE(widgets.userName->hasFocus());
}

// Leading and trailing blanks, tabs included, are cut and the blanks between words stay, so '
// correct horse battery  ' comes back as 'correct horse battery'.
TEST_F(LogonDialogTest, HandsBackTheUserFieldsTrimmedWithInnerBlanksKept)
{
    LogonDialog dialog;
    LogonWidgets widgets(dialog);
    QTest::keyClicks(widgets.userName, " \talice ");
    QTest::keyClicks(widgets.password, "  correct horse battery  ");

    EXPECT_EQ(dialog.getUserName(), "alice");
    EXPECT_EQ(dialog.getUserPassword(), "correct horse battery");
}

TEST_F(LogonDialogTest, ShowPasswordSwitchesTheEchoWithoutTouchingTheText)
{
    LogonDialog dialog;
    LogonWidgets widgets(dialog);
    widgets.password->setText("secret pass");
    EXPECT_EQ(widgets.password->echoMode(), QLineEdit::Password);

    widgets.showPassword->setCheckState(Qt::Checked);
    EXPECT_EQ(widgets.password->echoMode(), QLineEdit::Normal);
    widgets.showPassword->setCheckState(Qt::Unchecked);
    EXPECT_EQ(widgets.password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(widgets.password->text(), "secret pass");
}

TEST_F(LogonDialogTest, ShowsTheLogonPicture)
{
    LogonDialog dialog;
    const auto labels = dialog.findChildren<QLabel*>();
    EXPECT_TRUE(
        std::any_of(labels.begin(), labels.end(), [](const QLabel* label) { return !label->pixmap().isNull(); }));
}

// Each link is a rich-text label that takes no focus and does not open its link itself. With
// openExternalLinks false, a click only emits linkActivated for the dialog to handle.
TEST_F(LogonDialogTest, LinksNeverTakeTheFocus)
{
    LogonDialog dialog;
    LogonWidgets widgets(dialog);
    ASSERT_EQ(widgets.links.size(), 2U);
    for (QLabel* link : widgets.links) {
        EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(link->textFormat(), Qt::RichText);
        EXPECT_FALSE(link->openExternalLinks());
    }
}

// A stored name unchecks options and hides the server field, and the blank name typed here must
// make OK fail.
TEST_F(LogonDialogTest, OkWithAnEmptyServerNameWarnsAndStaysOpen)
{
    NetworkSettings().setServerName("stored.example.org");
    LogonDialog dialog;
    LogonWidgets widgets(dialog);
    widgets.serverName->setText("   ");
    ASSERT_EQ(widgets.options->checkState(), Qt::Unchecked);

    ModalDialogDriver driver;
    QString warning;
    driver.expect([&warning](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        warning = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    driver.expect(ModalDialogDriver::Reject()); // the logon dialog itself, still open after the warning
    // The accept is queued so that it runs inside exec's event loop. The dialog answers it with
    // the warning instead of closing, and the driver's second handler then rejects it so that exec
    // returns.
    const int result = [&dialog] {
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
        return dialog.exec();
    }();

    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(warning, QCoreApplication::translate("Linguist", "InvalidServerName"));
    // After the warning, options is checked again, so the server field the user must fill in is
    // visible.
    EXPECT_EQ(widgets.options->checkState(), Qt::Checked);
    EXPECT_TRUE(driver.done());
}

TEST_F(LogonDialogTest, OkWithAServerNameAccepts)
{
    LogonDialog dialog;
    LogonWidgets widgets(dialog);
    widgets.serverName->setText("server.example.org");
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

} // namespace
