#pragma once

#include <QDialog>

class QDialogButtonBox;
class QPushButton;
class QTabWidget;
class MessageBrowserOptionsDialogGeneralTab;

// The message browser's options. OK stores the choice of the General tab, Cancel stores nothing; the browser
// reads the stored value the next time the user selects Messages.
class MessageBrowserOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* ACTIVATION_MODE = "MessageBrowser/Options/ActivationMode";
    // The stored values: list every message of the user, or only those assigned to no message folder.
    static constexpr int SHOW_ALL_MESSAGES = 0;
    static constexpr int SHOW_MESSAGES_NOT_IN_FOLDERS = 1;

    explicit MessageBrowserOptionsDialog(QWidget* parent);

    // The stored value as it stands, 0 when there is none; a value out of range is returned unchanged.
    static int GetActivationMode();

    MessageBrowserOptionsDialogGeneralTab* getGeneralTab() const { return m_generalTab; }
    QPushButton* getOkPushButton() const { return m_okPushButton; }
    QPushButton* getCancelPushButton() const { return m_cancelPushButton; }

public slots:
    // Stores the checked choice and accepts the dialog.
    void saveValues();

private:
    QTabWidget* m_tabWidget;
    QDialogButtonBox* m_buttonBox;
    MessageBrowserOptionsDialogGeneralTab* m_generalTab;
    QPushButton* m_okPushButton;
    QPushButton* m_cancelPushButton;
};
