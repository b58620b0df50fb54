/*
 * Provides the console window's shell: log on and off, network settings, an about entry and a
 * read-only log view of audit events. The constructor creates the actions in the base menus, an
 * unparented log text edit and two modes. initializeMode binds each action's enabled state to the
 * logged-off and logged-on modes and starts logged off, and initializeWindow hands the log view to
 * the window. Audit events arrive through receiveEvent and are appended, stamped with time and
 * host, only while the view-log action is checked; unchecking it clears the log. Authentication
 * replies with any nonzero code raise a message box, and closing the window first requires logOff
 * to succeed.
 */
#include "product/client/view/console/abstractconsoleview.h"

#include "library/gui/dialog/networksettingsdialog.h"
#include "library/gui/linguist.h"
#include "library/gui/sharedicon.h"
#include "library/network/networksettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace {

constexpr common::Evcode AUDIT_EVENT = -32;
const QString FailureMarker = QStringLiteral("outcome=failure");
const QString LogTimeFormat = QStringLiteral("MMM dd hh:mm:ss");
constexpr std::size_t HOST_NAME_BUFFER_SIZE = 1024;

// The machine's host name, read anew for every line; a failure is raised and the line is not appended.
QString HostName()
{
    std::array<char, HOST_NAME_BUFFER_SIZE> buffer {};
    // The size passed is one less than the buffer, so the last byte stays zero and the text stays
    // terminated even when the name is cut.
    if (::gethostname(buffer.data(), buffer.size() - 1) != 0) {
        throw std::system_error(errno, std::generic_category(), "gethostname");
    }
    return QString::fromLocal8Bit(buffer.data());
}

} // namespace

AbstractConsoleView::AbstractConsoleView(QWidget* parent)
    : AbstractViewWindow(parent)
    , m_logOnAction(addAction(this, m_fileMenu, sharedicon::Icon(":icons/32x32/log_in.png"), tr("LogOn"), QString()))
    , m_logOffAction(addAction(this, m_fileMenu, sharedicon::Icon(":icons/32x32/log_out.png"), tr("LogOff"), QString()))
    , m_networkSettingsAction(addAction(
          this, m_editMenu, sharedicon::Icon(":icons/32x32/client_network.png"), tr("NetworkSettings"), QString()))
    , m_viewLogAction(
          addAction(this, m_viewMenu, sharedicon::Icon(":icons/32x32/history2.png"), tr("ViewLog"), QString()))
    , m_aboutAction(addAction(this, m_helpMenu, Linguist::tr("AboutBrolvane"), QString()))
    , m_logTextEdit(new QTextEdit(nullptr))
    , m_loggedOffMode(registerMode(Mode::NO_MODE, std::string()))
    , m_loggedOnMode(registerMode(Mode::NO_MODE, std::string()))
{
    connect(m_logOnAction, &QAction::triggered, this, &AbstractConsoleView::logOn);
    connect(m_logOffAction, &QAction::triggered, this, &AbstractConsoleView::logOff);
    connect(m_networkSettingsAction, &QAction::triggered, this, &AbstractConsoleView::networkSettings);
    connect(m_aboutAction, &QAction::triggered, this, &AbstractConsoleView::helpAbout);
}

AbstractConsoleView::~AbstractConsoleView()
{
    // Until initializeWindow hands it to the window, the log view has no parent.
    if (m_logTextEdit->parent() == nullptr) {
        delete m_logTextEdit;
    }
}

void AbstractConsoleView::initializeMode()
{
    // loggedOff is the enabled state in the logged-off mode, and the logged-on mode gets the
    // opposite. So log on and network settings are available only while logged off, and log off
    // and the log view only while logged on.
    const struct
    {
        QAction* action;
        bool loggedOff;
    } actions[] = {
        { m_logOnAction, true },
        { m_logOffAction, false },
        { m_networkSettingsAction, true },
        { m_viewLogAction, false },
    };
    for (const auto& item : actions) {
        registerProp(m_loggedOffMode, Mode::Entering, item.action, "enabled", item.loggedOff);
        registerProp(m_loggedOnMode, Mode::Entering, item.action, "enabled", !item.loggedOff);
    }
    setMode(m_loggedOffMode);
}

