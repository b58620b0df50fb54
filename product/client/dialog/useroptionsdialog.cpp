/*
 * Shows the logged-on user's notification, email address and multi-factor settings as the server
 * holds them, and runs two flows that the server must confirm. Both flows first ask the server for
 * an authorization code and have the user confirm it through mailedcode::Confirm; nothing changes
 * when either step fails. The email flow then sends the reset and at once updates the user record
 * kept by RegistrySingleton, while the multi-factor flow only changes the check box and rewires
 * its button. The caller reads the check boxes back through the getters after Save.
 */
#include "product/client/dialog/useroptionsdialog.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/utils.h"
#include "library/core/proxy/userproxy.h"
#include "library/core/proxy/userserver.h"
#include "library/gui/dialog/confirmtextvaluedialog.h"
#include "library/gui/dialog/mailedcode.h"
#include "library/gui/linguist.h"
#include "library/network/messagedispatcher.h"
#include "schema/resetuseremailaddressreply3.pb.h"
#include "schema/resetuseremailaddressrequest3.pb.h"
#include "schema/verifydisablemultifactorauthenticationreply3.pb.h"
#include "schema/verifydisablemultifactorauthenticationrequest3.pb.h"
#include "schema/verifyenablemultifactorauthenticationreply3.pb.h"
#include "schema/verifyenablemultifactorauthenticationrequest3.pb.h"
#include "schema/verifyuseremailaddressresetreply3.pb.h"
#include "schema/verifyuseremailaddressresetrequest3.pb.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <functional>

namespace {

// Major opcodes of the server requests; every request here is sent with the same minor opcode.
constexpr int VERIFY_USER_EMAIL_ADDRESS_RESET_OPCODE = 74;
constexpr int RESET_USER_EMAIL_ADDRESS_OPCODE = 36;
constexpr int VERIFY_ENABLE_MULTI_FACTOR_OPCODE = 71;
constexpr int VERIFY_DISABLE_MULTI_FACTOR_OPCODE = 70;
constexpr int DIRECT_MINOR_OPCODE = 1;

constexpr int EMAIL_ADDRESS_DIALOG_MINIMUM_WIDTH = 480;
// The SQLSTATE of a unique-constraint violation: the address belongs to another user.
constexpr const char* UNIQUE_VIOLATION_SQLSTATE = "23505";

constexpr const char* ENABLED_STYLE_SHEET = "QCheckBox { color: green; }";
constexpr const char* DISABLED_STYLE_SHEET = "QCheckBox { color: red; }";

// Property n is bit n of the mask: property 2 tests 1U << 2, which is 4. A record without the
// property field reads as having none set.
bool HasProperty(const brv::data::User& user, UserProxy::Property property)
{
    return user.has_user_properties() && (user.user_properties() & (1U << property)) != 0;
}

// Sends one verify request that carries only the user record and returns the code of its reply; empty when the
// exchange fails, the reply does not parse or holds no code.
template <typename Request, typename Reply>
std::string RequestAuthcode(int majorOpcode, const std::function<std::string(const Reply&)>& authcodeOf)
{
    // The request carries the whole user record from the registry, as the server's verify step
    // receives it.
    Request request;
    *request.mutable_user() = RegistrySingleton::instance()->getUser();
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return {};
    }
    MessageDispatcher dispatcher(majorOpcode, DIRECT_MINOR_OPCODE, bytes);
    Reply reply;
    // A failed exchange and an unparsable reply both give an empty string, which callers treat as
    // a stop.
    if (!dispatcher.dispatch() || !reply.ParseFromString(dispatcher.getReply())) {
        return {};
    }
    return authcodeOf(reply);
}

} // namespace

// The values that tell the enable and the disable flows apart.
struct UserOptionsDialog::MultiFactorFlow
{
    // Text fields are translation keys, translated only where they are shown; requestAuthcode
    // gives an empty string on failure; newState is the state the dialog shows once the flow
    // succeeds.
    const char* windowTitle;
    const char* confirmationText;
    std::function<std::string()> requestAuthcode;
    const char* inputTitle;
    const char* inputLabel;
    const char* invalidWarning;
    bool newState;
};

