#pragma once

#include <QWidget>

class QButtonGroup;
class QRadioButton;

// The General tab of the message browser options: whether selecting Messages lists all of the user's messages
// or only those in no message folder. The radio buttons' ids in the group are the stored values.
class MessageBrowserOptionsDialogGeneralTab : public QWidget
{
    Q_OBJECT

public:
    explicit MessageBrowserOptionsDialogGeneralTab(QWidget* parent);

    QButtonGroup* getButtonGroup() const { return m_buttonGroup; }

private:
    QButtonGroup* m_buttonGroup;
    QRadioButton* m_showAllMessagesRadioButton;
    QRadioButton* m_showUnassignedMessagesRadioButton;
};
