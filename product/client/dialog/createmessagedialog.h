#pragma once

#include <QDialog>

class QDialogButtonBox;
class QPushButton;
class QTabWidget;
class CreateMessageDialogGeneralTab;
class CreateMessageDialogMessageContentPermissionsTab;
class CreateMessageDialogMessageUserPermissionsTab;

namespace brv::data {
class Message;
} // namespace brv::data

// The subject and the recipients' permissions of a new message, edited in the caller's record while the user
// works; it sends nothing. OK is enabled while the subject holds more than blanks.
class CreateMessageDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 480;

    CreateMessageDialog(brv::data::Message* message, QWidget* parent);

    CreateMessageDialogGeneralTab* generalTab() const { return m_generalTab; }
    CreateMessageDialogMessageContentPermissionsTab* contentTab() const { return m_contentTab; }
    CreateMessageDialogMessageUserPermissionsTab* userTab() const { return m_userTab; }
    QPushButton* okPushButton() const { return m_okPushButton; }

public slots:
    // Stores the trimmed subject when it is not empty, and enables OK exactly then.
    void messageSubjectTextEdited(const QString& text);

private:
    brv::data::Message* m_message;
    QTabWidget* m_tabWidget;
    QDialogButtonBox* m_buttonBox;
    CreateMessageDialogGeneralTab* m_generalTab;
    CreateMessageDialogMessageContentPermissionsTab* m_contentTab;
    CreateMessageDialogMessageUserPermissionsTab* m_userTab;
    QPushButton* m_okPushButton;
    QPushButton* m_cancelPushButton;
};
