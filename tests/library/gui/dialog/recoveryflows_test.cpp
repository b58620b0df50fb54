#include "library/gui/dialog/confirmtextvaluedialog.h"
#include "library/gui/dialog/logondialog.h"
#include "library/gui/linguist.h"
#include "library/network/messagedispatcher.h"
#include "library/network/networksettings.h"
#include "library/security/clientpkihandler.h"
#include "library/security/cryptographer.h"
#include "resources/clientresources.h"
#include "schema/verifypasswordresetreply3.pb.h"
#include "tests/support/clientsession.h"
#include "tests/support/fakeaccountrecovery.h"
#include "tests/support/fakelogon.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/scopedenvironmentvariable.h"
#include "tests/support/temporarysettings.h"
#include "tests/support/timezonetable.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using testsupport::ClientSession;
using testsupport::FakeAccountRecovery;
using testsupport::FakeLogon;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::ModalDialogDriver;

constexpr char ADDRESS[] = "alice@example.com";
// The code the fake hands out next; it is set in SetUp and set again before each case of the
// looping tests.
constexpr char AUTHCODE[] = "k7m2x9";

// A message box as the user saw it.
struct SeenBox
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// The handler keeps a reference to seen, so the vector must outlive every run of it. It fails on
// any window that is not a message box and closes the box with OK.
ModalDialogDriver::Handler SeeAndClose(std::vector<SeenBox>& seen)
{
    return [&seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr) << "expected a message box, got " << widget->metaObject()->className();
        seen.push_back({ box->icon(), box->windowTitle(), box->text() });
        box->button(QMessageBox::Ok)->click();
    };
}

// Types the new value into both fields as a user does and presses OK, which must be enabled by then.
ModalDialogDriver::Handler EnterNewValue(const QString& value)
{
    return [value](QWidget* widget) {
        auto* dialog = qobject_cast<ConfirmTextValueDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << "expected the new-value dialog, got " << widget->metaObject()->className();
        QTest::keyClicks(dialog->findChild<QLineEdit*>("value"), value);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("confirmation"), value);
        auto* ok = dialog->findChild<QPushButton*>("ok");
        EXPECT_TRUE(ok->isEnabled());
        // A disabled OK fails the expectation and rejects the dialog instead, so the flow ends
        // rather than waiting on a window nobody closes.
        ok->isEnabled() ? ok->click() : dialog->reject();
    };
}

// The major opcodes of the requests the server received, in order.
std::vector<std::int32_t> Opcodes(const testsupport::FakeServer& server)
{
    std::vector<std::int32_t> opcodes;
    for (const FakeRequest& request : server.requests()) {
        opcodes.push_back(request.header.majorOpcode);
    }
    return opcodes;
}

class RecoveryFlowTest : public testing::Test
{
protected:
    // Teaches the recovery handlers to the server, fixes the next authcode and stores the loopback
    // address and the server's port. Every LogonDialog built afterwards then reaches this server.
    void SetUp() override
    {
        resources::InitClientResources();
        testsupport::LoadTimeZoneTable();
        m_recovery.teach(m_server);
        m_recovery.setNextAuthcode(AUTHCODE);
        NetworkSettings settings;
        settings.setServerName("127.0.0.1");
        settings.setServerPort(m_server.port());
    }

    // Answers the e-mail prompt and the question, as every flow that reaches the server begins.
    void expectAddressAndYes(const QString& address = ADDRESS)
    {
        m_driver.expect(ModalDialogDriver::TypeAndAccept(address));
        m_driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));
    }

    testsupport::TemporarySettings m_settings;
    testsupport::ScopedEnvironmentVariable m_privateKeyFile { ClientPkiHandler::PRIVATE_KEY_FILE_VARIABLE,
        std::nullopt };
    testsupport::ScopedEnvironmentVariable m_publicKeyFile { ClientPkiHandler::PUBLIC_KEY_FILE_VARIABLE, std::nullopt };
    // Declared before the server, so that the server's thread has stopped before the handlers' state goes.
    FakeAccountRecovery m_recovery;
    FakeLogon m_logon; // taught only where a flow ends in a log-on
    testsupport::FakeServer m_server;
    // Declared after the server, so the driver is destroyed before it; the settings member is
    // declared first and so is destroyed last.
    ModalDialogDriver m_driver;
    std::vector<SeenBox> m_seen;
};

