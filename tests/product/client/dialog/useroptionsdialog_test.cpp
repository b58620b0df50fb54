/*
 * Drives the user options dialog against a local fake server to check how it loads the signed-in
 * user, changes the email address and switches multi-factor authentication. Each fixture points
 * the message dispatcher at its server, teaches the fake log-on's handlers to it and puts a user
 * holding only an id into the registry, so the dialog fetches the full record when it is built.
 * Modal windows the dialog opens are answered by handlers queued on a ModalDialogDriver in the
 * order they should appear. The tests then check the dialog's widgets, the registry, the
 * server-side account and the sequence of request opcodes the server received. The demo fixture
 * adds the demo accounts and a directory, and also sends the update that a caller stores after
 * Options is accepted.
 */
#include "product/client/dialog/useroptionsdialog.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/userserver.h"
#include "library/gui/dialog/confirmtextvaluedialog.h"
#include "library/gui/linguist.h"
#include "library/gui/serverexchange.h"
#include "library/network/messagedispatcher.h"
#include "resources/clientresources.h"
#include "schema/resetuseremailaddressreply3.pb.h"
#include "schema/resetuseremailaddressrequest3.pb.h"
#include "schema/selectuserreply3.pb.h"
#include "schema/selectuserrequest3.pb.h"
#include "schema/updateuserrequest3.pb.h"
#include "schema/verifyuseremailaddressresetrequest3.pb.h"
#include "tests/support/demoids.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakelogon.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/temporarysettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

using testsupport::FakeAccount;
using testsupport::FakeLogon;
using testsupport::FakeRequest;
using testsupport::FakeServer;
using testsupport::ModalDialogDriver;

// The second account exists so that its address can be offered as an address that another user
// already holds.
constexpr std::int32_t USER_ID = 7;
constexpr std::int32_t OTHER_USER_ID = 8;
constexpr char ADDRESS[] = "ada@example.org";
constexpr char OTHER_ADDRESS[] = "grace@example.org";
constexpr char AUTHCODE[] = "k7m2x9";
// Bit masks in the user properties word: with MULTI_FACTOR | MESSAGE_RECEIVED = 1 | 4 = 5, the
// dialog shows multi-factor on, document notifications off and message notifications on.
constexpr std::uint32_t MULTI_FACTOR = 1U << 0;
constexpr std::uint32_t DOCUMENT_SHARED = 1U << 1;
constexpr std::uint32_t MESSAGE_RECEIVED = 1U << 2;

// Lists the major opcode of each request the server recorded, in arrival order, so that a test can
// compare the whole exchange in one expectation.
std::vector<std::int32_t> Opcodes(const FakeServer& server)
{
    std::vector<std::int32_t> opcodes;
    for (const FakeRequest& request : server.requests()) {
        opcodes.push_back(request.header.majorOpcode);
    }
    return opcodes;
}

// Types the address into both fields as a user does and presses OK when it is enabled; cancels otherwise.
ModalDialogDriver::Handler EnterAddress(const QString& address, bool* okWasEnabled = nullptr)
{
    // Both fields get the same text because a differing confirmation would keep OK disabled. When
    // OK is disabled, rejecting the dialog still closes the modal window, so the flow ends instead
    // of waiting.
    return [address, okWasEnabled](QWidget* widget) {
        auto* dialog = qobject_cast<ConfirmTextValueDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << "expected the new-address dialog, got " << widget->metaObject()->className();
        QTest::keyClicks(dialog->findChild<QLineEdit*>("value"), address);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("confirmation"), address);
        auto* ok = dialog->findChild<QPushButton*>("ok");
        // Records the button state before acting on it, so that a caller can check that an address
        // was refused without that address ever being sent.
        if (okWasEnabled != nullptr) {
            *okWasEnabled = ok->isEnabled();
        }
        ok->isEnabled() ? ok->click() : dialog->reject();
    };
}

// Notes a warning box's text and closes it.
ModalDialogDriver::Handler SeeWarning(QString& text)
{
    // The string is captured by reference, so the caller's variable has to outlive the click that
    // runs this handler.
    return [&text](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr) << "expected a warning, got " << widget->metaObject()->className();
        EXPECT_EQ(box->windowTitle(), Linguist::tr("Warning"));
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    };
}

