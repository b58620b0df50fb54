/*
 * Puts two radio buttons in a QButtonGroup under their stored ids, lays them out in a group box,
 * and checks the one matching the stored activation mode when built; the dialog reads the checked
 * id on OK.
 */
#include "product/client/dialog/messagebrowseroptionsdialoggeneraltab.h"

#include "product/client/dialog/messagebrowseroptionsdialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

MessageBrowserOptionsDialogGeneralTab::MessageBrowserOptionsDialogGeneralTab(QWidget* parent)
    : QWidget(parent)
    , m_buttonGroup(new QButtonGroup(this))
    , m_showAllMessagesRadioButton(new QRadioButton(tr("MessagesActivationModeShowAllMessages")))
    , m_showUnassignedMessagesRadioButton(
          new QRadioButton(tr("MessagesActivationModeShowMessagesNotAssignedToFolders")))
{
    // QButtonGroup is exclusive by default, so exactly one of the two stays checked once the
    // constructor has checked one.
    m_buttonGroup->addButton(m_showAllMessagesRadioButton, MessageBrowserOptionsDialog::SHOW_ALL_MESSAGES);
    m_buttonGroup->addButton(
        m_showUnassignedMessagesRadioButton, MessageBrowserOptionsDialog::SHOW_MESSAGES_NOT_IN_FOLDERS);

    // The group box and the buttons have no parent until the layouts reparent them to this tab.
    auto* groupBox = new QGroupBox(tr("MessagesActivationMode"));
    auto* groupLayout = new QVBoxLayout(groupBox);
    groupLayout->addWidget(new QLabel(tr("ActivationModeLabel")));
    groupLayout->addWidget(m_showAllMessagesRadioButton);
    groupLayout->addWidget(m_showUnassignedMessagesRadioButton);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(groupBox);

    // A value nobody could have chosen here is shown as the default but left stored until the user presses OK.
    const int mode = MessageBrowserOptionsDialog::GetActivationMode();
    if (mode == MessageBrowserOptionsDialog::SHOW_MESSAGES_NOT_IN_FOLDERS) {
        m_showUnassignedMessagesRadioButton->setChecked(true);
    } else {
        // E.g. a stored 5 logs a warning and checks show all, while a stored 0 checks it without a
        // warning.
        if (mode != MessageBrowserOptionsDialog::SHOW_ALL_MESSAGES) {
            qWarning("Activation mode value incorrect; using default value.");
        }
        m_showAllMessagesRadioButton->setChecked(true);
    }
}
