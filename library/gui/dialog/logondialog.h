#pragma once

#include "library/gui/dialog/networkdialog.h"

#include <string>

class QCheckBox;

// The modal dialog in which the user enters a user name and a password to log on, above the network fields of
// NetworkDialog, which the Options box shows or hides. Two links start the recovery of a forgotten user name or
// password: each runs to its end inside the slot, as modal dialogs of its own above this one, and talks to the
// server directly. The dialog stores nothing; the console reads the getters after exec() returned Accepted.
class LogonDialog : public NetworkDialog
{
    Q_OBJECT

public:
    explicit LogonDialog(QWidget* parent = nullptr);
    ~LogonDialog() override;

    // Both without surrounding white space; white space inside stays.
    QString getUserName() const;
    QString getUserPassword() const;

    // Return in one of the five fields moves the focus on instead of pressing OK. The dialog does not install
    // this filter on its fields: Return presses OK, which is what a user who typed the password expects.
    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void initialize();
    virtual void initializeWindow();
    virtual void initializeLayout();
    virtual void initializeWidgets();

    void setFocusUserName();
    void setFocusUserPassword();
    void setFocusServerName();
    void clearUserName();
    void clearUserPassword();
    void clear();

public slots:
    // An empty server name can reach no server: it keeps the dialog open with a warning and the server fields
    // shown.
    void accept() override;
    void toggleShowPassword(int state);
    void optionsStateChanged(int state);
    // The link text is ignored.
    void forgotUserName(const QString& link);
    void forgotPassword(const QString& link);

private:
    struct RecoveryTarget;
    bool beginRecovery(RecoveryTarget& target, const char* questionTitle, const char* questionText);
    bool confirmAuthcode(const std::string& authcode, const char* title, const char* label, const char* invalid);
    void warn(const QString& text);

    static constexpr int MINIMUM_WIDTH = 250;
    static constexpr int SPACER_EXTENT = 25;

    QLabel* m_userNameLabel;
    QLabel* m_userPasswordLabel;
    QLineEdit* m_userNameLineEdit;
    QLineEdit* m_userPasswordLineEdit;
    QCheckBox* m_showPasswordCheckBox;
    QCheckBox* m_optionsCheckBox;
    QLabel* m_forgotUserNameLabel;
    QLabel* m_forgotPasswordLabel;
};
