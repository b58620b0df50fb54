/*
 * Runs the logon form and, from its two links, the recovery of a forgotten user name or password.
 * The form adds user fields, a show-password box and an options box to the server fields of
 * NetworkDialog; the options box hides or shows the server rows. Each recovery runs the same
 * steps: beginRecovery settles the server and asks for the e-mail address, VerifyReset gets an
 * authorization code through a PKI handler, confirmAuthcode checks it with the user, AskNewValue
 * takes the new value twice, and a last encrypted exchange sends its hash. Every exchange goes
 * through Exchange, which first sets the process-wide server of MessageDispatcher.
 */
#include "library/gui/dialog/logondialog.h"

#include "library/core/lib/utils.h"
#include "library/gui/dialog/confirmtextvaluedialog.h"
#include "library/gui/dialog/mailedcode.h"
#include "library/gui/dialog/passwordvalidator.h"
#include "library/gui/dialog/usernamevalidator.h"
#include "library/gui/linguist.h"
#include "library/network/messagedispatcher.h"
#include "library/network/networksettings.h"
#include "library/security/cryptographer.h"
#include "library/security/resetpasswordclientpkihandler.h"
#include "library/security/resetusernameclientpkihandler.h"
#include "library/security/verifypasswordresetclientpkihandler.h"
#include "library/security/verifyusernameresetclientpkihandler.h"
#include "schema/resetpasswordrequest3.pb.h"
#include "schema/resetusernamereply3.pb.h"
#include "schema/resetusernamerequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/verifypasswordresetreply3.pb.h"
#include "schema/verifypasswordresetrequest3.pb.h"
#include "schema/verifyusernameresetreply3.pb.h"
#include "schema/verifyusernameresetrequest3.pb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

constexpr char WINDOW_ICON[] = ":icons/32x32/log_in.png";
constexpr char LOGON_PICTURE[] = ":images/login.jpg";
constexpr char USER_ICON[] = ":icons/32x32/user.png";
constexpr char PASSWORD_ICON[] = ":icons/32x32/password_field.png";
// makeLink fills it by a plain replace of LINK_PLACEHOLDER, not by arg(), so the translated text
// goes in as it stands; the href "#" is what linkActivated passes on.
constexpr char LINK_TEMPLATE[] = "<a href='#'>%1%</a>";
constexpr char LINK_PLACEHOLDER[] = "%1%";
constexpr char LINK_STYLE[] = "QLabel { color: #1a73e8; }";
// Shows the form of an address in the empty e-mail field; it is no text of any language.
constexpr char SAMPLE_EMAIL_ADDRESS[] = "name@example.com";

// Major operation codes of the four recovery exchanges; Exchange sends each with
// RECOVERY_MINOR_OPCODE.
constexpr int VERIFY_PASSWORD_RESET_OPCODE = 73;
constexpr int RESET_PASSWORD_OPCODE = 35;
constexpr int VERIFY_USER_NAME_RESET_OPCODE = 75;
constexpr int RESET_USER_NAME_OPCODE = 37;
constexpr int RECOVERY_MINOR_OPCODE = 1;
// What the PKI handlers' encryptRequest and decryptReply return on success; any other value ends
// the step as failed.
constexpr int PKI_SUCCESS = 0;

// The server name for a recovery exchange: the field's, or the stored one when the field is empty.
std::string GetServerName(LogonDialog* dialog)
{
    QString name = dialog->getServerName();
    if (name.isEmpty()) {
        name = NetworkSettings().getServerName();
    }
    return name.toStdString();
}