// Confirms the multi-factor warning with its Proceed button after checking what it says.
ModalDialogDriver::Handler Proceed(const char* title, const char* confirmation)
{
    return [title, confirmation](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr) << "expected the confirmation, got " << widget->metaObject()->className();
        EXPECT_EQ(box->windowTitle(), UserOptionsDialog::tr(title));
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), Linguist::tr("Proceed"));
        // The confirmation text is looked for in every label of the box, so the check does not
        // depend on which label shows it.
        QStringList labels;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            labels << label->text();
        }
        EXPECT_THAT(labels, testing::Contains(UserOptionsDialog::tr(confirmation)));
        box->button(QMessageBox::Ok)->click();
    };
}

// Finds a button by its visible, translated text, so a lookup fails if the dialog shows a
// different label.
QPushButton* ButtonWithText(UserOptionsDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

class UserOptionsDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        resources::InitClientResources();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        // Registers the log-on's answers on the server before any dialog is built, because the
        // dialog's constructor already sends the select request (opcode 54) for the user.
        logon.teach(server);
        brv::data::User user;
        user.set_user_id(USER_ID);
        RegistrySingleton::instance()->setUser(user);
    }

    // Clears the registry so that the next test starts without the user set here.
    void TearDown() override { RegistrySingleton::instance()->clear(); }

    void addAccounts(std::uint32_t properties)
    {
        FakeAccount account;
        account.id = USER_ID;
        account.firstName = "Ada";
        account.lastName = "Lovelace";
        account.emailAddress = ADDRESS;
        account.properties = properties;
        logon.addAccount(account);
        FakeAccount other;
        other.id = OTHER_USER_ID;
        other.firstName = "Grace";
        other.lastName = "Hopper";
        other.emailAddress = OTHER_ADDRESS;
        logon.addAccount(other);
    }

    static QLineEdit* addressField(UserOptionsDialog& dialog) { return dialog.findChild<QLineEdit*>(); }
    static QPushButton* buttonWithText(UserOptionsDialog& dialog, const QString& text)
    {
        return ButtonWithText(dialog, text);
    }
    // The label depends on the current state, so either text identifies the same button.
    static QPushButton* multiFactorButton(UserOptionsDialog& dialog)
    {
        const QString enable = UserOptionsDialog::tr("EnableMultiFactorAuthenticationForYourAccount");
        const QString disable = UserOptionsDialog::tr("DisableMultiFactorAuthenticationForYourAccount");
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == enable || button->text() == disable) {
                return button;
            }
        }
        ADD_FAILURE() << "no multi-factor button";
        return nullptr;
    }

    // Reads the address from the log-on's own record rather than from the dialog, to show whether
    // the server really stored a change.
    std::string serverAddress() const { return logon.account(USER_ID)->emailAddress; }

    testsupport::TemporarySettings settings;
    // Declared before the server, so that the server's thread has stopped before the handlers' state goes.
    FakeLogon logon;
    FakeServer server;
};

