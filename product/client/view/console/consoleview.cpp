/*
 * Runs the client's console: the window from which a user logs on, opens the browser and key
 * windows over the bus, and logs off. The constructor creates the extra actions, then calls the
 * initialize members in a fixed order, mode first. Log-on is split in two. logOnWithNamePassword
 * resets the registry and cryptographer, sets the server on MessageDispatcher and emits an
 * encrypted request. Its reply returns through receiveReply to authenticateUserReplyHandler, which
 * may ask for a multi-factor code before finishLogOn enters the logged-on mode. Dictionary,
 * multi-factor and user-option exchanges go straight through MessageDispatcher; the restore goes
 * over the bus and is followed through m_own.
 */
#include "product/client/view/console/consoleview.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/core/lib/timezonedatabase.h"
#include "library/core/lib/utils.h"
#include "library/core/proxy/userreader.h"
#include "library/core/proxy/userserver.h"
#include "library/core/proxy/userwriter.h"
#include "library/gui/dialog/logondialog.h"
#include "library/gui/linguist.h"
#include "library/gui/sharedicon.h"
#include "library/gui/spellchecker.h"
#include "library/network/messagedispatcher.h"
#include "library/security/authenticateuserclientpkihandler.h"
#include "library/security/cryptographer.h"
#include "product/client/component/buscodes.h"
#include "product/client/dialog/picturedirectoriesdialog.h"
#include "product/client/dialog/useroptionsdialog.h"
#include "product/client/view/shared/changeverdict.h"
#include "product/client/wizard/resetpasswordwizard.h"
#include "product/client/wizard/restoredocumentwizard.h"
#include "schema/authenticateuserreply3.pb.h"
#include "schema/authenticateuserrequest3.pb.h"
#include "schema/dictionary3.pb.h"
#include "schema/insertdictionaryrequest3.pb.h"
#include "schema/insertdocumentreply3.pb.h"
#include "schema/insertdocumentrequest3.pb.h"
#include "schema/selectdictionaryreply3.pb.h"
#include "schema/selectdictionaryrequest3.pb.h"
#include "schema/updateuserrequest3.pb.h"
#include "schema/user3.pb.h"
#include "schema/verifymultifactorauthenticationauthcodereply3.pb.h"
#include "schema/verifymultifactorauthenticationauthcoderequest3.pb.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

#include <hunspell/hunspell.hxx>

#include <vector>

namespace {

// The exchanges that the console makes directly with the server, past the bus.
constexpr int SELECT_DICTIONARY_OPCODE = 39;
constexpr int INSERT_DICTIONARY_OPCODE = 20;
constexpr int VERIFY_MULTI_FACTOR_OPCODE = 72;
constexpr int UPDATE_USER_OPCODE = 69;
// DIRECT_MINOR_OPCODE is the minor code of each of the four direct exchanges above.
constexpr int DIRECT_MINOR_OPCODE = 1;
// A restored document goes back to the server as a new document, over the bus, marked as a restore; the console
// reads its reply.
constexpr int INSERT_DOCUMENT_OPCODE = 22;
constexpr int RESTORE_DOCUMENT_MINOR_OPCODE = -51;

// Fallback size and position handed to the geometry restore in initializeWindow.
const QSize DefaultSize(640, 480);
const QPoint DefaultPosition(64, 48);

using registry::LoggedOnUserId;
using utils::WithoutWhiteSpace;

} // namespace