bool ValidNetworkSettings(LogonDialog* dialog, const std::string& serverName, int serverPort)
{
    if (serverName.empty()) {
        QMessageBox::warning(
            dialog, Linguist::tr("Warning"), Linguist::tr("InvalidServerName"), QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    }
    // The port field holds only 1024 to 65535, so only a missing port is looked for here.
    if (serverPort == 0) {
        QMessageBox::warning(
            dialog, Linguist::tr("Warning"), Linguist::tr("InvalidServerPort"), QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    }
    return true;
}

// "" when the user cancels or the address does not match the pattern once its white space is removed.
std::string GetUserEmailAddress(QWidget* parent)
{
    // A dialog object, unlike the static getText, lets the line edit be reached before exec() to
    // give it a validator and a placeholder.
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(LogonDialog::tr("UserEmailAddressInputDialogTitle"));
    dialog.setLabelText(LogonDialog::tr("UserEmailAddressInputDialogLabel"));
    dialog.setOkButtonText(Linguist::tr("Ok"));
    dialog.setCancelButtonText(Linguist::tr("Cancel"));
    if (auto* lineEdit = dialog.findChild<QLineEdit*>()) {
        // The validator is parented to the stack dialog, so it is freed when this function
        // returns.
        lineEdit->setValidator(new QRegularExpressionValidator(utils::EmailAddressExpression(), &dialog));
        lineEdit->setPlaceholderText(QString::fromLatin1(SAMPLE_EMAIL_ADDRESS));
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    // All white space is removed, then the result is matched again, so the returned address is
    // exactly the text that passed the pattern.
    const std::string address = utils::WithoutWhiteSpace(dialog.textValue().toStdString());
    if (utils::EmailAddressExpression().match(QString::fromStdString(address)).hasMatch()) {
        return address;
    }
    QMessageBox::warning(parent, Linguist::tr("InvalidEmailAddress"), Linguist::tr("InvalidEmailAddressEntered"),
        QMessageBox::Ok, QMessageBox::NoButton);
    return {};
}

// One exchange with the recovery server; the process-wide server is set first, as every exchange reads it.
struct ExchangeResult
{
    bool dispatched = false;
    bool noEr = false;
    std::string reply;
};

ExchangeResult Exchange(const std::string& serverName, int serverPort, int majorOpcode, const std::string& request)
{
    MessageDispatcher::setServerName(serverName);
    MessageDispatcher::setServerPort(serverPort);
    // Every recovery exchange uses the same minor code; only the major code tells them apart.
    MessageDispatcher dispatcher(majorOpcode, RECOVERY_MINOR_OPCODE, request);
    ExchangeResult result;
    result.dispatched = dispatcher.dispatch();
    // noEr and the reply are read only after a successful dispatch; otherwise they keep their
    // defaults, false and empty.
    if (result.dispatched) {
        result.noEr = dispatcher.noEr();
        result.reply = dispatcher.getReply();
    }
    return result;
}

// The verify exchange: the e-mail address goes out protected for the server, the reset authorization code comes
// back protected for the client. "" on any failure; the reply's error codes are not judged, only its code.
template <typename Handler, typename Request, typename Reply, typename GetCode>
std::string VerifyReset(
    const std::string& serverName, int serverPort, int majorOpcode, const std::string& emailAddress, GetCode getCode)
{
    // The same handler encrypts the request and later decrypts the reply, and getCode reads the
    // decrypted code from it.
    Handler handler;
    Request request;
    handler.setUserEmailAddress(emailAddress);
    if (handler.encryptRequest(request) != PKI_SUCCESS) {
        return {};
    }
    std::string serialized;
    if (!request.SerializeToString(&serialized)) {
        return {};
    }
    const ExchangeResult result = Exchange(serverName, serverPort, majorOpcode, serialized);
    if (!result.dispatched) {
        return {};
    }
    Reply reply;
    // A reply that does not parse or decrypt ends as an empty code, like a failed dispatch, so the
    // caller cannot tell these failures apart.
    if (!reply.ParseFromString(result.reply) || handler.decryptReply(reply) != PKI_SUCCESS) {
        return {};
    }
    return getCode(handler);
}

// The new value, entered twice under its validator; nothing when the user cancels.
template <typename Validator>
std::optional<std::string> AskNewValue(QWidget* parent, const QString& title, const QString& valueLabel,
    const QString& confirmationLabel, QLineEdit::EchoMode echoMode, const char* icon)
{
    // On the stack, so the dialog and the validator parented to it go away when the function
    // returns; the value is read before that.
    ConfirmTextValueDialog dialog(parent, title, valueLabel, confirmationLabel, echoMode);
    dialog.setWindowIcon(QIcon(QString::fromLatin1(icon)));
    dialog.setValidator(new Validator(&dialog));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Trimmed by getTextValue, so the value sent has no surrounding white space even though the
    // pair was compared untrimmed.
    return dialog.getTextValue().toStdString();
}

} // namespace

// Filled by beginRecovery and then read by every later step of one recovery; a serverPort of 0
// means no port is known yet.
struct LogonDialog::RecoveryTarget
{
    std::string serverName;
    int serverPort = 0;
    std::string emailAddress;
};

LogonDialog::LogonDialog(QWidget* parent)
    : NetworkDialog(parent)
    , m_userNameLabel(new QLabel(tr("UserName")))
    , m_userPasswordLabel(new QLabel(tr("UserPassword")))
    , m_userNameLineEdit(new QLineEdit)
    , m_userPasswordLineEdit(new QLineEdit)
    , m_showPasswordCheckBox(new QCheckBox(Linguist::tr("ShowPassword")))
    , m_optionsCheckBox(new QCheckBox(Linguist::tr("Options")))
    , m_forgotUserNameLabel(new QLabel)
    , m_forgotPasswordLabel(new QLabel)
{
    m_userNameLineEdit->setObjectName(QStringLiteral("userName"));
    m_userPasswordLineEdit->setObjectName(QStringLiteral("userPassword"));
    m_showPasswordCheckBox->setObjectName(QStringLiteral("showPassword"));
    m_optionsCheckBox->setObjectName(QStringLiteral("options"));
    m_forgotUserNameLabel->setObjectName(QStringLiteral("forgotUserName"));
    m_forgotPasswordLabel->setObjectName(QStringLiteral("forgotPassword"));
    // Qualified calls run this class's versions directly, without virtual dispatch.
    LogonDialog::initializeWindow();
    LogonDialog::initializeLayout();
    LogonDialog::initializeWidgets();
}

LogonDialog::~LogonDialog() = default;

QString LogonDialog::getUserName() const
{
    return m_userNameLineEdit->text().trimmed();
}

QString LogonDialog::getUserPassword() const
{
    return m_userPasswordLineEdit->text().trimmed();
}

// Can run again after construction: initializeLayout returns at once when a layout exists, and the
// connections in initializeWidgets are unique, so only the title, icon, width, echo mode, options
// state and focus are set anew.
void LogonDialog::initialize()
{
    initializeWindow();
    initializeLayout();
    initializeWidgets();
}

void LogonDialog::initializeWindow()
{
    setWindowTitle(tr("LogonDialogWindowTitle"));
    setWindowIcon(QIcon(QString::fromLatin1(WINDOW_ICON)));
    setMinimumWidth(MINIMUM_WIDTH);
}

void LogonDialog::initializeLayout()
{
    if (layout() != nullptr) {
        return; // the widgets are laid out once
    }
    auto* pictureLabel = new QLabel;
    pictureLabel->setPixmap(QPixmap(QString::fromLatin1(LOGON_PICTURE)));
    auto* pictureLayout = new QHBoxLayout;
    pictureLayout->addStretch();
    pictureLayout->addWidget(pictureLabel);
    pictureLayout->addStretch();

    const auto linkRow = [](QLabel* link) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        row->addWidget(link);
        return row;
    };
    auto* formLayout = new QFormLayout;
    formLayout->addRow(m_userNameLabel, m_userNameLineEdit);
    // Rows with an empty label put each link under its field, pushed to the right by the stretch
    // in linkRow.
    formLayout->addRow(QString(), linkRow(m_forgotUserNameLabel));
    formLayout->addRow(m_userPasswordLabel, m_userPasswordLineEdit);
    formLayout->addRow(QString(), linkRow(m_forgotPasswordLabel));
    formLayout->addRow(m_serverNameLabel, m_serverNameLineEdit);
    formLayout->addRow(m_serverPortLabel, m_serverPortSpinBox);
    formLayout->addRow(m_defaultTimeZoneLabel, m_defaultTimeZoneComboBox);

    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto* buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(m_okButton);
    buttonLayout->addWidget(m_cancelButton);
    // A fixed gap between the buttons and the check boxes; the stretch after it can only widen it.
    buttonLayout->addItem(new QSpacerItem(SPACER_EXTENT, 1, QSizePolicy::Minimum, QSizePolicy::Minimum));
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_showPasswordCheckBox);
    buttonLayout->addWidget(m_optionsCheckBox);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(pictureLayout);
    mainLayout->addItem(new QSpacerItem(1, SPACER_EXTENT, QSizePolicy::Minimum, QSizePolicy::Minimum));
    mainLayout->addLayout(formLayout);
    mainLayout->addItem(new QSpacerItem(1, SPACER_EXTENT, QSizePolicy::Minimum, QSizePolicy::Minimum));
    mainLayout->addWidget(separator);
    mainLayout->addLayout(buttonLayout);
    // The dialog shrinks and grows with its content when the server rows are hidden or shown.
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);

    const auto makeLink = [](QLabel* link, const QString& text) {
        // Every "%1%" in the template is replaced by the link text, giving one anchor whose href
        // is "#".
        link->setText(QString::fromLatin1(LINK_TEMPLATE).replace(QString::fromLatin1(LINK_PLACEHOLDER), text));
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(
            Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        link->setOpenExternalLinks(false);
        link->setStyleSheet(QString::fromLatin1(LINK_STYLE));
        // NoFocus keeps the links out of the tab order, so Tab moves only between the fields and
        // buttons.
        link->setFocusPolicy(Qt::NoFocus);
    };
    makeLink(m_forgotUserNameLabel, tr("ForgotUserName"));
    makeLink(m_forgotPasswordLabel, tr("ForgotPassword"));
}