TEST_F(UserOptionsDialogTest, ShowsTheSwitchesAndAddressOfTheReloadedUser)
{
    const struct
    {
        const char* name;
        std::uint32_t properties;
        bool documentShared;
        bool messageReceived;
        bool multiFactor;
        const char* status;
        const char* styleSheet;
        const char* button;
    } rows[] = {
        { "nothing set", 0, false, false, false, "MultiFactorAuthenticationIsDisabledForYourAccount",
            "QCheckBox { color: red; }", "EnableMultiFactorAuthenticationForYourAccount" },
        { "both notifications", DOCUMENT_SHARED | MESSAGE_RECEIVED, true, true, false,
            "MultiFactorAuthenticationIsDisabledForYourAccount", "QCheckBox { color: red; }",
            "EnableMultiFactorAuthenticationForYourAccount" },
        { "multi-factor and messages", MULTI_FACTOR | MESSAGE_RECEIVED, false, true, true,
            "MultiFactorAuthenticationIsEnabledForYourAccount", "QCheckBox { color: green; }",
            "DisableMultiFactorAuthenticationForYourAccount" },
    };
    // Each row replaces the account under USER_ID and builds a fresh dialog, so every row sees
    // only its own properties word.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeAccount account;
        account.id = USER_ID;
        account.emailAddress = ADDRESS;
        account.properties = row.properties;
        logon.addAccount(account);

        UserOptionsDialog dialog(nullptr);
        EXPECT_EQ(dialog.isDocumentSharedNotificationEnabled(), row.documentShared);
        EXPECT_EQ(dialog.isMessageReceivedNotificationEnabled(), row.messageReceived);
        EXPECT_EQ(dialog.isMultiFactorAuthenticationEnabled(), row.multiFactor);
        EXPECT_EQ(addressField(dialog)->text(), ADDRESS);
        EXPECT_TRUE(addressField(dialog)->isReadOnly());
        // The status line is a checkbox that is disabled and coloured by style sheet: red when
        // multi-factor is off and green when it is on.
        QCheckBox* status = nullptr;
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->text() == UserOptionsDialog::tr(row.status)) {
                status = box;
            }
        }
        ASSERT_NE(status, nullptr);
        EXPECT_FALSE(status->isEnabled());
        EXPECT_EQ(status->styleSheet(), row.styleSheet);
        EXPECT_NE(buttonWithText(dialog, UserOptionsDialog::tr(row.button)), nullptr);
    }
}

TEST_F(UserOptionsDialogTest, OpensEmptyWithAnIdleMultiFactorButtonWhenTheServerIsUnreachable)
{
    addAccounts(DOCUMENT_SHARED | MESSAGE_RECEIVED | MULTI_FACTOR);
    // With every connection closed on accept, the reload fails and the dialog has to open with all
    // switches off and an empty address, even though the account has all three bits set.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseOnAccept));
    UserOptionsDialog dialog(nullptr);
    EXPECT_FALSE(dialog.isUserLoaded());
    EXPECT_FALSE(dialog.isDocumentSharedNotificationEnabled());
    EXPECT_FALSE(dialog.isMessageReceivedNotificationEnabled());
    EXPECT_FALSE(dialog.isMultiFactorAuthenticationEnabled());
    EXPECT_TRUE(addressField(dialog)->text().isEmpty());

    QPushButton* idle = nullptr;
    // With no user loaded, the multi-factor button carries no text, so the button with an empty
    // text is the one under test.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().isEmpty()) {
            idle = button;
        }
    }
    ASSERT_NE(idle, nullptr);
    // The connection count is taken before the click so that any new attempt to reach the server
    // would show as an increase.
    const std::size_t connections = server.connectionCount();
    idle->click(); // a flow would open a modal box here and ask the server
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(server.connectionCount(), connections);
}

TEST_F(UserOptionsDialogTest, ChangesTheAddressOnceTheMailedCodeIsTypedBack)
{
    addAccounts(0);
    UserOptionsDialog dialog(nullptr);
    ModalDialogDriver driver;
    driver.expect(EnterAddress("new.address@example.org"));
    // Blanks and a trailing newline around the typed code are dropped, so this input matches the
    // mailed code.
    driver.expect(ModalDialogDriver::TypeAndAccept(" k7 m2\tx9\n"));
    buttonWithText(dialog, UserOptionsDialog::tr("SetUserEmailAddress"))->click();
    EXPECT_TRUE(driver.done());

    EXPECT_EQ(addressField(dialog)->text(), "new.address@example.org");
    EXPECT_EQ(RegistrySingleton::instance()->getUser().user_email_address(), "new.address@example.org");
    EXPECT_EQ(serverAddress(), "new.address@example.org");
    // 54 is the reload at construction, and the next two requests are parsed below as the verify
    // request and the reset request.
    EXPECT_THAT(Opcodes(server), testing::ElementsAre(54, 74, 36));

    const std::vector<FakeRequest> requests = server.requests();
    brv::data::VerifyUserEmailAddressResetRequest verify;
    ASSERT_EQ(requests.size(), 3U);
    // The verify request carries the unchanged current record together with the requested address,
    // which is why its user address is still the old one.
    ASSERT_TRUE(verify.ParseFromString(requests[1].payload));
    EXPECT_EQ(verify.user().user_id(), USER_ID);
    EXPECT_EQ(verify.user().user_email_address(), ADDRESS); // the whole current record goes along
    EXPECT_EQ(verify.user_email_address(), "new.address@example.org");
    brv::data::ResetUserEmailAddressRequest reset;
    ASSERT_TRUE(reset.ParseFromString(requests[2].payload));
    EXPECT_EQ(reset.user_id(), USER_ID);
    EXPECT_EQ(reset.user_email_address(), "new.address@example.org");
    // The reset request has to carry the code exactly as mailed, with the user's blanks already
    // removed.
    EXPECT_EQ(reset.user_email_address_reset_authcode(), AUTHCODE);
}