// The picture-directories action goes into the edit menu and the last three actions into the tools
// menu. The five browser and key actions get no menu here; initializeFileMenu and
// initializeStandardToolBar place them.
ConsoleView::ConsoleView(QWidget* parent)
    : AbstractConsoleView(parent)
    , m_userGroupBrowserAction(
          addAction(this, sharedicon::Icon(":icons/32x32/users.png"), tr("UserGroupBrowser"), QString()))
    , m_messageBrowserAction(
          addAction(this, sharedicon::Icon(":icons/32x32/folder3_mail.png"), tr("MessageBrowser"), QString()))
    , m_documentBrowserAction(
          addAction(this, sharedicon::Icon(":icons/32x32/folder_document.png"), tr("DocumentBrowser"), QString()))
    , m_documentKeysAction(
          addAction(this, sharedicon::Icon(":icons/32x32/document_text_lock.png"), tr("DocumentKeys"), QString()))
    , m_folderKeysAction(
          addAction(this, sharedicon::Icon(":icons/32x32/folder_document_lock.png"), tr("FolderKeys"), QString()))
    , m_pictureDirectoriesAction(addAction(
          this, m_editMenu, sharedicon::Icon(":icons/32x32/photo_landscape.png"), tr("PictureDirectories"), QString()))
    , m_restoreDocumentAction(
          addAction(this, m_toolsMenu, sharedicon::Icon(":icons/32x32/recycle.png"), tr("RestoreDocument"), QString()))
    , m_resetPasswordAction(addAction(
          this, m_toolsMenu, sharedicon::Icon(":icons/32x32/password_field.png"), tr("ResetPassword"), QString()))
    , m_optionsAction(addAction(this, m_toolsMenu, Linguist::tr("Options"), QString()))
    , m_newMenu(nullptr)
{
    // Only the edit and tools actions are connected here. The five New actions get their slots
    // from the table in initializeFileMenu.
    connect(m_pictureDirectoriesAction, &QAction::triggered, this, &ConsoleView::pictureDirectories);
    connect(m_restoreDocumentAction, &QAction::triggered, this, &ConsoleView::restoreDocument);
    connect(m_resetPasswordAction, &QAction::triggered, this, &ConsoleView::resetPassword);
    connect(m_optionsAction, &QAction::triggered, this, &ConsoleView::options);
    // Mode comes first: it registers each action's enabled state for both modes and enters the
    // logged-off mode, so the console opens with all these actions disabled.
    initializeMode();
    initializeWindow();
    initializeFileMenu();
    initializeEditMenu();
    initializeViewMenu();
    initializeToolsMenu();
    initializeStandardToolBar();
    initializeLogTextEdit();
}

ConsoleView::~ConsoleView()
{
    // Saves the geometry under the same class-name key that initializeWindow restores from, so the
    // next console opens where this one was.
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
}

void ConsoleView::initializeMode()
{
    AbstractConsoleView::initializeMode();
    for (QAction* action : { m_userGroupBrowserAction, m_messageBrowserAction, m_documentBrowserAction,
             m_documentKeysAction, m_folderKeysAction, m_pictureDirectoriesAction, m_restoreDocumentAction,
             m_resetPasswordAction, m_optionsAction }) {
        // Each action is disabled on entering the logged-off mode and enabled on entering the
        // logged-on mode. No action here is usable before a log-on.
        registerProp(m_loggedOffMode, Mode::Entering, action, "enabled", false);
        registerProp(m_loggedOnMode, Mode::Entering, action, "enabled", true);
    }
    // Entering the logged-off mode now applies the enabled = false props just registered.
    setMode(m_loggedOffMode);
}

void ConsoleView::initializeWindow()
{
    AbstractConsoleView::initializeWindow();
    // The caption starts with no server and no user. finishLogOn fills both in, and logOff clears
    // them again.
    setWindowCaption(tr("ConsoleViewWindowTitle"), QString(), QString());
    setWindowIcon(sharedicon::Icon(":icons/32x32/shield_key.png"));
    Settings().restoreWidgetGeometrySettings(this, Settings::ClassName, DefaultSize, DefaultPosition);
}