void AbstractConsoleView::initializeWindow()
{
    // setCentralWidget reparents the log view to the window, which then deletes it; the
    // destructor's parent check depends on this.
    setCentralWidget(m_logTextEdit);
    m_statusBar->showMessage(tr("Greeting"));
}

void AbstractConsoleView::initializeFileMenu()
{
    m_logOnAction->setStatusTip(tr("LogOnStatusTip"));
    m_logOffAction->setStatusTip(tr("LogOffStatusTip"));
    m_logOnAction->setIconVisibleInMenu(true);
    m_logOffAction->setIconVisibleInMenu(true);
}

void AbstractConsoleView::initializeEditMenu()
{
    m_networkSettingsAction->setStatusTip(tr("NetworkSettingsStatusTip"));
    m_networkSettingsAction->setIconVisibleInMenu(true);
}

void AbstractConsoleView::initializeViewMenu()
{
    m_viewLogAction->setStatusTip(tr("ViewLogStatusTip"));
    m_viewLogAction->setIconVisibleInMenu(true);
    // Checkable so that its checked state gates receiveEvent. toggled, unlike triggered, also
    // fires when the state is changed in code.
    m_viewLogAction->setCheckable(true);
    connect(m_viewLogAction, &QAction::toggled, this, &AbstractConsoleView::toggleViewLog);
}

void AbstractConsoleView::initializeStandardToolBar()
{
    AbstractViewWindow::initializeStandardToolBar();
    m_logOnAction->setToolTip(tr("LogOnToolTip"));
    m_logOffAction->setToolTip(tr("LogOffToolTip"));
    m_networkSettingsAction->setToolTip(tr("NetworkSettingsToolTip"));
    m_viewLogAction->setToolTip(tr("ViewLogToolTip"));
    m_standardToolBar->addAction(m_logOnAction);
    m_standardToolBar->addAction(m_logOffAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_networkSettingsAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_viewLogAction);
}

void AbstractConsoleView::initializeLogTextEdit()
{
    setLogBaseColor(LogInactiveColor);
    m_logTextEdit->setReadOnly(true);
    m_logTextEdit->setLineWrapMode(QTextEdit::NoWrap);
}

void AbstractConsoleView::setLogBaseColor(const QColor& color)
{
    QPalette palette = m_logTextEdit->palette();
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(color, Qt::SolidPattern));
    m_logTextEdit->setPalette(palette);
}

void AbstractConsoleView::toggleViewLog(bool toggled)
{
    if (toggled) {
        setLogBaseColor(LogActiveColor);
    } else {
        setLogBaseColor(LogInactiveColor);
        // Switching the log off discards what was shown. Lines that arrive while it is off are
        // never stored, so turning it back on starts empty.
        m_logTextEdit->clear();
    }
}

void AbstractConsoleView::receiveEvent(const common::Evcode majorEvcode, const common::Evcode, const std::string& event)
{
    // Only non-empty events of the audit major code are logged, and only while the log view is
    // switched on; the minor code is ignored.
    if (majorEvcode != AUDIT_EVENT || !m_viewLogAction->isChecked() || event.empty()) {
        return;
    }
    // The local wall-clock time as the machine shows it, with English month names whatever the locale.
    const QString prefix = QLocale(QLocale::English).toString(QDateTime::currentDateTime(), LogTimeFormat)
        + QLatin1Char(' ') + HostName() + QLatin1Char(' ');
    // HostName can throw std::system_error here; then no line is appended and the exception leaves
    // receiveEvent. The event bytes are read as UTF-8.
    appendLogLine(prefix + QString::fromUtf8(event.data(), static_cast<qsizetype>(event.size())));
}