TEST_F(UserOptionsDialogTest, AcceptsATypedCodeOnlyWhenItEqualsTheMailedOneWithoutItsBlanks)
{
    const struct
    {
        const char* name;
        const char* mailed;
        QString typed;
        bool matches;
    } rows[] = {
        { "blanks before, between and after", "k7m2x9", " k7\tm2 \r\nx9\v\f", true },
        { "exactly as mailed", "k7m2x9", "k7m2x9", true },
        { "one character short", "k7m2x9", "k7m2x", false },
        { "one character long", "k7m2x9", "k7m2x99", false },
        { "other case", "k7m2x9", "K7M2X9", false },
        { "mailed code ends in a blank", "k7m2x9 ", "k7m2x9 ", false },
        { "a no-break space is no ASCII blank", "k7m2x9", QString("k7m2") + QChar(0x00a0) + "x9", false },
    };
    addAccounts(0);
    UserOptionsDialog dialog(nullptr);
    QPushButton* set = buttonWithText(dialog, UserOptionsDialog::tr("SetUserEmailAddress"));
    int row = 0;
    for (const auto& item : rows) {
        SCOPED_TRACE(item.name);
        logon.setMailedAuthcode(item.mailed);
        // Requests are cleared for each row, so that the expected opcodes cover only this row's
        // flow and not the reload done at construction.
        server.clearRequests();
        // Each row asks for a new address (user1@…, user2@…), so that a matching row visibly
        // changes the field away from the previous row's address.
        const QString address = QString("user%1@example.org").arg(++row);
        ModalDialogDriver driver;
        driver.expect(EnterAddress(address));
        driver.expect(ModalDialogDriver::TypeAndAccept(item.typed));
        QString warning;
        if (!item.matches) {
            driver.expect(SeeWarning(warning));
        }
        const QString before = addressField(dialog)->text();
        set->click();
        EXPECT_TRUE(driver.done());
        if (item.matches) {
            // On a match the verify request is followed by the reset request. On a mismatch only
            // the verify request is sent, a warning is shown and the field keeps its text.
            EXPECT_THAT(Opcodes(server), testing::ElementsAre(74, 36));
            EXPECT_EQ(addressField(dialog)->text(), address);
        } else {
            EXPECT_EQ(warning, UserOptionsDialog::tr("InvalidUserEmailAddressResetAuthorizationCode"));
            EXPECT_THAT(Opcodes(server), testing::ElementsAre(74));
            EXPECT_EQ(addressField(dialog)->text(), before);
        }
    }
}