void ConsoleView::initializeFileMenu()
{
    AbstractConsoleView::initializeFileMenu();
    // One row per New action: its status-tip key, translated with tr, and the slot its trigger
    // runs. A further New action needs a row here and a place in the submenu below.
    const struct
    {
        QAction* action;
        const char* statusTip;
        void (ConsoleView::*slot)();
    } actions[] = {
        { m_userGroupBrowserAction, "NewUserGroupBrowserStatusTip", &ConsoleView::newUserGroupBrowser },
        { m_messageBrowserAction, "NewMessageBrowserStatusTip", &ConsoleView::newMessageBrowser },
        { m_documentBrowserAction, "NewDocumentBrowserStatusTip", &ConsoleView::newDocumentBrowser },
        { m_documentKeysAction, "NewDocumentKeysStatusTip", &ConsoleView::newDocumentKeys },
        { m_folderKeysAction, "NewFolderKeysStatusTip", &ConsoleView::newFolderKeys },
    };
    for (const auto& item : actions) {
        item.action->setStatusTip(tr(item.statusTip));
        item.action->setIconVisibleInMenu(true);
        connect(item.action, &QAction::triggered, this, item.slot);
    }
    m_fileMenu->addSeparator();
    // The New submenu groups its actions with separators: user groups, then the two browsers, then
    // the two key windows.
    m_newMenu = m_fileMenu->addMenu(Linguist::tr("New"));
    m_newMenu->addAction(m_userGroupBrowserAction);
    m_newMenu->addSeparator();
    m_newMenu->addAction(m_messageBrowserAction);
    m_newMenu->addAction(m_documentBrowserAction);
    m_newMenu->addSeparator();
    m_newMenu->addAction(m_documentKeysAction);
    m_newMenu->addAction(m_folderKeysAction);
}

void ConsoleView::initializeEditMenu()
{
    AbstractConsoleView::initializeEditMenu();
    m_pictureDirectoriesAction->setStatusTip(tr("PictureDirectoriesStatusTip"));
    m_pictureDirectoriesAction->setIconVisibleInMenu(true);
}

void ConsoleView::initializeViewMenu()
{
    AbstractConsoleView::initializeViewMenu();
}

// No base version is called. The three actions already sit in the tools menu from the constructor,
// so only tips, separators and the options role are set here.
void ConsoleView::initializeToolsMenu()
{
    m_restoreDocumentAction->setStatusTip(tr("RestoreDocumentStatusTip"));
    m_restoreDocumentAction->setIconVisibleInMenu(true);
    m_resetPasswordAction->setStatusTip(tr("ResetPasswordStatusTip"));
    m_resetPasswordAction->setIconVisibleInMenu(true);
    m_toolsMenu->insertSeparator(m_resetPasswordAction);
    // With PreferencesRole, Qt may move Options into the application menu on macOS.
    m_optionsAction->setMenuRole(QAction::PreferencesRole);
    // insertSeparator puts the separator before the given action, so reset password and options
    // each start their own group.
    m_toolsMenu->insertSeparator(m_optionsAction);
}

void ConsoleView::initializeStandardToolBar()
{
    AbstractConsoleView::initializeStandardToolBar();
    m_userGroupBrowserAction->setToolTip(tr("NewUserGroupBrowserToolTip"));
    m_messageBrowserAction->setToolTip(tr("NewMessageBrowserToolTip"));
    m_documentBrowserAction->setToolTip(tr("NewDocumentBrowserToolTip"));
    m_documentKeysAction->setToolTip(tr("NewDocumentKeysToolTip"));
    m_folderKeysAction->setToolTip(tr("NewFolderKeysToolTip"));
    // The toolbar mirrors the New submenu's grouping, then adds restore and reset password, each
    // between separators.
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_userGroupBrowserAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_messageBrowserAction);
    m_standardToolBar->addAction(m_documentBrowserAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_documentKeysAction);
    m_standardToolBar->addAction(m_folderKeysAction);
    m_standardToolBar->addSeparator();
    m_restoreDocumentAction->setToolTip(tr("RestoreDocumentToolTip"));
    m_standardToolBar->addAction(m_restoreDocumentAction);
    m_standardToolBar->addSeparator();
    m_resetPasswordAction->setToolTip(tr("ResetPasswordToolTip"));
    m_standardToolBar->addAction(m_resetPasswordAction);
    m_standardToolBar->addSeparator();
}

void ConsoleView::newUserGroupBrowser()
{
    // Each New action only emits an open request with an empty body over the bus. The console
    // never creates these windows itself.
    emit deliverRequest(common::opcode::OPEN_USER_GROUP_BROWSER, common::opcode::DEFAULT_MINOR, std::string());
}

