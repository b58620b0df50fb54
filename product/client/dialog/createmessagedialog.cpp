/*
 * Assembles the new-message dialog: a general tab and two permission tabs that all edit the same
 * message, with OK and Cancel in a button box. Subject edits from the general tab come back here,
 * where the subject is stored and OK is switched. The general tab's read-only switch goes straight
 * to both permission tabs. The minimum width is set from the layout so that every tab title fits.
 */
#include "product/client/dialog/createmessagedialog.h"

#include "library/gui/linguist.h"
#include "product/client/dialog/createmessagedialoggeneraltab.h"
#include "product/client/dialog/createmessagedialogmessagecontentpermissionstab.h"
#include "product/client/dialog/createmessagedialogmessageuserpermissionstab.h"
#include "schema/message3.pb.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

CreateMessageDialog::CreateMessageDialog(brv::data::Message* message, QWidget* parent)
    : QDialog(parent)
    , m_message(message)
    , m_tabWidget(new QTabWidget(this))
    , m_buttonBox(new QDialogButtonBox(this))
    , m_generalTab(new CreateMessageDialogGeneralTab(message, this))
    , m_contentTab(new CreateMessageDialogMessageContentPermissionsTab(message, this))
    , m_userTab(new CreateMessageDialogMessageUserPermissionsTab(message, this))
    , m_okPushButton(new QPushButton(Linguist::tr("Ok")))
    , m_cancelPushButton(new QPushButton(Linguist::tr("Cancel")))
{
    setWindowTitle(tr("CreateMessageDialogWindowTitle"));
    setWindowIcon(QIcon(":icons/32x32/mail_add.png"));
    m_tabWidget->addTab(m_generalTab, Linguist::tr("GeneralTab"));
    m_tabWidget->addTab(m_contentTab, QIcon(":icons/32x32/mail_open2.png"), tr("MessageContentPermissionsTab"));
    m_tabWidget->addTab(m_userTab, QIcon(":icons/32x32/user.png"), tr("MessageUserPermissionsTab"));
    // OK waits for a subject that holds more than blanks; messageSubjectTextEdited is what enables
    // it.
    m_okPushButton->setEnabled(false);
    m_buttonBox->addButton(m_okPushButton, QDialogButtonBox::AcceptRole);
    m_buttonBox->addButton(m_cancelPushButton, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabWidget);
    layout->addWidget(m_buttonBox);
    // The tab titles are long: the dialog widens to show them whole rather than hiding the last behind arrows.
    m_tabWidget->setUsesScrollButtons(false);
    m_tabWidget->setElideMode(Qt::ElideNone);
    // This is measured after the two tab settings above, so the full width of the tab titles is
    // counted; the result is never below 480.
    setMinimumWidth(std::max(MINIMUM_WIDTH, layout->minimumSize().width()));
    // Focus starts in the subject field, the only field OK depends on.
    m_generalTab->subjectLineEdit()->setFocus();

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_generalTab, &CreateMessageDialogGeneralTab::messageSubjectTextEdited, this,
        &CreateMessageDialog::messageSubjectTextEdited);
    // A single read-only signal reaches both permission tabs, and each tab decides in its own
    // override what its boxes become.
    connect(m_generalTab, &CreateMessageDialogGeneralTab::messageReadOnlyStateChanged, m_contentTab,
        &AbstractMessagePermissionsTab::messageReadOnlyStateChanged);
    connect(m_generalTab, &CreateMessageDialogGeneralTab::messageReadOnlyStateChanged, m_userTab,
        &AbstractMessagePermissionsTab::messageReadOnlyStateChanged);
}

void CreateMessageDialog::messageSubjectTextEdited(const QString& text)
{
    // For example, "  Hi " stores "Hi" and enables OK. "   " stores nothing, so the message keeps
    // its last non-empty subject, and OK is disabled.
    const QString subject = text.trimmed();
    if (!subject.isEmpty()) {
        m_message->set_message_subject(subject.toStdString());
    }
    m_okPushButton->setEnabled(!subject.isEmpty());
}