TEST_F(UserOptionsDialogTest, EndsTheAddressChangeWithoutAskingWhenTheUserStepsBack)
{
    addAccounts(0);
    UserOptionsDialog dialog(nullptr);
    QPushButton* set = buttonWithText(dialog, UserOptionsDialog::tr("SetUserEmailAddress"));
    server.clearRequests();

    // An upper-case letter never makes the address acceptable, so OK stays disabled.
    bool okWasEnabled = true;
    ModalDialogDriver driver;
    driver.expect(EnterAddress("Ada@example.org", &okWasEnabled));
    set->click();
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(okWasEnabled);
    // The refused address never leaves the dialog, so the server has seen nothing at all.
    EXPECT_TRUE(Opcodes(server).empty());

    // A cancelled code input after the server mailed a code sends nothing more.
    driver.expect(EnterAddress("new@example.org"));
    driver.expect(ModalDialogDriver::Reject());
    set->click();
    EXPECT_TRUE(driver.done());
    // The verify request went out and mailed a code, but rejecting the code input ends the flow
    // with no reset request, and the address is unchanged on both sides.
    EXPECT_THAT(Opcodes(server), testing::ElementsAre(74));
    EXPECT_EQ(addressField(dialog)->text(), ADDRESS);
    EXPECT_EQ(serverAddress(), ADDRESS);

    // A server that mails no code ends the flow before the code input.
    server.clearRequests();
    // With an empty mailed code the dialog stops after the verify request. Only the address
    // handler is queued, so a code input would leave the driver unfinished.
    logon.setMailedAuthcode("");
    driver.expect(EnterAddress("new@example.org"));
    set->click();
    EXPECT_TRUE(driver.done());
    EXPECT_THAT(Opcodes(server), testing::ElementsAre(74));
}

TEST_F(UserOptionsDialogTest, KeepsTheAddressWhenAnotherUserHasIt)
{
    addAccounts(0);
    UserOptionsDialog dialog(nullptr);
    ModalDialogDriver driver;
    QString warning;
    // The code is right, but the address belongs to the second account, so the server's refusal
    // has to show as the unique-violation warning with nothing changed.
    driver.expect(EnterAddress(OTHER_ADDRESS));
    driver.expect(ModalDialogDriver::TypeAndAccept(AUTHCODE));
    driver.expect(SeeWarning(warning));
    buttonWithText(dialog, UserOptionsDialog::tr("SetUserEmailAddress"))->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(warning, UserOptionsDialog::tr("SetUserEmailAddressErrUniqueViolation"));
    EXPECT_EQ(addressField(dialog)->text(), ADDRESS);
    EXPECT_EQ(RegistrySingleton::instance()->getUser().user_email_address(), ADDRESS);
    EXPECT_EQ(serverAddress(), ADDRESS);
}

TEST_F(UserOptionsDialogTest, KeepsTheAddressAndSaysSoWhenTheServerDoesNotConfirmTheChange)
{
    brv::data::ResetUserEmailAddressReply refusal;
    // A reply whose codes show success but whose diagnostic record is filled in still has to count
    // as a refusal.
    refusal.mutable_sql_diag_rec()->set_sqlc(0x030050C2);
    refusal.mutable_sql_diag_rec()->set_sqls("23503");
    const struct
    {
        const char* name;
        testsupport::FakeReply reply;
    } rows[] = {
        { "error codes", { 5, 0, std::string() } },
        { "a refusal in the reply", { 0, 0, refusal.SerializeAsString() } },
    };
    addAccounts(0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const testsupport::FakeReply answer = row.reply;
        // Overrides the server's answer to the reset request. The reply is copied into the lambda,
        // so the handler keeps its own value whenever the server calls it.
        server.handle(36, 1, [answer](const FakeRequest&) { return answer; });
        // A fresh dialog for each row makes every row start from the unchanged stored address.
        UserOptionsDialog dialog(nullptr);
        ModalDialogDriver driver;
        QString warning;
        driver.expect(EnterAddress("new.address@example.org"));
        driver.expect(ModalDialogDriver::TypeAndAccept(AUTHCODE));
        driver.expect(SeeWarning(warning));
        buttonWithText(dialog, UserOptionsDialog::tr("SetUserEmailAddress"))->click();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(warning, UserOptionsDialog::tr("UserEmailAddressHasNotBeenSet"));
        EXPECT_EQ(addressField(dialog)->text(), ADDRESS);
        EXPECT_EQ(RegistrySingleton::instance()->getUser().user_email_address(), ADDRESS);
    }
}

