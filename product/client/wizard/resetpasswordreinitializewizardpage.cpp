/*
 * Implements the page that sets the new password and sends it. As the user types,
 * newPasswordTextChanged ticks read-only check boxes for the length and the four character classes
 * and relabels the classes as required or optional. It enables the confirmation field only once
 * the password qualifies and shows a red, yellow or green logo. validatePage repeats the rules on
 * the final text and rejects the current password and a mismatched confirmation. updatePassword
 * then sends the encoded password to the server and stores it in the registry only on success.
 */
#include "product/client/wizard/resetpasswordreinitializewizardpage.h"

#include "library/core/lib/registry.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "schema/updateuserrequest3.pb.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <array>
#include <exception>
#include <string_view>

namespace {

constexpr int UPDATE_USER_OPCODE = 69;
constexpr int DIRECT_MINOR_OPCODE = 1;

constexpr const char* RED_LIGHT = ":icons/32x32/trafficlight_red.png";
constexpr const char* YELLOW_LIGHT = ":icons/32x32/trafficlight_yellow.png";
constexpr const char* GREEN_LIGHT = ":icons/32x32/trafficlight_green.png";

// The character classes count in ASCII only: an accented letter is neither lower nor upper case here.
bool PasswordLowercaseRequirement(const QString& text)
{
    // The expression is static, so the pattern is compiled once and reused on every keystroke.
    static const QRegularExpression expression("[a-z]");
    return text.contains(expression);
}

bool PasswordUppercaseRequirement(const QString& text)
{
    static const QRegularExpression expression("[A-Z]");
    return text.contains(expression);
}

bool PasswordNumberRequirement(const QString& text)
{
    static const QRegularExpression expression("[0-9]");
    return text.contains(expression);
}

// The blank, the quotation mark and the apostrophe are no symbols.
bool PasswordSymbolRequirement(const QString& text)
{
    static constexpr std::string_view symbols = "!#$%&()*+,-./:;<=>?@[\\]^_`{|}~";
    for (const QChar c : text) {
        // Only ASCII code units are looked up: casting U+0121 to char would give 0x21, "!", and
        // count a character that is not in the list.
        if (c.unicode() < 0x80 && symbols.find(static_cast<char>(c.unicode())) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// A check box reads an ampersand as the mark of its shortcut; the rules list "&" among the symbols, so each one is
// doubled to be shown as it stands.
void ShowRequirement(QCheckBox* box, const QString& text)
{
    box->setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

} // namespace

ResetPasswordReinitializeWizardPage::ResetPasswordReinitializeWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_lengthCheckBox(new QCheckBox(tr("PasswordLengthRequirement"), this))
    , m_lowercaseCheckBox(new QCheckBox(tr("PasswordLowercaseRequirement"), this))
    , m_uppercaseCheckBox(new QCheckBox(tr("PasswordUppercaseRequirement"), this))
    , m_numberCheckBox(new QCheckBox(tr("PasswordNumberRequirement"), this))
    , m_symbolCheckBox(new QCheckBox(this))
    , m_newPasswordLineEdit(new QLineEdit(this))
    , m_confirmationLineEdit(new QLineEdit(this))
{
    setTitle(tr("ResetPasswordReinitializeWizardPageTitle"));
    setSubTitle(tr("ResetPasswordReinitializeWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(RED_LIGHT));
    // This is a commit page: once Next succeeds here, the password has been sent, and the wizard
    // gives no way back to the page.
    setCommitPage(true);
    // The symbol box gets its text through ShowRequirement rather than its constructor, so that
    // its ampersand is escaped.
    ShowRequirement(m_symbolCheckBox, tr("PasswordSymbolRequirement"));

    auto* requirementsGroupBox = new QGroupBox(tr("PasswordRequirements"), this);
    auto* requirementsLayout = new QVBoxLayout(requirementsGroupBox);
    for (QCheckBox* box :
        { m_lengthCheckBox, m_lowercaseCheckBox, m_uppercaseCheckBox, m_numberCheckBox, m_symbolCheckBox }) {
        box->setEnabled(false); // they only show how the password fares
        requirementsLayout->addWidget(box);
    }
    auto* separator = new QFrame(this);
    separator->setFrameStyle(QFrame::HLine | QFrame::Raised);
    separator->setMinimumHeight(SEPARATOR_MINIMUM_HEIGHT);

    m_newPasswordLineEdit->setEchoMode(QLineEdit::Password);
    m_confirmationLineEdit->setEchoMode(QLineEdit::Password);
    // The confirmation stays disabled until newPasswordTextChanged finds that the password meets
    // both the length and the class count.
    m_confirmationLineEdit->setEnabled(false);
    auto* formLayout = new QFormLayout;
    formLayout->addRow(tr("EnterNewPassword"), m_newPasswordLineEdit);
    formLayout->addRow(tr("ConfirmNewPassword"), m_confirmationLineEdit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(requirementsGroupBox);
    layout->addWidget(separator);
    layout->addLayout(formLayout);

    // The class boxes are fields so the confirmation page can list the classes met; the length box
    // is not, because that page shows the length itself.
    registerField("passwordLowercaseRequirement", m_lowercaseCheckBox);
    registerField("passwordUppercaseRequirement", m_uppercaseCheckBox);
    registerField("passwordNumberRequirement", m_numberCheckBox);
    registerField("passwordSymbolRequirement", m_symbolCheckBox);
    registerField("enterNewPassword", m_newPasswordLineEdit);
    registerField("confirmNewPassword", m_confirmationLineEdit);
    // The checks rerun on every edit, including the clear() in initializePage, which takes the
    // empty-text branch.
    connect(m_newPasswordLineEdit, &QLineEdit::textChanged, this,
        &ResetPasswordReinitializeWizardPage::newPasswordTextChanged);
}

ResetPasswordReinitializeWizardPage::~ResetPasswordReinitializeWizardPage() = default;

void ResetPasswordReinitializeWizardPage::initializePage()
{
    // The boxes are also reset directly, because clear() signals a change only when the field held
    // text.
    for (QCheckBox* box :
        { m_lengthCheckBox, m_lowercaseCheckBox, m_uppercaseCheckBox, m_numberCheckBox, m_symbolCheckBox }) {
        box->setChecked(false);
    }
    m_newPasswordLineEdit->clear();
    disableConfirmation();
    setPixmap(QWizard::LogoPixmap, QPixmap(RED_LIGHT));
}

void ResetPasswordReinitializeWizardPage::disableConfirmation()
{
    m_confirmationLineEdit->clear();
    m_confirmationLineEdit->setEnabled(false);
}

void ResetPasswordReinitializeWizardPage::newPasswordTextChanged(const QString& text)
{
    if (text.isEmpty()) {
        for (QCheckBox* box :
            { m_lengthCheckBox, m_lowercaseCheckBox, m_uppercaseCheckBox, m_numberCheckBox, m_symbolCheckBox }) {
            box->setChecked(false);
        }
        disableConfirmation();
        setPixmap(QWizard::LogoPixmap, QPixmap(RED_LIGHT));
        return;
    }
    const struct
    {
        QCheckBox* box;
        bool holds;
        const char* requirement;
        const char* optional;
    } classes[] = {
        { m_lowercaseCheckBox, PasswordLowercaseRequirement(text), "PasswordLowercaseRequirement",
            "PasswordLowercaseRequirementOptional" },
        { m_uppercaseCheckBox, PasswordUppercaseRequirement(text), "PasswordUppercaseRequirement",
            "PasswordUppercaseRequirementOptional" },
        { m_numberCheckBox, PasswordNumberRequirement(text), "PasswordNumberRequirement",
            "PasswordNumberRequirementOptional" },
        { m_symbolCheckBox, PasswordSymbolRequirement(text), "PasswordSymbolRequirement",
            "PasswordSymbolRequirementOptional" },
    };
    const bool longEnough = text.length() >= MINIMUM_LENGTH;
    m_lengthCheckBox->setChecked(longEnough);
    int holding = 0;
    for (const auto& item : classes) {
        item.box->setChecked(item.holds);
        holding += item.holds ? 1 : 0;
    }
    // Below three classes each one is still required; at three the missing one is optional; at four all are.
    for (const auto& item : classes) {
        // With all four classes, every box shows its optional text; with exactly MINIMUM_CLASSES,
        // only the missing classes do; below that, all boxes show the required text. For example,
        // "Abc1" holds three classes and misses only the symbol.
        const bool optional = holding == 4 || (holding == MINIMUM_CLASSES && !item.holds);
        ShowRequirement(item.box, tr(optional ? item.optional : item.requirement));
    }
    // Green needs both rules; meeting only the length gives yellow, and a password that is too
    // short gives red whatever its classes. Failing either rule also clears the confirmation, so
    // one typed for an earlier password is dropped.
    if (longEnough && holding >= MINIMUM_CLASSES) {
        m_confirmationLineEdit->setEnabled(true);
        setPixmap(QWizard::LogoPixmap, QPixmap(GREEN_LIGHT));
    } else {
        disableConfirmation();
        setPixmap(QWizard::LogoPixmap, QPixmap(longEnough ? YELLOW_LIGHT : RED_LIGHT));
    }
}

bool ResetPasswordReinitializeWizardPage::validatePage()
{
    // The rules are checked again on the text itself, with the checks that need the registry and
    // the server coming last; the first failure shows a warning and keeps the page.
    const QString password = m_newPasswordLineEdit->text();
    if (password.isEmpty()) {
        return warn("EnterNewPasswordEmptyWarning");
    }
    if (password.length() < MINIMUM_LENGTH) {
        return warn("NewPasswordFailsLengthRequirementWarning");
    }
    const int holding = int(PasswordLowercaseRequirement(password)) + int(PasswordUppercaseRequirement(password))
        + int(PasswordNumberRequirement(password)) + int(PasswordSymbolRequirement(password));
    if (holding < MINIMUM_CLASSES) {
        return warn("NewPasswordFailsOptionalRequirementsWarning");
    }
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    const std::string passwordHash = cryptographer->hashPassword(password.toStdString());
    // A new password whose hash matches the stored one is the current password and is refused.
    if (cryptographer->decodePassword(passwordHash, RegistrySingleton::instance()->getUserPassword())) {
        return warn("NewPasswordCannotEqualCurrentPasswordWarning");
    }
    // The confirmation is checked only after the password passes, since its field is enabled only
    // for a qualifying password.
    const QString confirmation = m_confirmationLineEdit->text();
    if (confirmation.isEmpty()) {
        return warn("ConfirmNewPasswordEmptyWarning");
    }
    if (confirmation != password) {
        return warn("NewPasswordNotConfirmedWarning");
    }
    // The wizard moves on only if sending the password succeeds.
    return updatePassword(password);
}

bool ResetPasswordReinitializeWizardPage::updatePassword(const QString& password)
{
    std::string encodedPassword;
    try {
        const Cryptographer* cryptographer = CryptographerSingleton::instance();
        encodedPassword = cryptographer->encodePassword(cryptographer->hashPassword(password.toStdString()));
    } catch (const std::exception&) {
        // No hash or no random salt: nothing can be sent, and the page stays as it is.
        return false;
    }
    Registry* registry = RegistrySingleton::instance();
    brv::data::UpdateUserRequest request;
    // The request carries only the logged-on user's id and the new encoded password.
    request.mutable_user()->set_user_id(registry::LoggedOnUserId());
    request.mutable_user()->mutable_user_security_descriptor()->set_password(encodedPassword);
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return false;
    }
    MessageDispatcher dispatcher(UPDATE_USER_OPCODE, DIRECT_MINOR_OPCODE, bytes);
    // Both the dispatch and the server's reply must succeed; otherwise the page stays and the
    // registry keeps the old password.
    if (!dispatcher.dispatch() || !dispatcher.noEr()) {
        return false;
    }
    // The registry is updated only after the server accepts the request, so it never holds a
    // password the server refused.
    registry->setUserPassword(encodedPassword);
    return true;
}

bool ResetPasswordReinitializeWizardPage::warn(const char* text)
{
    // Works like the authentication page's helper, but the warning is titled with this page's
    // name.
    QMessageBox::warning(
        this, tr("ResetPasswordReinitializeWizardPageTitle"), tr(text), QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}