void ConsoleView::newMessageBrowser()
{
    emit deliverRequest(common::opcode::OPEN_MESSAGE_BROWSER, common::opcode::DEFAULT_MINOR, std::string());
}

void ConsoleView::newDocumentBrowser()
{
    emit deliverRequest(common::opcode::OPEN_DOCUMENT_BROWSER, common::opcode::DEFAULT_MINOR, std::string());
}

void ConsoleView::newFolderKeys()
{
    emit deliverRequest(common::opcode::OPEN_FOLDER_KEYS, common::opcode::DEFAULT_MINOR, std::string());
}

void ConsoleView::newDocumentKeys()
{
    emit deliverRequest(common::opcode::OPEN_DOCUMENT_KEYS, common::opcode::DEFAULT_MINOR, std::string());
}

void ConsoleView::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // Every reply goes to m_own first, whatever its opcode, and then to the base class. Only
    // AUTHENTICATE_USER replies go on to the log-on handler.
    m_own.take(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    AbstractConsoleView::receiveReply(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    if (majorOpcode == common::opcode::AUTHENTICATE_USER) {
        authenticateUserReplyHandler(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    }
}

bool ConsoleView::logOn()
{
    LogonDialog dialog(this);
    // Returns false on Cancel. Otherwise the result is only whether the request went out, since
    // the answer arrives later through receiveReply.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    return logOnWithNamePassword(dialog.getUserName(), dialog.getUserPassword(), dialog.getServerName(),
        dialog.getServerPort(), dialog.getDefaultTimeZone());
}

bool ConsoleView::logOnWithNamePassword(const QString& userName, const QString& password, const QString& serverName,
    int serverPort, const QString& defaultTimeZone)
{
    // Without a server name the exchange would go nowhere; the request is not sent.
    if (serverName.trimmed().isEmpty()) {
        QMessageBox::warning(this, tr("AuthenticateUser"), tr("ServerNameMissing"));
        return false;
    }
    // Clearing the registry and the cryptographer drops whatever an earlier log-on left before the
    // new server and hashes are set.
    RegistrySingleton::instance()->clear();
    Cryptographer* cryptographer = CryptographerSingleton::instance();
    cryptographer->clear();
    // Server name and port are set on MessageDispatcher itself, not on one dispatcher, so the
    // direct exchanges made later reach this server.
    MessageDispatcher::setServerName(serverName.toStdString());
    MessageDispatcher::setServerPort(serverPort);
    TimeZoneDatabase::instance().setDefaultTimeZone(defaultTimeZone.toStdString());

    // Only hashes of the name and password go into the handler. encryptRequest fills the request
    // and reports success with 0.
    AuthenticateUserClientPkiHandler handler;
    handler.setUserNameHash(cryptographer->hashUserName(userName.toStdString()));
    handler.setUserPasswordHash(cryptographer->hashPassword(password.toStdString()));
    brv::data::AuthenticateUserRequest request;
    std::string bytes;
    if (handler.encryptRequest(request) != 0 || !request.SerializeToString(&bytes)) {
        // Most often an RSA key that cannot be read: the user could not tell a silent failure from a hang.
        QMessageBox::critical(this, tr("AuthenticateUser"), tr("AuthenticateUserRequestNotEncrypted"));
        return false;
    }
    // Nothing waits here; the console stays logged off until authenticateUserReplyHandler accepts
    // the reply.
    emit deliverRequest(common::opcode::AUTHENTICATE_USER, common::opcode::DEFAULT_MINOR, bytes);
    return true;
}

void ConsoleView::authenticateUserReplyHandler(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // A failed exchange (also a reply whose session could not be installed) and a reply with error codes end
    // the log-on here, with the box for the major code: an empty reply would otherwise read as "user name not
    // found", and a logged-on console without a session could do nothing.
    if (majorErcode != 0 || minorErcode != 0) {
        AbstractConsoleView::authenticateUserReplyHandler(
            majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
        return;
    }
    brv::data::AuthenticateUserReply authenticateUserReply;
    // An unparsable reply is reported in the window title, not the status bar, and the mode is not
    // changed.
    if (!authenticateUserReply.ParseFromString(reply)) {
        setWindowTitle(QObject::tr("CannotParseReply."));
        return;
    }
    // The three flags are checked in order, and only the first false one is shown, for
    // STATUS_TIMEOUT_MS. The mode stays as it was.
    if (!authenticateUserReply.user_name_found()) {
        m_statusBar->showMessage(tr("UserNameNotFound"), STATUS_TIMEOUT_MS);
        return;
    }
    if (!authenticateUserReply.user_password_decoded()) {
        m_statusBar->showMessage(tr("UserPasswordNotDecoded"), STATUS_TIMEOUT_MS);
        return;
    }
    if (!authenticateUserReply.user_session_inserted()) {
        m_statusBar->showMessage(tr("UserSessionNotInserted"), STATUS_TIMEOUT_MS);
        return;
    }
    // The multi-factor switch is read from the registry's user, not from the reply.
    const UserReader user(RegistrySingleton::instance()->getUser());
    if (!user.property(UserProxy::PropertyMultiFactorAuthentication)) {
        finishLogOn();
        return;
    }
    // A Cancel in the code dialog counts as a wrong try. If MULTI_FACTOR_TRIES were 3, tries 1 and
    // 2 would each end with the try-again warning, and a third failure would end the session and
    // quit.
    for (int attempt = 1; attempt <= MULTI_FACTOR_TRIES; ++attempt) {
        if (verifyMultiFactorCode()) {
            finishLogOn();
            return;
        }
        // After the last try there is no try-again warning; the shutdown box follows instead.
        if (attempt < MULTI_FACTOR_TRIES) {
            QMessageBox::warning(this, Linguist::tr("Error"), Linguist::tr("IncorrectAuthcodeTryAgain"));
        }
    }
    QMessageBox::information(this, Linguist::tr("Error"), Linguist::tr("IncorrectAuthcodeApplicationWillShutDown"));
    // The session is ended on the server before the application quits, so it is not left open
    // after a failed second step.
    emit deliverRequest(common::opcode::TERMINATE_USER_SESSION, common::opcode::DEFAULT_MINOR, std::string());
    quitApplication();
}

bool ConsoleView::verifyMultiFactorCode()
{
    // Returns true only when the server reports the code verified. Cancel, a failed serialize,
    // dispatch or parse, a missing field or a false value all return false, and each uses up one
    // try.
    QInputDialog dialog(this);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(tr("MultiFactorAuthenticationAuthorizationCodeDialogTitle"));
    dialog.setLabelText(tr("MultiFactorAuthenticationAuthorizationCodeDialogLabel"));
    dialog.setOkButtonText(Linguist::tr("Ok"));
    dialog.setCancelButtonText(Linguist::tr("Cancel"));
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    brv::data::VerifyMultiFactorAuthenticationAuthcodeRequest request;
    request.set_user_id(LoggedOnUserId(DbId::m_NullId));
    // Whitespace is stripped from the typed code, so spaces the user typed are not sent.
    request.set_multi_factor_authentication_authcode(WithoutWhiteSpace(dialog.textValue().toStdString()));
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return false;
    }
    MessageDispatcher dispatcher(VERIFY_MULTI_FACTOR_OPCODE, DIRECT_MINOR_OPCODE, bytes);
    // The log-on's second step may give the session its id; a wrong try keeps the log-on's, under which the next
    // try and the end of the session go out.
    dispatcher.setSessionRule(MessageDispatcher::SessionRule::Starts);
    if (!dispatcher.dispatch()) {
        return false;
    }
    brv::data::VerifyMultiFactorAuthenticationAuthcodeReply reply;
    // A reply without the verified field counts as a wrong code, not as a success.
    if (!reply.ParseFromString(dispatcher.getReply()) || !reply.has_multi_factor_authentication_authcode_verified()
        || !reply.multi_factor_authentication_authcode_verified()) {
        return false;
    }
    dispatcher.takeUpSession();
    return true;
}

void ConsoleView::finishLogOn()
{
    // Picture search paths are taken from the settings on each log-on, as pictureDirectories does
    // after its dialog.
    QDir::setSearchPaths(QStringLiteral("pictures"), Settings().getPictureSearchPaths());
    // Entering the logged-on mode enables every action registered in initializeMode.
    setMode(m_loggedOnMode);
    // Loading the dictionary is best effort: when it fails, the checker keeps only its own words
    // and nothing is shown.
    loadDictionaryWords();
    const UserReader user(RegistrySingleton::instance()->getUser());
    setWindowCaption(tr("ConsoleViewWindowTitle"), QString::fromStdString(MessageDispatcher::getServerName()),
        QString::fromStdString(user.displayName()));
    m_statusBar->showMessage(AbstractConsoleView::tr("AuthenticateUserNoEr"), STATUS_TIMEOUT_MS);
}

void ConsoleView::loadDictionaryWords()
{
    Hunspell* hunspell = SpellChecker::instance().getSpellChecker();
    // With no spell checker, nothing is asked of the server.
    if (hunspell == nullptr) {
        return;
    }
    brv::data::SelectDictionaryRequest request;
    request.set_dictionary_user_id(LoggedOnUserId(0));
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    MessageDispatcher dispatcher(SELECT_DICTIONARY_OPCODE, DIRECT_MINOR_OPCODE, bytes);
    brv::data::SelectDictionaryReply reply;
    if (!dispatcher.dispatch() || !reply.ParseFromString(dispatcher.getReply())) {
        return;
    }
    // These words are the server's already: they go to the checker, not into the entries saved at log-off.
    for (const brv::data::Dictionary& dictionary : reply.dictionary()) {
        hunspell->add(dictionary.dictionary_word());
    }
}

bool ConsoleView::logOff()
{
    // The question box is built first, but it is only shown to a logged-on user.
    QMessageBox question(this);
    question.setWindowTitle(windowTitle());
    question.setText(tr("LogOffConfirmation"));
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    question.setDefaultButton(QMessageBox::No);
    question.setIcon(QMessageBox::NoIcon);
    // A logged-off console quits at once, without the question.
    if (getMode() == m_loggedOffMode) {
        quitApplication();
        return true;
    }
    // No, or a Cancel in another window, keeps the session and the logged-on mode, and returns
    // false.
    if (question.exec() != QMessageBox::Yes) {
        return false;
    }
    // Unsaved work in another window comes first: if it stays open, so does the session.
    if (!closeOtherWindows()) {
        return false;
    }
    // From here the log-off goes on even when dictionary words fail to save; the user is only told
    // which ones were lost.
    setWindowCaption(tr("ConsoleViewWindowTitle"), QString(), QString());
    setMode(m_loggedOffMode);
    const QStringList unsaved = saveDictionaryWords();
    if (!unsaved.isEmpty()) {
        QMessageBox::warning(this, Linguist::tr("Warning"), tr("DictionaryWordsNotSaved").arg(unsaved.join(", ")));
    }
    // The terminate request is emitted before the spell checker, registry and cryptographer are
    // cleared and the application quits.
    emit deliverRequest(common::opcode::TERMINATE_USER_SESSION, common::opcode::DEFAULT_MINOR, std::string());
    SpellChecker::instance().reset();
    RegistrySingleton::instance()->clear();
    CryptographerSingleton::instance()->clear();
    quitApplication();
    return true;
}

QStringList ConsoleView::saveDictionaryWords()
{
    // Each entry goes out in its own insert exchange under the logged-on user's id. A word whose
    // exchange fails is listed for the warning, but an entry that cannot be serialized is skipped
    // without being listed.
    QStringList unsaved;
    const int userId = LoggedOnUserId(0);
    for (const DictionaryEntry& entry : SpellChecker::instance().getDictionaryEntries()) {
        brv::data::InsertDictionaryRequest request;
        brv::data::Dictionary* dictionary = request.mutable_dictionary();
        *dictionary = entry;
        dictionary->set_dictionary_user_id(userId);
        std::string bytes;
        if (!request.SerializeToString(&bytes)) {
            continue;
        }
        MessageDispatcher dispatcher(INSERT_DICTIONARY_OPCODE, DIRECT_MINOR_OPCODE, bytes);
        if (!dispatcher.dispatch()) {
            unsaved.append(QString::fromStdString(entry.getWord()));
        }
    }
    return unsaved;
}

bool ConsoleView::closeOtherWindows()
{
    // Collects the visible, non-modal top-level windows other than the console. QPointer lets both
    // loops skip a window that was deleted in the meantime, for example while another window
    // handled its close event.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible() && !widget->isModal()) {
            windows.emplace_back(widget);
        }
    }
    // A close event sent to a window runs its question without closing it: a Cancel in the last window asked
    // leaves every window open, as the user left it.
    for (const QPointer<QWidget>& window : windows) {
        if (window.isNull()) {
            continue;
        }
        QCloseEvent question;
        QCoreApplication::sendEvent(window.data(), &question);
        if (!question.isAccepted()) {
            return false;
        }
    }
    // Every window has answered: each goes as close() would end it, without asking a second time.
    for (const QPointer<QWidget>& window : windows) {
        if (window.isNull()) {
            continue;
        }
        window->hide();
        // A window without WA_DeleteOnClose is only hidden and stays alive.
        if (window->testAttribute(Qt::WA_DeleteOnClose)) {
            window->deleteLater();
        }
    }
    return true;
}

