/*
 * Tests the password-reset wizard's four pages against a fake logon server and the English
 * translations. Each test first logs a fake account on in the registry with its hashed name and
 * stored password. `reachReinitialize` authenticates through the wizard to the page where the new
 * password is typed. The tests then check the rule check boxes and the traffic-light logo as text
 * is typed, that warnings come in rule order, that the authenticate page works without the server,
 * and that the stored password changes only once the server accepts the new one.
 */
#include "product/client/wizard/resetpasswordwizard.h"

#include "library/core/lib/registry.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "product/client/wizard/resetpasswordauthenticatewizardpage.h"
#include "product/client/wizard/resetpasswordconfirmationwizardpage.h"
#include "product/client/wizard/resetpasswordreinitializewizardpage.h"
#include "resources/clientresources.h"
#include "schema/updateuserrequest3.pb.h"
#include "tests/support/fakelogon.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/temporarysettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QTextEdit>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

using testsupport::FakeAccount;
using testsupport::FakeLogon;
using testsupport::FakeRequest;
using testsupport::FakeServer;
using testsupport::ModalDialogDriver;

constexpr std::int32_t USER_ID = 7;
constexpr char USER_NAME[] = "ada";
constexpr char CURRENT_PASSWORD[] = "Current1!";
// The reinitialize page shows one of these three logos, depending on how many password rules the
// typed text meets.
constexpr char RED[] = ":icons/32x32/trafficlight_red.png";
constexpr char YELLOW[] = ":icons/32x32/trafficlight_yellow.png";
constexpr char GREEN[] = ":icons/32x32/trafficlight_green.png";

// Page ids in the order `pageIds` reports them.
enum Page
{
    Introduction = 0,
    Authenticate = 1,
    Reinitialize = 2,
    Confirmation = 3
};

// Hashes, then encodes the hash, producing the same stored form that the fake account and the
// registry hold.
std::string StoredForm(const std::string& password)
{
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    return cryptographer->encodePassword(cryptographer->hashPassword(password));
}

// Verifies a plain password against a stored form without needing that form to be reproduced.
bool StoredFormMatches(const std::string& password, const std::string& stored)
{
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    return cryptographer->decodePassword(cryptographer->hashPassword(password), stored);
}

class ResetPasswordWizardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Loads the compiled resources, which hold the icons and the translation file.
        resources::InitClientResources();
        // The English texts, so that the summary's length is filled in.
        ASSERT_TRUE(translator.load(":build/client_en.qm"));
        QApplication::installTranslator(&translator);
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        // The fake account is found by id. It holds the user name only as a hash and the password
        // only in stored form, as a real account would.
        FakeAccount account;
        account.id = USER_ID;
        account.userNameHash = CryptographerSingleton::instance()->hashUserName(USER_NAME);
        account.storedPassword = StoredForm(CURRENT_PASSWORD);
        logon.addAccount(account);
        logon.teach(server);
        // The registry holds the same id, name hash and stored password as the account, so
        // authentication can be checked locally and the update can be addressed to this user.
        brv::data::User user;
        user.set_user_id(USER_ID);
        RegistrySingleton::instance()->setUser(user);
        RegistrySingleton::instance()->setUserName(account.userNameHash);
        RegistrySingleton::instance()->setUserPassword(account.storedPassword);
    }

    void TearDown() override
    {
        RegistrySingleton::instance()->clear();
        QApplication::removeTranslator(&translator);
    }

    // Line edits in `findChildren` order: name then password on the authenticate page, new
    // password then confirmation on the reinitialize page.
    static QLineEdit* lineEdit(QWizardPage* page, int index) { return page->findChildren<QLineEdit*>().at(index); }
    // Copies the boxes in creation order: length, lower case, upper case, number, symbol.
    static std::vector<QCheckBox*> boxes(QWizardPage* page)
    {
        const QList<QCheckBox*> list = page->findChildren<QCheckBox*>();
        return { list.begin(), list.end() };
    }
    static bool showsLight(QWizardPage* page, const char* light)
    {
        // Compares the page's logo by image, so it tells apart which traffic-light icon is shown.
        return page->pixmap(QWizard::LogoPixmap).toImage() == QPixmap(light).toImage();
    }

    // Walks the shown wizard to the Reinitialize page with the right name and password.
    void reachReinitialize(ResetPasswordWizard& wizard, const char* password = CURRENT_PASSWORD)
    {
        // The wizard is shown so that layout, visibility and widget sizes are real for the tests
        // that measure them.
        wizard.show();
        wizard.restart();
        wizard.next();
        ASSERT_EQ(wizard.currentId(), Authenticate);
        lineEdit(wizard.currentPage(), 0)->setText(USER_NAME);
        lineEdit(wizard.currentPage(), 1)->setText(password);
        // Next runs the authenticate page's validation; the assertion stops the test if that
        // validation refused.
        wizard.next();
        ASSERT_EQ(wizard.currentId(), Reinitialize);
    }

    // Gives each test its own settings store, which vanishes with the fixture.
    testsupport::TemporarySettings settings;
    QTranslator translator;
    // Declared before the server, so that the server's thread has stopped before the handlers' state goes.
    FakeLogon logon;
    FakeServer server;
};