TEST_F(UserOptionsDialogTest, SwitchesMultiFactorOnAndBackOffWithMailedCodesButStoresNothing)
{
    addAccounts(0);
    UserOptionsDialog dialog(nullptr);
    ModalDialogDriver driver;
    driver.expect(Proceed("EnableMultiFactorAuthenticationTitle", "ConfirmEnableMultiFactorAuthenticationText"));
    // The blank inside the typed code is dropped, so this input equals the mailed code.
    driver.expect(ModalDialogDriver::TypeAndAccept("k7m 2x9"));
    multiFactorButton(dialog)->click();
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(dialog.isMultiFactorAuthenticationEnabled());
    EXPECT_EQ(
        multiFactorButton(dialog)->text(), UserOptionsDialog::tr("DisableMultiFactorAuthenticationForYourAccount"));

    driver.expect(Proceed("DisableMultiFactorAuthenticationTitle", "ConfirmDisableMultiFactorAuthenticationText"));
    driver.expect(ModalDialogDriver::TypeAndAccept(AUTHCODE));
    multiFactorButton(dialog)->click();
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(dialog.isMultiFactorAuthenticationEnabled());
    EXPECT_EQ(
        multiFactorButton(dialog)->text(), UserOptionsDialog::tr("EnableMultiFactorAuthenticationForYourAccount"));

    // The dialog never sends the new state itself.
    EXPECT_THAT(Opcodes(server), testing::ElementsAre(54, 71, 70));
    // After switching on and back off, both the server-side word and the registry bit are still
    // clear; only the dialog's own state changed.
    EXPECT_EQ(logon.account(USER_ID)->properties, 0U);
    EXPECT_FALSE(RegistrySingleton::instance()->getUser().user_properties() & MULTI_FACTOR);
}

TEST_F(UserOptionsDialogTest, KeepsTheMultiFactorStateWhenTheFlowIsCancelledOrTheCodeIsWrong)
{
    addAccounts(MULTI_FACTOR);
    UserOptionsDialog dialog(nullptr);
    server.clearRequests();
    ModalDialogDriver driver;

    // Cancel is the default button on the confirmation, and choosing it ends the flow before any
    // request is sent.
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Cancel));
    multiFactorButton(dialog)->click();
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(Opcodes(server).empty());

    QString warning;
    driver.expect(Proceed("DisableMultiFactorAuthenticationTitle", "ConfirmDisableMultiFactorAuthenticationText"));
    // One character off the mailed code, so the switch is refused with a warning and the state
    // stays on.
    driver.expect(ModalDialogDriver::TypeAndAccept("k7m2x8"));
    driver.expect(SeeWarning(warning));
    multiFactorButton(dialog)->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(warning, UserOptionsDialog::tr("InvalidDisableMultiFactorAuthenticationAuthorizationCode"));

    driver.expect(Proceed("DisableMultiFactorAuthenticationTitle", "ConfirmDisableMultiFactorAuthenticationText"));
    // Rejecting the code input after the code was requested ends the flow without a change. The
    // request that asked for the code still counts in the opcodes checked below.
    driver.expect(ModalDialogDriver::Reject());
    multiFactorButton(dialog)->click();
    EXPECT_TRUE(driver.done());

    // One request for each flow that got past the confirmation, and none for the flow that was
    // cancelled there.
    EXPECT_THAT(Opcodes(server), testing::ElementsAre(70, 70));
    EXPECT_TRUE(dialog.isMultiFactorAuthenticationEnabled());
}