void LogonDialog::initializeWidgets()
{
    m_userPasswordLineEdit->setEchoMode(QLineEdit::Password);

    // A user whose server is stored sees only the user fields; a first-time user sees the server fields too.
    // The state is set before the box's signal is connected, so the slot runs once here.
    const Qt::CheckState options = NetworkSettings().getServerName().trimmed().isEmpty() ? Qt::Checked : Qt::Unchecked;
    m_optionsCheckBox->setCheckState(options);
    optionsStateChanged(options);

    // These flags are also set here because initializeLayout, and with it makeLink, returns early
    // on a later initialize(), while this runs every time.
    for (QLabel* link : { m_forgotUserNameLabel, m_forgotPasswordLabel }) {
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(
            Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        link->setOpenExternalLinks(false);
    }

    // UniqueConnection makes a repeated initialize() add no second connection, so each slot still
    // runs once per signal.
    connect(
        m_showPasswordCheckBox, &QCheckBox::stateChanged, this, &LogonDialog::toggleShowPassword, Qt::UniqueConnection);
    connect(m_optionsCheckBox, &QCheckBox::stateChanged, this, &LogonDialog::optionsStateChanged, Qt::UniqueConnection);
    connect(m_forgotUserNameLabel, &QLabel::linkActivated, this, &LogonDialog::forgotUserName, Qt::UniqueConnection);
    connect(m_forgotPasswordLabel, &QLabel::linkActivated, this, &LogonDialog::forgotPassword, Qt::UniqueConnection);
}

bool LogonDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Return in any of the five fields moves focus to the next child and is consumed; in any other
    // watched object it goes on to QDialog's handling.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
        const QObject* fields[] = { m_userNameLineEdit, m_userPasswordLineEdit, m_serverNameLineEdit,
            m_serverPortSpinBox, m_defaultTimeZoneComboBox };
        if (std::find(std::begin(fields), std::end(fields), watched) != std::end(fields)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LogonDialog::accept()
{
    // Only the server name is required here; an empty user name or password is left to the caller.
    if (getServerName().isEmpty()) {
        QMessageBox::warning(
            this, Linguist::tr("Warning"), Linguist::tr("InvalidServerName"), QMessageBox::Ok, QMessageBox::NoButton);
        // When the box was unchecked, this shows the server rows through optionsStateChanged,
        // which also focuses the user name; setFocusServerName runs afterwards, so the server name
        // keeps the focus.
        m_optionsCheckBox->setCheckState(Qt::Checked);
        setFocusServerName();
        return;
    }
    NetworkDialog::accept();
}

void LogonDialog::toggleShowPassword(int state)
{
    // Only Checked shows the password in clear; unchecked and partially checked both mask it.
    m_userPasswordLineEdit->setEchoMode(state == Qt::Checked ? QLineEdit::Normal : QLineEdit::Password);
}

void LogonDialog::optionsStateChanged(int state)
{
    // Only Checked shows the six server widgets; with the fixed size constraint the dialog resizes
    // to fit.
    const bool shown = state == Qt::Checked;
    for (QWidget* widget : std::initializer_list<QWidget*> { m_serverNameLabel, m_serverPortLabel,
             m_defaultTimeZoneLabel, m_serverNameLineEdit, m_serverPortSpinBox, m_defaultTimeZoneComboBox }) {
        widget->setVisible(shown);
    }
    // Focus returns to the user name on every change of the box, and on the first call from
    // initializeWidgets.
    m_userNameLineEdit->setFocus(Qt::OtherFocusReason);
}

void LogonDialog::setFocusUserName()
{
    m_userNameLineEdit->setFocus(Qt::OtherFocusReason);
}

void LogonDialog::setFocusUserPassword()
{
    m_userPasswordLineEdit->setFocus(Qt::OtherFocusReason);
}

void LogonDialog::setFocusServerName()
{
    m_serverNameLineEdit->setFocus(Qt::OtherFocusReason);
}

void LogonDialog::clearUserName()
{
    m_userNameLineEdit->clear();
}

void LogonDialog::clearUserPassword()
{
    m_userPasswordLineEdit->clear();
}

void LogonDialog::clear()
{
    clearUserName();
    clearUserPassword();
}

// Used by both recoveries for failures once the user has entered a new value.
void LogonDialog::warn(const QString& text)
{
    QMessageBox::warning(this, Linguist::tr("Warning"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

bool LogonDialog::beginRecovery(RecoveryTarget& target, const char* questionTitle, const char* questionText)
{
    target.serverName = GetServerName(this);
    // A zero port from the field falls back to the stored port before the check, so the check
    // fails only when neither holds a port.
    target.serverPort = getServerPort();
    if (target.serverPort == 0) {
        target.serverPort = static_cast<int>(NetworkSettings().getServerPort());
    }
    if (!ValidNetworkSettings(this, target.serverName, target.serverPort)) {
        return false;
    }
    // Empty means the user cancelled or was already warned of an invalid address, so recovery
    // stops here without another message.
    target.emailAddress = GetUserEmailAddress(this);
    if (target.emailAddress.empty()) {
        return false;
    }
    // Only Yes goes on; No or closing the box ends the recovery before any exchange is sent.
    return QMessageBox::question(
               this, tr(questionTitle), tr(questionText), QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes;
}

bool LogonDialog::confirmAuthcode(
    const std::string& authcode, const char* title, const char* label, const char* invalid)
{
    // The texts arrive as source keys and are translated in this class's context before
    // mailedcode::Confirm gets them.
    return mailedcode::Confirm(this, authcode, tr(title), tr(label), tr(invalid));
}

// The link text is always the template's "#", so it is ignored.
void LogonDialog::forgotUserName(const QString& /*link*/)
{
    RecoveryTarget target;
    if (!beginRecovery(target, "ResetUserNameQuestionTitle", "ResetUserNameQuestionText")) {
        return;
    }
    const std::string authcode = VerifyReset<VerifyUserNameResetClientPkiHandler, brv::data::VerifyUserNameResetRequest,
        brv::data::VerifyUserNameResetReply>(target.serverName, target.serverPort, VERIFY_USER_NAME_RESET_OPCODE,
        target.emailAddress,
        [](const VerifyUserNameResetClientPkiHandler& handler) { return handler.getDecryptedUserNameResetAuthcode(); });
    // An empty code stands for every failure of the verify exchange, and the user gets no message
    // here.
    if (authcode.empty()) {
        return;
    }
    if (!confirmAuthcode(authcode, "UserNameResetAuthorizationCodeDialogTitle",
            "UserNameResetAuthorizationCodeDialogLabel", "InvalidUserNameResetAuthorizationCode")) {
        return;
    }
    const std::optional<std::string> userName
        = AskNewValue<UserNameValidator>(this, Linguist::tr("NewUserNameDialogWindowTitle"),
            Linguist::tr("EnterNewUserName"), Linguist::tr("ConfirmNewUserName"), QLineEdit::Normal, USER_ICON);
    // Cancelling the new-name dialog ends the recovery without a message, and the authorization
    // code goes unused.
    if (!userName) {
        return;
    }

    // From here on the user has chosen a new name: anything short of a confirmed reset is said so.
    const auto notReset = [this]() { warn(tr("ResetUserNameFailed")); };
    // Only the hash of the new name is sent; an empty hash counts as a failure.
    const std::string userNameHash = CryptographerSingleton::instance()->hashUserName(*userName);
    if (userNameHash.empty()) {
        return notReset();
    }
    ResetUserNameClientPkiHandler handler;
    brv::data::ResetUserNameRequest request;
    handler.setUserEmailAddress(target.emailAddress);
    handler.setUserNameResetAuthcode(authcode);
    // The handler encrypts the address, the authorization code and the name hash into the request
    // together.
    handler.setUserName(userNameHash);
    std::string serialized;
    if (handler.encryptRequest(request) != PKI_SUCCESS || !request.SerializeToString(&serialized)) {
        return notReset();
    }
    const ExchangeResult result = Exchange(target.serverName, target.serverPort, RESET_USER_NAME_OPCODE, serialized);
    brv::data::ResetUserNameReply reply;
    // The reply is parsed even when noEr is false, because its diagnostic record is what tells a
    // name already in use from other errors.
    if (!result.dispatched || !reply.ParseFromString(result.reply)) {
        return notReset();
    }
    // Checked before noEr, so a name that is already taken gets its own message instead of the
    // general failure.
    if (reply.has_sql_diag_rec() && reply.sql_diag_rec().sqls() == brv::data::SQLSTATE_UNIQUE_VIOLATION) {
        warn(tr("SetUserNameErrUniqueViolation"));
        return;
    }
    if (!result.noEr) {
        return notReset();
    }
    // Shown only after the server reported no error.
    QMessageBox::information(this, Linguist::tr("ResetUserNameConfirmationWindowTitle"),
        Linguist::tr("ResetUserNameConfirmationText"), QMessageBox::Ok, QMessageBox::NoButton);
}

// Runs the same steps as forgotUserName, with the password validator and masked echo, and sends
// the encoded password hash.
void LogonDialog::forgotPassword(const QString& /*link*/)
{
    RecoveryTarget target;
    if (!beginRecovery(target, "ResetPasswordQuestionTitle", "ResetPasswordQuestionText")) {
        return;
    }
    const std::string authcode = VerifyReset<VerifyPasswordResetClientPkiHandler, brv::data::VerifyPasswordResetRequest,
        brv::data::VerifyPasswordResetReply>(target.serverName, target.serverPort, VERIFY_PASSWORD_RESET_OPCODE,
        target.emailAddress,
        [](const VerifyPasswordResetClientPkiHandler& handler) { return handler.getDecryptedPasswordResetAuthcode(); });
    if (authcode.empty()) {
        return;
    }
    if (!confirmAuthcode(authcode, "PasswordResetAuthorizationCodeDialogTitle",
            "PasswordResetAuthorizationCodeDialogLabel", "InvalidPasswordResetAuthorizationCode")) {
        return;
    }
    const std::optional<std::string> password
        = AskNewValue<PasswordValidator>(this, Linguist::tr("NewPasswordDialogWindowTitle"),
            Linguist::tr("EnterNewPassword"), Linguist::tr("ConfirmNewPassword"), QLineEdit::Password, PASSWORD_ICON);
    if (!password) {
        return;
    }

    // From here on the user has chosen a new password: anything short of a confirmed reset is said so.
    const auto notReset = [this]() { warn(tr("ResetPasswordFailed")); };
    Cryptographer* cryptographer = CryptographerSingleton::instance();
    // Hashed, then encoded; an empty hash skips the encoding, so either failure ends in the same
    // empty value checked below.
    const std::string passwordHash = cryptographer->hashPassword(*password);
    const std::string storedPassword
        = passwordHash.empty() ? std::string() : cryptographer->encodePassword(passwordHash);
    if (storedPassword.empty()) {
        return notReset();
    }
    ResetPasswordClientPkiHandler handler;
    brv::data::ResetPasswordRequest request;
    handler.setUserEmailAddress(target.emailAddress);
    handler.setPasswordResetAuthcode(authcode);
    // The encoded hash, not the password the user typed, goes into the encrypted request.
    handler.setUserPassword(storedPassword);
    std::string serialized;
    if (handler.encryptRequest(request) != PKI_SUCCESS || !request.SerializeToString(&serialized)) {
        return notReset();
    }
    // The reply has no fields; the error codes tell whether the server took the new password.
    const ExchangeResult result = Exchange(target.serverName, target.serverPort, RESET_PASSWORD_OPCODE, serialized);
    // Either a failed dispatch or any server error code counts as not reset; there is no reply to
    // parse.
    if (!result.dispatched || !result.noEr) {
        return notReset();
    }
    // Shown only after a dispatched exchange that the server answered without error.
    QMessageBox::information(this, Linguist::tr("ResetPasswordConfirmationWindowTitle"),
        Linguist::tr("ResetPasswordConfirmationText"), QMessageBox::Ok, QMessageBox::NoButton);
}