TEST_F(ResetPasswordWizardTest, ShowsEverySymbolOfTheRuleAsItStandsWithinThePage)
{
    ResetPasswordWizard wizard(nullptr);
    reachReinitialize(wizard);
    QWizardPage* page = wizard.currentPage();
    const std::vector<QCheckBox*> all = boxes(page);
    // Five boxes, one per rule; the symbol rule is the last.
    ASSERT_EQ(all.size(), 5U);
    QCheckBox* symbolBox = all[4];
    const QString rule = ResetPasswordReinitializeWizardPage::tr("PasswordSymbolRequirement");
    ASSERT_TRUE(rule.contains(QLatin1Char('&')));
    // No letter becomes a shortcut, and the ampersand itself is shown.
    EXPECT_TRUE(QKeySequence::mnemonic(symbolBox->text()).isEmpty());
    // Turning the doubled ampersands back into single ones gives the translated rule exactly.
    EXPECT_EQ(symbolBox->text().replace(QLatin1String("&&"), QLatin1String("&")), rule);
    for (const char* symbol : { "!", "&", "(", ";", "<", "@", "\\", "`", "{", "|", "}", "~" }) {
        EXPECT_TRUE(rule.contains(QLatin1String(symbol))) << symbol;
    }
    // At the wizard's smallest width the whole rule fits inside the page.
    wizard.resize(wizard.minimumSize());
    QApplication::processEvents(); // lays the page out at the new size
    ASSERT_TRUE(symbolBox->isVisible());
    EXPECT_LE(symbolBox->sizeHint().width(), symbolBox->width());
    EXPECT_LE(symbolBox->mapTo(page, QPoint(symbolBox->sizeHint().width(), 0)).x(), page->width());
}