// The widgets are built in the initializer list because initializeWidgets and getLayout both use
// them; the layout then reparents them into group boxes.
UserOptionsDialog::UserOptionsDialog(QWidget* parent)
    : QDialog(parent)
    , m_documentSharedCheckBox(new QCheckBox(tr("DocumentSharedNotifications"), this))
    , m_messageReceivedCheckBox(new QCheckBox(tr("MessageReceivedNotifications"), this))
    , m_multiFactorCheckBox(new QCheckBox(this))
    , m_emailAddressLineEdit(new QLineEdit(this))
    , m_setEmailAddressButton(new QPushButton(tr("SetUserEmailAddress"), this))
    , m_multiFactorButton(new QPushButton(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this))
{
    initializeWidgets();
    setLayout(getLayout());
    setWindowTitle(tr("UserOptions"));
    setMinimumWidth(MINIMUM_WIDTH);
}

UserOptionsDialog::~UserOptionsDialog() = default;

bool UserOptionsDialog::isDocumentSharedNotificationEnabled() const
{
    return m_documentSharedCheckBox->isChecked();
}

bool UserOptionsDialog::isMessageReceivedNotificationEnabled() const
{
    return m_messageReceivedCheckBox->isChecked();
}

bool UserOptionsDialog::isMultiFactorAuthenticationEnabled() const
{
    return m_multiFactorCheckBox->isChecked();
}

void UserOptionsDialog::initializeWidgets()
{
    brv::data::User& user = RegistrySingleton::instance()->getUser();
    // The reload fills the registry's user record in place. When it fails, the fields keep their
    // defaults (an empty address, unchecked boxes) and the multi-factor button gets no text.
    m_userLoaded = UserServer(user).reload();
    if (m_userLoaded) {
        m_emailAddressLineEdit->setText(QString::fromStdString(user.user_email_address()));
        m_documentSharedCheckBox->setChecked(HasProperty(user, UserProxy::PropertyDocumentSharedNotification));
        m_messageReceivedCheckBox->setChecked(HasProperty(user, UserProxy::PropertyMessageReceivedNotification));
        showMultiFactorState(HasProperty(user, UserProxy::PropertyMultiFactorAuthentication));
    }
    // The address changes only through the reset flow, and the check box only shows the state, so
    // the user cannot toggle it directly.
    m_emailAddressLineEdit->setReadOnly(true);
    m_multiFactorCheckBox->setEnabled(false);
    connect(m_setEmailAddressButton, &QPushButton::clicked, this, &UserOptionsDialog::setUserEmailAddress);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &UserOptionsDialog::accepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &UserOptionsDialog::rejected);
    // The button runs the flow of the state the server holds now; when the server cannot say, it does nothing
    // rather than offer a flow that may be the wrong one.
    if (m_userLoaded) {
        connect(m_multiFactorButton, &QPushButton::clicked, this,
            HasProperty(user, UserProxy::PropertyMultiFactorAuthentication)
                ? &UserOptionsDialog::disableMultiFactorAuthentication
                : &UserOptionsDialog::enableMultiFactorAuthentication);
    }
}

bool UserOptionsDialog::isUserLoaded() const
{
    return m_userLoaded;
}

QLayout* UserOptionsDialog::getLayout()
{
    auto* notificationsGroupBox = new QGroupBox(tr("NotificationsGroupBoxTitle"), this);
    auto* notificationsLayout = new QVBoxLayout(notificationsGroupBox);
    notificationsLayout->addWidget(m_documentSharedCheckBox);
    notificationsLayout->addWidget(m_messageReceivedCheckBox);

    auto* emailAddressGroupBox = new QGroupBox(tr("UserEmailAddressGroupBoxTitle"), this);
    auto* emailAddressLayout = new QHBoxLayout(emailAddressGroupBox);
    emailAddressLayout->addWidget(m_emailAddressLineEdit);
    emailAddressLayout->addWidget(m_setEmailAddressButton);

    auto* multiFactorGroupBox = new QGroupBox(tr("MultiFactorAuthenticationGroupBoxTitle"), this);
    auto* multiFactorLayout = new QHBoxLayout(multiFactorGroupBox);
    multiFactorLayout->addWidget(m_multiFactorCheckBox);
    multiFactorLayout->addWidget(m_multiFactorButton);

    auto* gridLayout = new QGridLayout;
    gridLayout->addWidget(notificationsGroupBox, 0, 0);
    gridLayout->addWidget(emailAddressGroupBox, 1, 0);
    gridLayout->addWidget(multiFactorGroupBox, 2, 0);

    auto* layout = new QVBoxLayout;
    layout->addLayout(gridLayout);
    layout->addWidget(m_buttonBox);
    return layout;
}

