#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QDialogButtonBox;
class QLayout;
class QLineEdit;
class QPushButton;

// The logged-on user's own options: the two e-mail notification switches, the address that receives
// notifications and authorization codes, and multi-factor authentication. Everything it shows is read from the
// registry's user record. The address is changed at once against the server, after the user typed back the code
// mailed to the new address. Multi-factor authentication is only switched here, after a mailed code was typed
// back; the caller reads the three switches after Save and stores them.
class UserOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UserOptionsDialog(QWidget* parent);
    ~UserOptionsDialog() override;

    bool isDocumentSharedNotificationEnabled() const;
    bool isMessageReceivedNotificationEnabled() const;
    bool isMultiFactorAuthenticationEnabled() const;
    // False when the user's record could not be read from the server: the switches shown are then not the
    // server's, and the caller must not save them.
    bool isUserLoaded() const;

public slots:
    void setUserEmailAddress();
    void enableMultiFactorAuthentication();
    void disableMultiFactorAuthentication();
    void accepted();
    void rejected();

private:
    static constexpr int MINIMUM_WIDTH = 640;

    struct MultiFactorFlow;

    void initializeWidgets();
    QLayout* getLayout();
    void showMultiFactorState(bool enabled);
    void runMultiFactorFlow(const MultiFactorFlow& flow);
    // Asks for the mailed code; true when the typed text matches `authcode`, after a warning with `invalid` when it
    // does not. False without a message when the user cancels.
    bool confirmAuthcode(const std::string& authcode, const char* title, const char* label, const char* invalid);

    QCheckBox* m_documentSharedCheckBox;
    QCheckBox* m_messageReceivedCheckBox;
    QCheckBox* m_multiFactorCheckBox;
    QLineEdit* m_emailAddressLineEdit;
    QPushButton* m_setEmailAddressButton;
    QPushButton* m_multiFactorButton;
    QDialogButtonBox* m_buttonBox;
    bool m_userLoaded = false;
};
