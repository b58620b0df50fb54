#pragma once

#include "library/gui/abstractviewwindow.h"

#include <QColor>

class QAction;
class QCloseEvent;
class QTextEdit;

// The base of the console: the actions that every console has (log on, log off, network settings, view log,
// about), the logged-off and logged-on modes they switch between, the read-only view of the session's audit
// lines, the storing of the network settings, and the message boxes for the error codes of a log-on reply.
// The derived console implements log-on and log-off and calls the initialize members in its own order.
class AbstractConsoleView : public AbstractViewWindow
{
    Q_OBJECT

public:
    static inline const QColor LogInactiveColor { 211, 211, 211 };
    static inline const QColor LogActiveColor { 255, 255, 255 };
    // The audit lines' failure marker, shown in red.
    static inline const QColor LogFailureColor { 255, 0, 0 };

    explicit AbstractConsoleView(QWidget* parent);
    ~AbstractConsoleView() override;

    int loggedOffMode() const { return m_loggedOffMode; }
    int loggedOnMode() const { return m_loggedOnMode; }
    QTextEdit* logTextEdit() const { return m_logTextEdit; }

    void initializeMode();
    void initializeWindow();
    void initializeFileMenu();
    void initializeEditMenu();
    void initializeViewMenu();
    void initializeStandardToolBar();
    virtual void initializeLogTextEdit();

    // Shows the message box that the reply's major error code selects; nothing for the codes (0, 0).
    virtual void authenticateUserReplyHandler(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
        const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
        const std::string& reply);

public slots:
    void receiveEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string()) override;
    virtual bool logOn() = 0;
    virtual bool logOff() = 0;
    virtual void networkSettings();
    virtual void toggleViewLog(bool toggled);

protected:
    void closeEvent(QCloseEvent* event) override;
    void setLogBaseColor(const QColor& color);
    // Appends one audit line as text: nothing in it is read as markup, and only the failure marker is coloured.
    void appendLogLine(const QString& line);

    QAction* m_logOnAction;
    QAction* m_logOffAction;
    QAction* m_networkSettingsAction;
    QAction* m_viewLogAction;
    QAction* m_aboutAction;
    QTextEdit* m_logTextEdit;
    int m_loggedOffMode;
    int m_loggedOnMode;
};