// The button text always names the opposite action: an enabled state offers disabling, a disabled
// one enabling.
void UserOptionsDialog::showMultiFactorState(bool enabled)
{
    m_multiFactorCheckBox->setChecked(enabled);
    if (enabled) {
        m_multiFactorCheckBox->setText(tr("MultiFactorAuthenticationIsEnabledForYourAccount"));
        m_multiFactorCheckBox->setStyleSheet(QString::fromLatin1(ENABLED_STYLE_SHEET));
        m_multiFactorButton->setText(tr("DisableMultiFactorAuthenticationForYourAccount"));
    } else {
        m_multiFactorCheckBox->setText(tr("MultiFactorAuthenticationIsDisabledForYourAccount"));
        m_multiFactorCheckBox->setStyleSheet(QString::fromLatin1(DISABLED_STYLE_SHEET));
        m_multiFactorButton->setText(tr("EnableMultiFactorAuthenticationForYourAccount"));
    }
}

bool UserOptionsDialog::confirmAuthcode(
    const std::string& authcode, const char* title, const char* label, const char* invalid)
{
    // The keys are translated here, so callers pass them as plain strings.
    return mailedcode::Confirm(this, authcode, tr(title), tr(label), tr(invalid));
}

void UserOptionsDialog::setUserEmailAddress()
{
    std::string address;
    {
        ConfirmTextValueDialog dialog(this, tr("NewUserEmailAddressDialogWindowTitle"), tr("EnterNewUserEmailAddress"),
            tr("ConfirmNewUserEmailAddress"), QLineEdit::Normal);
        dialog.setMinimumWidth(EMAIL_ADDRESS_DIALOG_MINIMUM_WIDTH);
        dialog.setWindowIcon(QIcon(":icons/32x32/mail.png"));
        dialog.setValidator(new QRegularExpressionValidator(utils::EmailAddressExpression(), &dialog));
        if (dialog.exec() == QDialog::Accepted) {
            // Trimmed, so a cancelled dialog and an entry of blanks both leave the address empty
            // and end the flow below.
            address = dialog.getTextValue().trimmed().toStdString();
        }
    }
    if (address.empty()) {
        return;
    }

    brv::data::User& user = RegistrySingleton::instance()->getUser();
    // The id is taken before any request, and the final reset names the user by id only.
    const int userId = registry::LoggedOnUserId();

    std::string authcode;
    {
        brv::data::VerifyUserEmailAddressResetRequest request;
        *request.mutable_user() = user;
        request.set_user_email_address(address);
        std::string bytes;
        if (request.SerializeToString(&bytes)) {
            MessageDispatcher dispatcher(VERIFY_USER_EMAIL_ADDRESS_RESET_OPCODE, DIRECT_MINOR_OPCODE, bytes);
            brv::data::VerifyUserEmailAddressResetReply reply;
            if (dispatcher.dispatch() && reply.ParseFromString(dispatcher.getReply())) {
                authcode = reply.user_email_address_reset_authcode();
            }
        }
    }
    // An empty code means the request could not be built, sent or parsed; no code dialog opens
    // then.
    if (authcode.empty()
        || !confirmAuthcode(authcode, "UserEmailAddressResetAuthorizationCodeDialogTitle",
            "UserEmailAddressResetAuthorizationCodeDialogLabel", "InvalidUserEmailAddressResetAuthorizationCode")) {
        return;
    }

    brv::data::ResetUserEmailAddressRequest request;
    request.set_user_id(userId);
    request.set_user_email_address(address);
    // The reset sends back the code the server issued together with the same address, so the
    // server can match them.
    request.set_user_email_address_reset_authcode(authcode);
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    MessageDispatcher dispatcher(RESET_USER_EMAIL_ADDRESS_OPCODE, DIRECT_MINOR_OPCODE, bytes);
    brv::data::ResetUserEmailAddressReply reply;
    const bool answered = dispatcher.dispatch() && reply.ParseFromString(dispatcher.getReply());
    // Only a parsed reply can show this state; the specific warning replaces the general one
    // below.
    if (answered && reply.sql_diag_rec().sqls() == UNIQUE_VIOLATION_SQLSTATE) {
        QMessageBox::warning(this, Linguist::tr("Warning"), tr("SetUserEmailAddressErrUniqueViolation"),
            QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // Only an exchange that succeeded, whose reply refuses nothing, changed the address on the server.
    const bool refused = reply.has_sql_diag_rec() && reply.sql_diag_rec().sqlc() != 0;
    if (!answered || !dispatcher.noEr() || refused) {
        QMessageBox::warning(this, Linguist::tr("Warning"), tr("UserEmailAddressHasNotBeenSet"), QMessageBox::Ok,
            QMessageBox::NoButton);
        return;
    }
    // The server has stored the address; the registry's record follows at once, whatever the dialog's outcome.
    RegistrySingleton::instance()->getUser().set_user_email_address(address);
    // The line edit shows the registry's record rather than the local string, so both read the
    // same.
    m_emailAddressLineEdit->setText(
        QString::fromStdString(RegistrySingleton::instance()->getUser().user_email_address()));
}

void UserOptionsDialog::enableMultiFactorAuthentication()
{
    // Enabling asks the enable opcode for its code, and success shows the state as enabled.
    runMultiFactorFlow({ "EnableMultiFactorAuthenticationTitle", "ConfirmEnableMultiFactorAuthenticationText",
        [] {
            return RequestAuthcode<brv::data::VerifyEnableMultiFactorAuthenticationRequest,
                brv::data::VerifyEnableMultiFactorAuthenticationReply>(VERIFY_ENABLE_MULTI_FACTOR_OPCODE,
                [](const brv::data::VerifyEnableMultiFactorAuthenticationReply& reply) {
                    return reply.enable_multi_factor_authentication_authcode();
                });
        },
        "EnableMultiFactorAuthenticationAuthorizationCodeDialogTitle",
        "EnableMultiFactorAuthenticationAuthorizationCodeDialogLabel",
        "InvalidEnableMultiFactorAuthenticationAuthorizationCode", true });
}

void UserOptionsDialog::disableMultiFactorAuthentication()
{
    // The mirror of the enable flow with the disable opcode and keys, ending in the disabled
    // state.
    runMultiFactorFlow({ "DisableMultiFactorAuthenticationTitle", "ConfirmDisableMultiFactorAuthenticationText",
        [] {
            return RequestAuthcode<brv::data::VerifyDisableMultiFactorAuthenticationRequest,
                brv::data::VerifyDisableMultiFactorAuthenticationReply>(VERIFY_DISABLE_MULTI_FACTOR_OPCODE,
                [](const brv::data::VerifyDisableMultiFactorAuthenticationReply& reply) {
                    return reply.disable_multi_factor_authentication_authcode();
                });
        },
        "DisableMultiFactorAuthenticationAuthorizationCodeDialogTitle",
        "DisableMultiFactorAuthenticationAuthorizationCodeDialogLabel",
        "InvalidDisableMultiFactorAuthenticationAuthorizationCode", false });
}

void UserOptionsDialog::runMultiFactorFlow(const MultiFactorFlow& flow)
{
    {
        QMessageBox box(this);
        box.setWindowTitle(tr(flow.windowTitle));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // Cancel is the default, so pressing Enter declines the change.
        box.setDefaultButton(QMessageBox::Cancel);
        QPushButton* okButton = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
        // The text is added only when the message box lays itself out in a grid and has an OK
        // button; otherwise the box opens without the text and OK keeps its standard caption.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid != nullptr && okButton != nullptr) {
            auto* label = new QLabel(tr(flow.confirmationText), &box);
            // The translated confirmation text is shown as rich text, so markup in it renders.
            label->setTextFormat(Qt::RichText);
            grid->addWidget(label, 1, 0);
            okButton->setText(Linguist::tr("Proceed"));
        }
        // exec returns the pressed standard button, so anything but OK, closing the window
        // included, ends the flow.
        if (box.exec() != QMessageBox::Ok) {
            return;
        }
    }
    const std::string authcode = flow.requestAuthcode();
    if (authcode.empty() || !confirmAuthcode(authcode, flow.inputTitle, flow.inputLabel, flow.invalidWarning)) {
        return;
    }
    // Only the look changes here: the caller's save carries the new state to the server.
    showMultiFactorState(flow.newState);
    // Every clicked connection to this dialog is cut first; without that the old flow would also
    // run on the next click. The new connection runs the reverse flow, so enabling then clicking
    // again offers disabling.
    disconnect(m_multiFactorButton, &QPushButton::clicked, this, nullptr);
    connect(m_multiFactorButton, &QPushButton::clicked, this,
        flow.newState ? &UserOptionsDialog::disableMultiFactorAuthentication
                      : &UserOptionsDialog::enableMultiFactorAuthentication);
}

void UserOptionsDialog::accepted()
{
    // The button box's Save ends exec with Accepted, which is when the caller reads the settings.
    accept();
}

void UserOptionsDialog::rejected()
{
    reject();
}
