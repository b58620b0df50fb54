#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name and the description of a new user group. Nothing is checked: an empty name comes back as ""
// and the caller decides.
class CreateGroupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CreateGroupDialog(QWidget* parent = nullptr);
    ~CreateGroupDialog() override;

    // Both without surrounding white space.
    QString getGroupName() const;
    QString getGroupDescription() const;

protected:
    QLabel* m_groupNameLabel;
    QLabel* m_groupDescriptionLabel;
    QLineEdit* m_groupNameLineEdit;
    QLineEdit* m_groupDescriptionLineEdit;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;

private:
    static constexpr int MINIMUM_WIDTH = 300;
    static constexpr int SEPARATOR_MINIMUM_HEIGHT = 10;
};
