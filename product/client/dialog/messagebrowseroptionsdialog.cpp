/*
 * Wraps the General tab in a tab widget above OK and Cancel, and stores the tab's checked button
 * id under ACTIVATION_MODE when OK is pressed. GetActivationMode is static, so it can be called
 * without building a dialog.
 */
#include "product/client/dialog/messagebrowseroptionsdialog.h"

#include "library/core/lib/settings.h"
#include "library/gui/linguist.h"
#include "product/client/dialog/messagebrowseroptionsdialoggeneraltab.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QSize MINIMUM_SIZE(640, 240);

} // namespace

MessageBrowserOptionsDialog::MessageBrowserOptionsDialog(QWidget* parent)
    : QDialog(parent)
    , m_tabWidget(new QTabWidget(this))
    , m_buttonBox(new QDialogButtonBox(this))
    , m_generalTab(new MessageBrowserOptionsDialogGeneralTab(this))
    , m_okPushButton(new QPushButton(Linguist::tr("Ok")))
    , m_cancelPushButton(new QPushButton(Linguist::tr("Cancel")))
{
    setMinimumSize(MINIMUM_SIZE);
    setWindowTitle(tr("MessageBrowserOptionsDialogWindowTitle"));
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/window_gear.png")));

    m_tabWidget->addTab(m_generalTab, Linguist::tr("GeneralTab"));
    m_buttonBox->addButton(m_okPushButton, QDialogButtonBox::AcceptRole);
    m_buttonBox->addButton(m_cancelPushButton, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabWidget);
    layout->addWidget(m_buttonBox);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MessageBrowserOptionsDialog::saveValues);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int MessageBrowserOptionsDialog::GetActivationMode()
{
    Settings settings;
    // A stored value that is not a number also converts to 0 through toInt.
    return settings.value(ACTIVATION_MODE, SHOW_ALL_MESSAGES).toInt();
}

void MessageBrowserOptionsDialog::saveValues()
{
    Settings settings;
    // The tab checks one of its two buttons when built, so checkedId gives 0 or 1 here and not the
    // -1 of an empty choice.
    settings.setValue(ACTIVATION_MODE, m_generalTab->getButtonGroup()->checkedId());
    accept();
}