TEST_F(UserOptionsDialogTest, SaveAcceptsAndCancelRejects)
{
    addAccounts(DOCUMENT_SHARED);
    for (const auto button : { QDialogButtonBox::Save, QDialogButtonBox::Cancel }) {
        UserOptionsDialog dialog(nullptr);
        ModalDialogDriver driver;
        driver.expect(ModalDialogDriver::ClickButtonBoxButton(button));
        // exec() runs the dialog's event loop until the queued handler presses the button box
        // button, so its result tells which button accepts and which rejects.
        EXPECT_EQ(dialog.exec(), button == QDialogButtonBox::Save ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_TRUE(driver.done());
    }
}

TEST_F(UserOptionsDialogTest, ReadsAsEnglish)
{
    QTranslator translator;
    // Loads the compiled English translation from the application's resources. The test stops if
    // it is missing, because every check below compares English text.
    ASSERT_TRUE(translator.load(":build/client_en.qm"));
    QApplication::installTranslator(&translator);
    addAccounts(MULTI_FACTOR);
    {
        UserOptionsDialog dialog(nullptr);
        // Collects the window title, every button text and every group box title, so that each
        // expected string can be found wherever it is shown.
        QStringList texts { dialog.windowTitle() };
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            texts << button->text();
        }
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
            texts << box->title();
        }
        for (const char* expected :
            { "User Options", "Email notifications", "Email address for notifications and multi-factor authentication",
                "Multi-factor authentication status and settings for your account",
                "Notify me when a user shares a document with me", "Notify me when a user shares a message with me",
                "Multi-factor authentication is enabled for your account", "Set...",
                "Disable multi-factor authentication for your account..." }) {
            EXPECT_TRUE(texts.contains(expected)) << "misses " << expected;
        }
        ModalDialogDriver driver;
        driver.expect([](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->button(QMessageBox::Ok)->text(), "Proceed");
            QString shown;
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                shown += label->text();
            }
            EXPECT_TRUE(shown.contains("<b>Disabling Multi-Factor Authentication</b>")) << shown.toStdString();
            // Cancelling the confirmation ends the flow, so this check sends no code request.
            box->button(QMessageBox::Cancel)->click();
        });
        multiFactorButton(dialog)->click();
        EXPECT_TRUE(driver.done());
    }
    // The dialog was destroyed when its block ended, and the translator is removed before it goes
    // out of scope because QApplication keeps the installed pointer.
    QApplication::removeTranslator(&translator);
}

// The demo user's id, as the demo users file gives it.
constexpr std::int32_t BOB = 2;
constexpr int UPDATE_USER = 69;
constexpr int SELECT_USER = 54;

// The demo server's user answers: the log-on's accounts from the demo users file and the pickers' directory, taught
// in the demo server's order, with the directory's user selects by id answered from the log-on's records.
class DemoUserOptionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        resources::InitClientResources();
        std::string error;
        const auto accounts
            = FakeLogon::readAccounts(std::string(BRV_TEST_SUPPORT_DIRECTORY) + "/demo-users.txt", error);
        ASSERT_TRUE(accounts) << error;
        for (const testsupport::FakeAccount& account : *accounts) {
            logon.addAccount(account);
        }
        directory.addDemo();
        // Selects by id on the directory are answered from the log-on's records, so both return
        // the same user. The lambda captures this, and logon is declared before directory, so it
        // outlives the directory.
        directory.setUserRecordSource([this](int userId) { return logon.userRecord(userId); });
        logon.teach(server);
        directory.teach(server);
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        brv::data::User user;
        user.set_user_id(BOB);
        // Only the id is set here, so the dialog and UserServer have to reload everything else
        // from the server.
        RegistrySingleton::instance()->setUser(user);
    }

    void TearDown() override { RegistrySingleton::instance()->clear(); }

    // Answers the confirmation of a multi-factor switch and then types the mailed code.
    static void expectMultiFactorSwitch(ModalDialogDriver& driver)
    {
        // Accepts the confirmation with its Ok (Proceed) button and then types the mailed code
        // into the code input.
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
        driver.expect(ModalDialogDriver::TypeAndAccept(AUTHCODE));
    }

    // What the console sends after Options was accepted: the switches onto the user's current word.
    void saveProperties(std::uint32_t properties)
    {
        brv::data::UpdateUserRequest request;
        request.mutable_user()->set_user_id(BOB);
        // Only the id and the properties are set, so the whole properties word is replaced by the
        // given value.
        request.mutable_user()->set_user_properties(properties);
        const std::string bytes = request.SerializeAsString();
        MessageDispatcher dispatcher(UPDATE_USER, 1, bytes);
        // Stops the test if the update could not be delivered or came back with an error, because
        // later checks read the stored word.
        ASSERT_TRUE(dispatcher.dispatch() && dispatcher.noEr());
    }

    testsupport::TemporarySettings settings;
    // Declared before the server, so that the server's thread has stopped before the handlers' state goes.
    FakeLogon logon;
    testsupport::FakeDirectory directory;
    testsupport::FakeServer server;
};