TEST_F(RecoveryFlowTest, ForgotPasswordSendsTheAddressTheCodeAndTheStoredFormOfTheNewPassword)
{
    LogonDialog dialog;
    expectAddressAndYes();
    QString codePrompt;
    m_driver.expect([&codePrompt](QWidget* widget) {
        codePrompt = widget->windowTitle();
        // The code, typed with blanks, a tab and a newline around and inside its groups, still
        // matches AUTHCODE, so the dialog drops all of them before comparing.
        ModalDialogDriver::TypeAndAccept(" k7m 2x\t9 \n")(widget); // pasted in groups, with blanks inside
    });
    m_driver.expect(EnterNewValue("  new password1 "));
    m_driver.expect(SeeAndClose(m_seen));

    dialog.forgotPassword("#");

    EXPECT_TRUE(m_driver.done());
    EXPECT_EQ(codePrompt, LogonDialog::tr("PasswordResetAuthorizationCodeDialogTitle"));
    // Exactly two requests go out: the one answered on 73 brings the code, and 35 then carries the
    // reset.
    EXPECT_THAT(Opcodes(m_server), testing::ElementsAre(73, 35));
    EXPECT_THAT(m_recovery.verifiedAddresses(), testing::ElementsAre(ADDRESS));
    const auto resets = m_recovery.passwordResets();
    ASSERT_EQ(resets.size(), 1U);
    EXPECT_EQ(resets[0].emailAddress, ADDRESS);
    EXPECT_EQ(resets[0].authcode, AUTHCODE);
    // The stored form is 64 long, and DecodePassword accepts it against the hash of the trimmed
    // password, not of '  new password1 '.
    EXPECT_EQ(resets[0].value.size(), 64U);
    EXPECT_TRUE(DecodePassword(HashPassword(std::string("new password1")), resets[0].value))
        << "the new password is sent trimmed, hashed and salted";
    ASSERT_EQ(m_seen.size(), 1U);
    EXPECT_EQ(m_seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(m_seen[0].text, Linguist::tr("ResetPasswordConfirmationText"));
}

TEST_F(RecoveryFlowTest, ForgotUserNameSendsTheHashOfTheTrimmedNewName)
{
    LogonDialog dialog;
    expectAddressAndYes();
    m_driver.expect(ModalDialogDriver::TypeAndAccept(AUTHCODE));
    m_driver.expect(EnterNewValue("  alice.new  "));
    m_driver.expect(SeeAndClose(m_seen));

    dialog.forgotUserName("#");

    EXPECT_TRUE(m_driver.done());
    // 37 is the user-name reset, as the handlers set in a later test show.
    EXPECT_THAT(Opcodes(m_server), testing::ElementsAre(75, 37));
    const auto resets = m_recovery.userNameResets();
    ASSERT_EQ(resets.size(), 1U);
    EXPECT_EQ(resets[0].emailAddress, ADDRESS);
    EXPECT_EQ(resets[0].authcode, AUTHCODE);
    // Only the hash of the trimmed name reaches the server: '  alice.new  ' is sent as
    // HashUserName of 'alice.new'.
    EXPECT_EQ(resets[0].value, HashUserName("alice.new"));
    ASSERT_EQ(m_seen.size(), 1U);
    EXPECT_EQ(m_seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(m_seen[0].text, Linguist::tr("ResetUserNameConfirmationText"));
}

// With the accounts of the server's log-on, a flow ends in a log-on: the new password or user name is taken and the
// old one refused; a refused reset changes nothing.
TEST_F(RecoveryFlowTest, TheNextLogOnTakesTheNewPasswordOrUserNameAndRefusesTheOld)
{
    constexpr char OLD_PASSWORD[] = "old password1";
    constexpr char NEW_PASSWORD[] = "new password1";
    constexpr char BOB_PASSWORD[] = "bob's password1";
    const auto account = [](std::int32_t id, const char* name, const char* password, const char* address) {
        testsupport::FakeAccount made;
        made.id = id;
        made.userNameHash = HashUserName(name);
        made.storedPassword = EncodePassword(HashPassword(std::string(password)));
        made.emailAddress = address;
        return made;
    };
    m_logon.teach(m_server);
    // The recovery fake is applied to the log-on fake and the dispatcher is aimed at this server,
    // so the ClientSession log-ons below are expected to show the effect of each reset.
    m_recovery.applyTo(m_logon);
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(m_server.port());

    struct LogOn
    {
        const char* userName;
        const char* password;
        int majorErcode; // 0: logged on
    };
    const struct
    {
        const char* name;
        bool password; // the forgotten password, else the forgotten user name
        const char* address;
        const char* newValue;
        QMessageBox::Icon icon;
        QString text;
        std::vector<LogOn> logOns;
    } cases[] = {
        { "new password", true, ADDRESS, NEW_PASSWORD, QMessageBox::Information,
            Linguist::tr("ResetPasswordConfirmationText"),
            { { "alice", NEW_PASSWORD, 0 }, { "alice", OLD_PASSWORD, FakeLogon::BAD_PASSWORD_ERCODE },
                { "bob.marley", BOB_PASSWORD, 0 } } },
        { "new user name", false, ADDRESS, "alice.new", QMessageBox::Information,
            Linguist::tr("ResetUserNameConfirmationText"),
            { { "alice.new", OLD_PASSWORD, 0 }, { "alice", OLD_PASSWORD, FakeLogon::NO_USER_FOUND_ERCODE },
                { "bob.marley", BOB_PASSWORD, 0 } } },
        { "a user name that another account holds", false, ADDRESS, "bob.marley", QMessageBox::Warning,
            LogonDialog::tr("SetUserNameErrUniqueViolation"),
            { { "alice", OLD_PASSWORD, 0 }, { "bob.marley", BOB_PASSWORD, 0 } } },
        { "an address that no account holds", true, "nobody@example.com", NEW_PASSWORD, QMessageBox::Warning,
            LogonDialog::tr("ResetPasswordFailed"),
            { { "alice", OLD_PASSWORD, 0 }, { "alice", NEW_PASSWORD, FakeLogon::BAD_PASSWORD_ERCODE } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both accounts are added again with their old values before each case. The third case
        // expects alice's old name and password to log on even though the second case renamed her.
        m_logon.addAccount(account(1, "alice", OLD_PASSWORD, ADDRESS));
        m_logon.addAccount(account(2, "bob.marley", BOB_PASSWORD, "bob@example.com"));
        m_seen.clear();
        m_recovery.setNextAuthcode(AUTHCODE);
        LogonDialog dialog;
        expectAddressAndYes(c.address);
        m_driver.expect(ModalDialogDriver::TypeAndAccept(AUTHCODE));
        m_driver.expect(EnterNewValue(c.newValue));
        m_driver.expect(SeeAndClose(m_seen));

        c.password ? dialog.forgotPassword("#") : dialog.forgotUserName("#");

        EXPECT_TRUE(m_driver.done());
        ASSERT_EQ(m_seen.size(), 1U);
        EXPECT_EQ(m_seen[0].icon, c.icon);
        EXPECT_EQ(m_seen[0].text, c.text);
        for (const LogOn& logOn : c.logOns) {
            SCOPED_TRACE(std::string(logOn.userName) + " / " + logOn.password);
            // A code of 0 must log on and any other code must not; the answer's major error code
            // is checked in both cases.
            const ClientSession session = ClientSession::logOn(logOn.userName, logOn.password);
            EXPECT_EQ(session.loggedOn(), logOn.majorErcode == 0);
            EXPECT_EQ(session.logOnAnswer().majorErcode, logOn.majorErcode);
        }
    }
}

TEST_F(RecoveryFlowTest, ATakenUserNameShowsOnlyTheNameTakenWarning)
{
    // The fake refuses this name's hash as taken. The reset request still goes out, but no reset
    // is recorded and only the unique-violation warning shows.
    m_recovery.addTakenUserName(HashUserName("taken.name"));
    LogonDialog dialog;
    expectAddressAndYes();
    m_driver.expect(ModalDialogDriver::TypeAndAccept(AUTHCODE));
    m_driver.expect(EnterNewValue("taken.name"));
    m_driver.expect(SeeAndClose(m_seen));

    dialog.forgotUserName("#");

    EXPECT_TRUE(m_driver.done());
    EXPECT_THAT(Opcodes(m_server), testing::ElementsAre(75, 37));
    EXPECT_TRUE(m_recovery.userNameResets().empty());
    ASSERT_EQ(m_seen.size(), 1U);
    EXPECT_EQ(m_seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(m_seen[0].text, LogonDialog::tr("SetUserNameErrUniqueViolation"));
}

TEST_F(RecoveryFlowTest, AWrongCodeWarnsAndSendsNoReset)
{
    const struct
    {
        const char* name;
        const char* typed;
    } cases[] = {
        { "another code", "abc234" },
        { "another letter case", "K7M2X9" },
        { "only part of the code", "k7m2x" },
        { "nothing but blanks", "   " },
    };
    // Any typed code other than AUTHCODE, letter case included, is refused with a warning after
    // the first request, and no reset request is sent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.clearRequests();
        m_seen.clear();
        m_recovery.setNextAuthcode(AUTHCODE);
        LogonDialog dialog;
        expectAddressAndYes();
        m_driver.expect(ModalDialogDriver::TypeAndAccept(c.typed));
        m_driver.expect(SeeAndClose(m_seen));

        dialog.forgotPassword("#");

        EXPECT_TRUE(m_driver.done());
        EXPECT_THAT(Opcodes(m_server), testing::ElementsAre(73));
        ASSERT_EQ(m_seen.size(), 1U);
        EXPECT_EQ(m_seen[0].icon, QMessageBox::Warning);
        EXPECT_EQ(m_seen[0].text, LogonDialog::tr("InvalidPasswordResetAuthorizationCode"));
    }
    // Checked once after all cases, since none of them may have recorded a password reset.
    EXPECT_TRUE(m_recovery.passwordResets().empty());
}

TEST_F(RecoveryFlowTest, AResetThatDidNotHappenWarnsInsteadOfConfirming)
{
    struct Case
    {
        const char* name;
        testsupport::FakeServer::Handler handler; // empty: the server closes the connection without an answer
    };
    const Case cases[] = {
        { "the exchange fails", {} },
        { "the server refuses it",
            [](const FakeRequest&) {
                return FakeReply { FakeAccountRecovery::REFUSED_MAJOR_ERCODE, 0, {} };
            } },
        { "the server reports a minor error",
            [](const FakeRequest&) {
                return FakeReply { 0, 7, {} };
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool password : { true, false }) {
            SCOPED_TRACE(password ? "password" : "user name");
            m_seen.clear();
            m_recovery.setNextAuthcode(AUTHCODE);
            // Replaces only the reset request's handler, 35 for the password and 37 for the user
            // name, so the code step still succeeds and the failure comes at the last step.
            m_server.handle(password ? 35 : 37, 1, c.handler);
            LogonDialog dialog;
            expectAddressAndYes();
            m_driver.expect(ModalDialogDriver::TypeAndAccept(AUTHCODE));
            m_driver.expect(EnterNewValue(password ? "new password1" : "alice.new"));
            m_driver.expect(SeeAndClose(m_seen));

            password ? dialog.forgotPassword("#") : dialog.forgotUserName("#");

            EXPECT_TRUE(m_driver.done());
            ASSERT_EQ(m_seen.size(), 1U);
            EXPECT_EQ(m_seen[0].icon, QMessageBox::Warning);
            // A failed exchange, a refused reset and a minor error all show that flow's failure
            // warning instead of the confirmation.
            EXPECT_EQ(m_seen[0].text, LogonDialog::tr(password ? "ResetPasswordFailed" : "ResetUserNameFailed"));
        }
    }
}

TEST_F(RecoveryFlowTest, AVerifyThatBringsNoCodeEndsWithoutAMessage)
{
    struct Case
    {
        const char* name;
        testsupport::FakeServer::Handler handler;
    };
    // None of these replies leaves the dialog a usable code. The cases are no reply, a reply
    // without the code fields, a reply that is no record, and a declared length of 4096 over a
    // five-byte code. The flow then ends with only the address prompt and the question answered.
    const Case cases[] = {
        { "the exchange fails", {} },
        { "a reply without the code pair",
            [](const FakeRequest&) {
                return FakeReply { 0, 0, {} };
            } },
        { "a reply that is no record",
            [](const FakeRequest&) {
                return FakeReply { 0, 0, "\xff\xff\xff" };
            } },
        { "a code length beyond its bytes",
            [](const FakeRequest&) {
                brv::data::VerifyPasswordResetReply reply;
                reply.set_encrypted_password_reset_authcode("short");
                reply.set_encrypted_password_reset_authcode_len(4096);
                return FakeReply { 0, 0, reply.SerializeAsString() };
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.clearRequests();
        // Replaces the handler of the request whose reply brings the code.
        m_server.handle(73, 1, c.handler);
        LogonDialog dialog;
        expectAddressAndYes();

        dialog.forgotPassword("#");

        EXPECT_TRUE(m_driver.done());
        EXPECT_THAT(Opcodes(m_server), testing::ElementsAre(73));
    }
}

TEST_F(RecoveryFlowTest, EndsBeforeTheServerOnARefusalOfTheUser)
{
    struct Case
    {
        const char* name;
        std::vector<ModalDialogDriver::Handler> answers;
        std::optional<QString> warning;
    };
    // The address is checked before anything is sent. A cancelled prompt or a No ends the flow
    // quietly, while an address without a top-level domain or with capitals shows the
    // invalid-address warning. In no case does a request reach the server.
    const Case cases[] = {
        { "e-mail prompt cancelled", { ModalDialogDriver::Reject() }, std::nullopt },
        { "address without a top-level domain", { ModalDialogDriver::TypeAndAccept("alice@example") },
            Linguist::tr("InvalidEmailAddressEntered") },
        { "address in capitals", { ModalDialogDriver::TypeAndAccept("Alice@Example.com") },
            Linguist::tr("InvalidEmailAddressEntered") },
        { "question answered No",
            { ModalDialogDriver::TypeAndAccept(ADDRESS), ModalDialogDriver::ClickMessageBoxButton(QMessageBox::No) },
            std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_seen.clear();
        LogonDialog dialog;
        for (const auto& answer : c.answers) {
            m_driver.expect(answer);
        }
        if (c.warning) {
            m_driver.expect(SeeAndClose(m_seen));
        }

        dialog.forgotUserName("#");

        EXPECT_TRUE(m_driver.done());
        EXPECT_EQ(m_server.requestCount(), 0U);
        if (c.warning) {
            ASSERT_EQ(m_seen.size(), 1U);
            EXPECT_EQ(m_seen[0].text, *c.warning);
        }
    }
}

TEST_F(RecoveryFlowTest, TheEmailPromptRefusesKeystrokesOutsideTheAddressPattern)
{
    LogonDialog dialog;
    QString typed;
    m_driver.expect([&typed](QWidget* widget) {
        auto* edit = widget->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // The prompt drops the blank and the capital E as they are typed, so 'al ice@Ex' ends up
        // as 'alice@x'.
        QTest::keyClicks(edit, "al ice@Ex");
        typed = edit->text();
        qobject_cast<QDialog*>(widget)->reject();
    });

    dialog.forgotPassword("#");

    EXPECT_EQ(typed, "alice@x");
}

TEST_F(RecoveryFlowTest, UsesTheStoredServerNameOnlyWhenTheFieldIsEmpty)
{
    LogonDialog dialog;
    dialog.findChild<QLineEdit*>("serverName")->clear();
    expectAddressAndYes();
    m_driver.expect(ModalDialogDriver::Reject()); // the code prompt: the server was reached

    dialog.forgotPassword("#");

    EXPECT_TRUE(m_driver.done());
    EXPECT_EQ(m_server.requestCount(), 1U);

    // With no stored name either, the flow warns of an invalid server name before the e-mail
    // prompt and sends no further request.
    NetworkSettings().setServerName("");
    LogonDialog unnamed;
    m_driver.expect(SeeAndClose(m_seen));

    unnamed.forgotPassword("#");

    EXPECT_TRUE(m_driver.done());
    ASSERT_EQ(m_seen.size(), 1U);
    EXPECT_EQ(m_seen[0].text, Linguist::tr("InvalidServerName"));
    EXPECT_EQ(m_server.requestCount(), 1U);
}

} // namespace