TEST_F(ResetPasswordWizardTest, ShowsTheRulesTheNewPasswordMeetsWhileItIsTyped)
{
    using T = ResetPasswordReinitializeWizardPage;
    const QString lower = T::tr("PasswordLowercaseRequirement");
    const QString upper = T::tr("PasswordUppercaseRequirement");
    const QString number = T::tr("PasswordNumberRequirement");
    // A check box shows an ampersand only when it is doubled; the symbol rule lists one.
    const QString symbol = T::tr("PasswordSymbolRequirement").replace(QLatin1Char('&'), QLatin1String("&&"));
    const QString lowerOptional = T::tr("PasswordLowercaseRequirementOptional");
    const QString upperOptional = T::tr("PasswordUppercaseRequirementOptional");
    const QString numberOptional = T::tr("PasswordNumberRequirementOptional");
    const QString symbolOptional = T::tr("PasswordSymbolRequirementOptional");
    // Example: "abc123" is six characters of two classes, lower case and number, so it gets the
    // yellow logo and a disabled confirmation. "aB3de" has three classes but only five characters,
    // so it is red. Its symbol rule still reads optional, because three classes are already met.
    // "aB3def" meets both the length and three classes, so it is green.
    const struct
    {
        const char* name;
        QString text;
        std::array<bool, 5> checked; // length, lower, upper, number, symbol
        std::array<QString, 4> texts; // lower, upper, number, symbol
        const char* light;
        bool confirmationEnabled;
    } rows[] = {
        { "six characters of two classes", "abc123", { true, true, false, true, false },
            { lower, upper, number, symbol }, YELLOW, false },
        { "five characters of three classes", "aB3de", { false, true, true, true, false },
            { lower, upper, number, symbolOptional }, RED, false },
        { "three classes make the fourth optional", "aB3def", { true, true, true, true, false },
            { lower, upper, number, symbolOptional }, GREEN, true },
        { "four classes make all optional", "aB3de!", { true, true, true, true, true },
            { lowerOptional, upperOptional, numberOptional, symbolOptional }, GREEN, true },
        { "blank, quotation mark and apostrophe are no symbols", "ab C\"'d", { true, true, true, false, false },
            { lower, upper, number, symbol }, YELLOW, false },
        { "accented letters are no lower case", QString::fromUtf8("éèàABC1"), { true, false, true, true, false },
            { lower, upper, number, symbol }, YELLOW, false },
        { "every ASCII symbol counts", "abcdef`", { true, true, false, false, true }, { lower, upper, number, symbol },
            YELLOW, false },
    };
    ResetPasswordWizard wizard(nullptr);
    reachReinitialize(wizard);
    QWizardPage* page = wizard.currentPage();
    const std::vector<QCheckBox*> all = boxes(page);
    ASSERT_EQ(all.size(), 5U);
    // Before anything is typed, the logo is red and the confirmation field is disabled.
    EXPECT_TRUE(showsLight(page, RED));
    EXPECT_EQ(all[4]->text(), symbol);
    EXPECT_FALSE(lineEdit(page, 1)->isEnabled());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row first puts text in the confirmation field; only that field's enabled state is
        // checked afterwards.
        lineEdit(page, 1)->setText("kept?");
        lineEdit(page, 0)->setText(row.text);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(all[i]->isChecked(), row.checked[i]) << "box " << i;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(all[i + 1]->text(), row.texts[i]) << "box " << i + 1;
        }
        EXPECT_TRUE(showsLight(page, row.light));
        EXPECT_EQ(lineEdit(page, 1)->isEnabled(), row.confirmationEnabled);
    }

    // Clearing the field resets the boxes and the light but leaves their texts.
    lineEdit(page, 0)->setText("aB3de!");
    lineEdit(page, 1)->setText("aB3de!");
    lineEdit(page, 0)->clear();
    for (QCheckBox* box : all) {
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_EQ(all[4]->text(), symbolOptional);
    EXPECT_TRUE(lineEdit(page, 1)->text().isEmpty());
    EXPECT_FALSE(lineEdit(page, 1)->isEnabled());
    EXPECT_TRUE(showsLight(page, RED));
}

// The name is matched exactly as typed, so a trailing blank fails. A password that differs from
// the current one only in letter case is refused. No row reaches the server.
TEST_F(ResetPasswordWizardTest, AuthenticatesAgainstTheLoggedOnUserWithoutTheServer)
{
    const struct
    {
        const char* name;
        const char* userName;
        const char* password;
        const char* warning; // null: the page is valid
    } rows[] = {
        { "no user name", "", CURRENT_PASSWORD, "UserNameEmptyWarning" },
        { "no password", USER_NAME, "", "CurrentPasswordEmptyWarning" },
        { "trailing blank after the name", "ada ", CURRENT_PASSWORD, "InvalidUserNameWarning" },
        { "another user", "bob", CURRENT_PASSWORD, "InvalidUserNameWarning" },
        { "wrong password", USER_NAME, "current1!", "InvalidPasswordWarning" },
        { "right name and password", USER_NAME, CURRENT_PASSWORD, nullptr },
    };
    ResetPasswordWizard wizard(nullptr);
    auto* page = qobject_cast<ResetPasswordAuthenticateWizardPage*>(wizard.page(Authenticate));
    ASSERT_NE(page, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        lineEdit(page, 0)->setText(row.userName);
        lineEdit(page, 1)->setText(row.password);
        // A fresh driver for each row, so an expectation left unused in one row cannot answer a
        // box in the next.
        ModalDialogDriver driver;
        QString title;
        QString text;
        if (row.warning != nullptr) {
            // Only failing rows expect a message box; the driver copies the box's title and text
            // into the locals.
            driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
        }
        // Validation passes exactly when the row expects no warning.
        EXPECT_EQ(page->validatePage(), row.warning == nullptr);
        EXPECT_TRUE(driver.done());
        if (row.warning != nullptr) {
            EXPECT_EQ(title, ResetPasswordAuthenticateWizardPage::tr("ResetPasswordAuthenticateWizardPageTitle"));
            EXPECT_EQ(text, ResetPasswordAuthenticateWizardPage::tr(row.warning));
        }
    }
    // Authentication compares against the registry's hash and stored form, so no request is sent.
    EXPECT_EQ(server.requestCount(), 0U);
}