void AbstractConsoleView::appendLogLine(const QString& line)
{
    // The line holds names and subjects chosen by other users: it is inserted as text, never as markup.
    QTextCursor cursor(m_logTextEdit->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is started only after existing text, so the first line does not begin with an
    // empty one.
    if (!m_logTextEdit->document()->isEmpty()) {
        cursor.insertBlock();
    }
    QTextCharFormat plain;
    QTextCharFormat failure;
    failure.setForeground(LogFailureColor);
    qsizetype from = 0;
    // Each occurrence of the marker is written in the failure colour, and the text around it in a
    // default format, so the colour never carries over. Example: "a outcome=failure b" inserts "a
    // " plain and the marker coloured, then " b" plain after the loop.
    for (qsizetype at = line.indexOf(FailureMarker); at >= 0; at = line.indexOf(FailureMarker, from)) {
        cursor.insertText(line.mid(from, at - from), plain);
        cursor.insertText(FailureMarker, failure);
        from = at + FailureMarker.size();
    }
    cursor.insertText(line.mid(from), plain);
}

void AbstractConsoleView::networkSettings()
{
    NetworkSettingsDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    NetworkSettings settings;
    // Only an accepted dialog changes the settings. The port is cast to unsigned and the server
    // name is trimmed of surrounding spaces before being set.
    settings.setServerPort(static_cast<unsigned int>(dialog.getServerPort()));
    settings.setServerName(dialog.getServerName().trimmed());
    settings.setDefaultTimeZone(dialog.getDefaultTimeZone());
}

void AbstractConsoleView::authenticateUserReplyHandler(const common::Opcode, const common::Opcode, const std::string&,
    const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string&)
{
    // When both codes are 0, no box is shown.
    if (majorErcode == 0 && minorErcode == 0) {
        return;
    }
    const QString title = tr("AuthenticateUser");
    const auto warning = [this, &title](const QString& text) { QMessageBox::warning(this, title, text); };
    const auto critical = [this, &title](const QString& text) { QMessageBox::critical(this, title, text); };
    // The box kind depends on the major code alone. Each listed code maps to a fixed warning or
    // critical text, and the minor code is shown only by the default case.
    switch (majorErcode) {
    case -1:
        warning(tr("AuthenticateUserServiceNoReplyEr"));
        break;
    case 3:
        critical(tr("AuthenticateUserDatabaseConnectionEr"));
        break;
    case 4:
        critical(tr("AuthenticateUserDatabaseExecuteStatementEr"));
        break;
    case 5:
        critical(tr("AuthenticateUserDatabaseInvalidArgumentEr"));
        break;
    case 6:
        critical(tr("AuthenticateUserDatabaseNullPointerEr"));
        break;
    case 7:
        critical(tr("AuthenticateUserDatabasePrepareStatementEr"));
        break;
    case 63:
        warning(tr("AuthenticateUserServiceBadPasswordEr"));
        break;
    case 64:
        critical(tr("AuthenticateUserServiceBadSequenceValueEr"));
        break;
    case 81:
        critical(tr("AuthenticateUserServiceDecryptionAuthenticationEr"));
        break;
    case 82:
        critical(tr("AuthenticateUserServiceEncryptionAuthenticationEr"));
        break;
    case 83:
        critical(tr("AuthenticateUserServiceInsertSessionRecordEr"));
        break;
    case 85:
        warning(tr("AuthenticateUserServiceInvalidMajorProtocolEr"));
        break;
    case 86:
        warning(tr("AuthenticateUserServiceInvalidMinorProtocolEr"));
        break;
    case 92:
        warning(tr("AuthenticateUserServiceNoUserFoundEr"));
        break;
    default:
        // Also major 0 with another minor: every reply that is not (0, 0) is reported.
        critical(tr("AuthenticateUserDefaultEr").arg(majorErcode).arg(minorErcode));
        break;
    }
}

void AbstractConsoleView::closeEvent(QCloseEvent* event)
{
    // The window closes only when logOff returns true; otherwise the close is ignored and the
    // window stays open.
    if (logOff()) {
        event->accept();
    } else {
        event->ignore();
    }
}