void ConsoleView::quitApplication()
{
    // quit ends the event loop once control returns to it, so the caller's code after this call
    // still runs.
    QCoreApplication::quit();
}

void ConsoleView::pictureDirectories()
{
    Settings settings;
    // The home directory, when there is one, is listed first, then the stored directories. On OK
    // every row whose text is not the home directory is stored, so a stored entry equal to the
    // home directory is dropped as well.
    PictureDirectoriesDialog dialog(this);
    QListWidget* list = dialog.getDirectoryListWidget();
    const QString home = settings.getHomePictureDirectory();
    if (!home.isEmpty()) {
        // The home picture directory is always searched: it is shown, but can be neither selected nor changed.
        auto* item = new QListWidgetItem(home, list);
        item->setFlags(Qt::NoItemFlags);
    }
    list->addItems(settings.getPictureDirectories());
    if (dialog.exec() == QDialog::Accepted) {
        QStringList directories;
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            if (text != home) {
                directories.append(text);
            }
        }
        settings.setPictureDirectories(directories);
    }
    // Search paths are reset even after Cancel, from whatever the settings now hold.
    QDir::setSearchPaths(QStringLiteral("pictures"), settings.getPictureSearchPaths());
}

void ConsoleView::restoreDocument()
{
    // Cancelling the wizard sends nothing, and neither does a request that cannot be serialized.
    RestoreDocumentWizard wizard(this);
    if (wizard.exec() != QDialog::Accepted) {
        return;
    }
    // The revision comes back as a new record of the user who restores it, in the folder chosen in the wizard;
    // every other field goes as the server returned it.
    brv::data::InsertDocumentRequest request;
    brv::data::Document* document = request.mutable_document();
    *document = wizard.getDocument();
    document->set_document_id(DbId::m_NullId);
    document->set_document_user_id(LoggedOnUserId(0));
    document->set_document_folder_id(wizard.getDocumentFolderId());
    std::string bytes;
    if (!request.SerializeToString(&bytes)) {
        return;
    }
    // The console asks as any window does and reads what became of the restore; the browsers that show the folder
    // list the document from the same reply.
    const OwnRequests::Outcome outcome = m_own.send(INSERT_DOCUMENT_OPCODE, RESTORE_DOCUMENT_MINOR_OPCODE,
        [&] { emit deliverRequest(INSERT_DOCUMENT_OPCODE, RESTORE_DOCUMENT_MINOR_OPCODE, bytes); });
    const ChangeVerdict verdict = ChangeVerdict::of<brv::data::InsertDocumentReply>(outcome);
    // When the verdict says the change was made, no box is shown.
    if (verdict.made) {
        return;
    }
    const QString name = QString::fromStdString(document->document_name());
    const QString folder
        = RestoreDocumentWizard::FolderDisplayName(wizard.getDocumentFolderId(), wizard.getDocumentFolderName());
    QString text;
    // Unconfirmed is checked first, so no refusal reason is given when the outcome is unknown. The
    // two named SQL codes tell a taken name from a vanished folder; any other refusal names only
    // the document.
    if (verdict.unconfirmed()) {
        text = tr("DocumentRestoreUnconfirmed").arg(name, folder);
    } else if (verdict.sqlc == brv::data::SQLC_UNIQUE_VIOLATION) {
        text = tr("DocumentRestoreRefusedNameTaken").arg(name, folder);
    } else if (verdict.sqlc == brv::data::SQLC_FOREIGN_KEY_VIOLATION) {
        text = tr("DocumentRestoreRefusedFolderGone").arg(name, folder);
    } else {
        text = tr("DocumentRestoreRefused").arg(name);
    }
    // The names are the user's own: shown as typed, never as markup.
    QMessageBox box(QMessageBox::Warning, tr("RestoreDocumentTitle"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ConsoleView::resetPassword()
{
    // The wizard checks, sends and records the new password itself.
    ResetPasswordWizard wizard(this);
    wizard.exec();
}

void ConsoleView::options()
{
    UserOptionsDialog dialog(this);
    // The warning comes before the dialog, which still opens, so the user knows the switches on
    // show were not read from the server.
    if (!dialog.isUserLoaded()) {
        QMessageBox::warning(this, Linguist::tr("Warning"), UserOptionsDialog::tr("UserOptionsServiceNoReplyEr"),
            QMessageBox::Ok, QMessageBox::NoButton);
    }
    // Switches that were never read from the server are never written over the server's.
    if (dialog.exec() != QDialog::Accepted || !dialog.isUserLoaded()) {
        return;
    }
    // The switches go onto the server's current word, so that bits this client does not know keep their values.
    brv::data::User& user = RegistrySingleton::instance()->getUser();
    // If the reload fails, nothing is sent and no box is shown.
    if (!UserServer(user).reload()) {
        return;
    }
    // The switches are written on a copy, so the registry's user changes only after the server has
    // taken them.
    brv::data::User reloaded = user;
    UserWriter writer(reloaded);
    writer.setProperty(UserProxy::PropertyDocumentSharedNotification, dialog.isDocumentSharedNotificationEnabled());
    writer.setProperty(UserProxy::PropertyMessageReceivedNotification, dialog.isMessageReceivedNotificationEnabled());
    writer.setProperty(UserProxy::PropertyMultiFactorAuthentication, dialog.isMultiFactorAuthenticationEnabled());

    brv::data::UpdateUserRequest request;
    // Only the user id and the properties word are sent.
    request.mutable_user()->set_user_id(LoggedOnUserId(0));
    request.mutable_user()->set_user_properties(reloaded.user_properties());
    std::string bytes;
    bool saved = false;
    if (request.SerializeToString(&bytes)) {
        MessageDispatcher dispatcher(UPDATE_USER_OPCODE, DIRECT_MINOR_OPCODE, bytes);
        // Saving needs both a completed exchange and a reply without an error code.
        saved = dispatcher.dispatch() && dispatcher.noEr();
    }
    if (saved) {
        user.set_user_properties(reloaded.user_properties());
        QMessageBox::information(this, Linguist::tr("Information"), UserOptionsDialog::tr("UserOptionsHaveBeenSet"),
            QMessageBox::Ok, QMessageBox::NoButton);
    } else {
        QMessageBox::warning(this, Linguist::tr("Warning"), UserOptionsDialog::tr("UserOptionsHaveNotBeenSet"),
            QMessageBox::Ok, QMessageBox::NoButton);
    }
}