// Checks run in a fixed order, and only the first failing rule is reported. The order is: empty,
// length, optional classes, equal to the current password, empty confirmation, mismatch. So the
// current password is refused before its missing confirmation is noticed.
TEST_F(ResetPasswordWizardTest, RefusesANewPasswordThatBreaksARuleInTheirOrder)
{
    const struct
    {
        const char* name;
        QString password;
        QString confirmation;
        const char* warning;
    } rows[] = {
        { "empty", "", "", "EnterNewPasswordEmptyWarning" },
        { "too short", "aB3de", "", "NewPasswordFailsLengthRequirementWarning" },
        { "two classes", "abc123", "", "NewPasswordFailsOptionalRequirementsWarning" },
        { "the current one, not even confirmed", CURRENT_PASSWORD, "", "NewPasswordCannotEqualCurrentPasswordWarning" },
        { "not confirmed", "New-pass1", "", "ConfirmNewPasswordEmptyWarning" },
        { "confirmed differently", "New-pass1", "New-pass2", "NewPasswordNotConfirmedWarning" },
    };
    ResetPasswordWizard wizard(nullptr);
    auto* page = qobject_cast<ResetPasswordReinitializeWizardPage*>(wizard.page(Reinitialize));
    ASSERT_NE(page, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        lineEdit(page, 0)->setText(row.password);
        lineEdit(page, 1)->setText(row.confirmation);
        ModalDialogDriver driver;
        QString title;
        QString text;
        driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
        EXPECT_FALSE(page->validatePage());
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(title, ResetPasswordReinitializeWizardPage::tr("ResetPasswordReinitializeWizardPageTitle"));
        EXPECT_EQ(text, ResetPasswordReinitializeWizardPage::tr(row.warning));
    }
    EXPECT_EQ(server.requestCount(), 0U);
    // After every refusal, the registry still holds the original stored password.
    EXPECT_TRUE(StoredFormMatches(CURRENT_PASSWORD, RegistrySingleton::instance()->getUserPassword()));
}

TEST_F(ResetPasswordWizardTest, StoresTheNewPasswordOnTheServerAndForTheNextCheck)
{
    const QString newPassword = QString::fromUtf8("Pässwörd1"); // nine characters, eleven bytes
    ResetPasswordWizard wizard(nullptr);
    reachReinitialize(wizard);
    lineEdit(wizard.currentPage(), 0)->setText(newPassword);
    lineEdit(wizard.currentPage(), 1)->setText(newPassword);
    wizard.next();
    ASSERT_EQ(wizard.currentId(), Confirmation);

    // Leaving the commit page sends exactly one update-user request.
    ASSERT_EQ(server.requestCount(), 1U);
    const FakeRequest request = server.requests().front();
    EXPECT_EQ(request.header.majorOpcode, FakeLogon::UPDATE_USER);
    brv::data::UpdateUserRequest update;
    ASSERT_TRUE(update.ParseFromString(request.payload));
    EXPECT_EQ(update.user().user_id(), USER_ID);
    // Only the id and the new stored password are sent; no user name and no group to create.
    EXPECT_FALSE(update.user().has_user_name());
    EXPECT_TRUE(update.create_group_id().empty());
    const std::string sent = update.user().user_security_descriptor().password();
    EXPECT_TRUE(StoredFormMatches(newPassword.toStdString(), sent));
    // The server's account and the local registry end up with the same stored form that was sent.
    EXPECT_EQ(logon.account(USER_ID)->storedPassword, sent);
    EXPECT_EQ(RegistrySingleton::instance()->getUserPassword(), sent);

    // The summary counts characters and lists only the optional requirements the password meets.
    const QString summary = wizard.currentPage()->findChild<QTextEdit*>()->toPlainText();
    using C = ResetPasswordConfirmationWizardPage;
    // The length is counted in characters, so the two umlauts count once each and the summary says
    // 9.
    EXPECT_THAT(summary.toStdString(), testing::HasSubstr(C::tr("PasswordHasThisLength").arg(9).toStdString()));
    EXPECT_TRUE(summary.contains(C::tr("PasswordLowercaseRequirement")));
    EXPECT_TRUE(summary.contains(C::tr("PasswordUppercaseRequirement")));
    EXPECT_TRUE(summary.contains(C::tr("PasswordNumberRequirement")));
    EXPECT_FALSE(summary.contains(C::tr("PasswordSymbolRequirement")));
    // Once the commit page has been passed, Back is not usable.
    EXPECT_FALSE(wizard.button(QWizard::BackButton)->isEnabled() && wizard.button(QWizard::BackButton)->isVisible());
    // Cancel is hidden on the last page, as the wizard's options ask.
    EXPECT_FALSE(wizard.button(QWizard::CancelButton)->isVisible());

    // Run again, the wizard knows only the new password.
    ResetPasswordWizard again(nullptr);
    auto* authenticate = qobject_cast<ResetPasswordAuthenticateWizardPage*>(again.page(Authenticate));
    lineEdit(authenticate, 0)->setText(USER_NAME);
    lineEdit(authenticate, 1)->setText(newPassword);
    EXPECT_TRUE(authenticate->validatePage());
}