TEST_F(DemoUserOptionsTest, TheReloadByIdGivesTheLogOnRecordAndThePickersKeepTheDirectory)
{
    brv::data::User& user = RegistrySingleton::instance()->getUser();
    // Reloads the registry's user in place by id, so the record read below is the one the dialog
    // will show.
    ASSERT_TRUE(UserServer(user).reload());
    const brv::data::User expected = *logon.userRecord(BOB);
    EXPECT_EQ(user.user_email_address(), expected.user_email_address());
    EXPECT_FALSE(user.user_email_address().empty());
    EXPECT_TRUE(user.user_properties() & MULTI_FACTOR);
    EXPECT_EQ(user.user_name(), expected.user_name()); // the user-name hash, as the log-on gave it
    // The reloaded record carries the log-on's stored password value unchanged.
    EXPECT_EQ(user.user_security_descriptor().password(), logon.account(BOB)->storedPassword);
    EXPECT_EQ(user.user_message_folder_id(), 201);

    UserOptionsDialog dialog(nullptr);
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), QString::fromStdString(expected.user_email_address()));
    EXPECT_TRUE(dialog.isMultiFactorAuthenticationEnabled());

    // The pickers list a home group's users from the directory: names only.
    brv::data::SelectUserRequest byGroup;
    byGroup.set_user_group_id(testsupport::demo::FIELD_STAFF);
    brv::data::SelectUserReply reply;
    // Lists a home group through the directory, which returns two users. The first is bob, and the
    // reply has no email address.
    ASSERT_TRUE(serverexchange::Exchange(SELECT_USER, byGroup, reply));
    ASSERT_EQ(reply.user_size(), 2);
    EXPECT_EQ(reply.user(0).user_name(), "bob");
    EXPECT_FALSE(reply.user(0).has_user_email_address());
}

TEST_F(DemoUserOptionsTest, OptionsChangedInTheDemoShowWhenOptionsIsOpenedAgain)
{
    {
        UserOptionsDialog dialog(nullptr);
        ModalDialogDriver driver;
        driver.expect([](QWidget* widget) {
            auto* confirm = qobject_cast<ConfirmTextValueDialog*>(widget);
            ASSERT_NE(confirm, nullptr);
            QTest::keyClicks(confirm->findChild<QLineEdit*>("value"), "robert@example.org");
            QTest::keyClicks(confirm->findChild<QLineEdit*>("confirmation"), "robert@example.org");
            confirm->findChild<QPushButton*>("ok")->click();
        });
        driver.expect(ModalDialogDriver::TypeAndAccept(AUTHCODE));
        // Both address handlers are queued before the click, and the multi-factor pair is queued
        // before the second click. done() is checked only after both flows have run.
        ButtonWithText(dialog, UserOptionsDialog::tr("SetUserEmailAddress"))->click();
        expectMultiFactorSwitch(driver);
        // Bob starts with multi-factor on, so the button offers to disable it.
        ButtonWithText(dialog, UserOptionsDialog::tr("DisableMultiFactorAuthenticationForYourAccount"))->click();
        EXPECT_TRUE(driver.done());
        ASSERT_FALSE(dialog.isMultiFactorAuthenticationEnabled());
        // Writes MESSAGE_RECEIVED (4) as the whole word, which also clears the multi-factor bit on
        // the server.
        saveProperties(MESSAGE_RECEIVED);
    }
    UserOptionsDialog again(nullptr);
    // A dialog built after the first one is destroyed reloads from the server and shows the
    // address stored by the reset and the word written above.
    EXPECT_EQ(again.findChild<QLineEdit*>()->text(), "robert@example.org");
    EXPECT_FALSE(again.isMultiFactorAuthenticationEnabled());
    EXPECT_TRUE(again.isMessageReceivedNotificationEnabled());
    EXPECT_TRUE(logon.account(BOB)->multiFactorCode.empty()); // the next log-on asks for no code

    // Switched on again, the next log-on asks for the code that was mailed for it.
    saveProperties(MULTI_FACTOR);
    UserOptionsDialog third(nullptr);
    EXPECT_TRUE(third.isMultiFactorAuthenticationEnabled());
    EXPECT_EQ(logon.account(BOB)->multiFactorCode, AUTHCODE);
}

} // namespace