TEST_F(ResetPasswordWizardTest, StaysOnTheCommitPageWithTheOldPasswordUntilTheServerTakesTheNewOne)
{
    const std::string before = RegistrySingleton::instance()->getUserPassword();
    ResetPasswordWizard wizard(nullptr);
    reachReinitialize(wizard);
    lineEdit(wizard.currentPage(), 0)->setText("New-pass1");
    lineEdit(wizard.currentPage(), 1)->setText("New-pass1");

    // The server closes the connection before answering, so the update fails without a reply.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    wizard.next(); // no message box: the driver-less test would hang on one
    // The wizard stays on the commit page and the registry keeps the old password.
    EXPECT_EQ(wizard.currentId(), Reinitialize);
    EXPECT_EQ(RegistrySingleton::instance()->getUserPassword(), before);

    server.setFault({});
    // The fake logon refuses an update for an id that has no account, so the wizard again stays
    // put.
    RegistrySingleton::instance()->getUser().set_user_id(USER_ID + 1); // an unknown user: refused
    wizard.next();
    EXPECT_EQ(wizard.currentId(), Reinitialize);
    EXPECT_EQ(RegistrySingleton::instance()->getUserPassword(), before);

    RegistrySingleton::instance()->getUser().set_user_id(USER_ID);
    // With the right id restored, the update goes through.
    wizard.next();
    EXPECT_EQ(wizard.currentId(), Confirmation);
    // Three requests, one for each of the three attempts.
    EXPECT_EQ(server.requestCount(), 3U);
    EXPECT_TRUE(StoredFormMatches("New-pass1", RegistrySingleton::instance()->getUserPassword()));
}

TEST_F(ResetPasswordWizardTest, EveryPageHasItsEnglishTitleSubtitleAndLogo)
{
    const struct
    {
        Page id;
        const char* title;
        const char* subTitle;
        const char* logo;
    } rows[] = {
        { Introduction, "Introduction", "This wizard will allow you to reset your password.",
            ":icons/32x32/password_field.png" },
        { Authenticate, "Reset Password Authentication",
            "Please enter your user name and current password in order to be authenticated.",
            ":icons/32x32/password_field.png" },
        { Reinitialize, "Reset Password Settings", "Please enter and confirm your new password.", RED },
        { Confirmation, "Reset Password Confirmation", "You have successfully reset your password.",
            ":icons/32x32/signal_flag_checkered.png" },
    };
    ResetPasswordWizard wizard(nullptr);
    EXPECT_EQ(wizard.windowTitle(), "Reset Password Wizard");
    // The options equal this single flag, so no other wizard option is set.
    EXPECT_EQ(wizard.options(), QWizard::NoCancelButtonOnLastPage);
    EXPECT_EQ(wizard.pageIds(), QList<int>({ Introduction, Authenticate, Reinitialize, Confirmation }));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        QWizardPage* page = wizard.page(row.id);
        EXPECT_EQ(page->title(), row.title);
        EXPECT_EQ(page->subTitle(), row.subTitle);
        EXPECT_TRUE(showsLight(page, row.logo));
    }
    // Reinitialize is the commit page, which is why Back is disabled after it.
    EXPECT_TRUE(wizard.page(Reinitialize)->isCommitPage());
    EXPECT_TRUE(wizard.page(Confirmation)->isFinalPage());
    QStringList texts;
    for (const QCheckBox* box : boxes(wizard.page(Reinitialize))) {
        texts << box->text();
    }
    EXPECT_EQ(texts.front(), "The new password must have a length of at least 6 characters");
    // The ampersand appears doubled in the symbol list, as a check box needs it to be shown.
    EXPECT_EQ(texts.back(),
        "The new password must contain at least 1 of these symbols:\n"
        "!  #  $  %  &&  (  )  *  +  ,  -  .  /  :  ;\n"
        "<  =  >  ?  @  [  \\  ]  ^  _  `  {  |  }  ~");
}

} // namespace
