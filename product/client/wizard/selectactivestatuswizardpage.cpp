/*
 * Builds a page with one check box, registered as the wizard field "active", and swaps the logo
 * between the stop and play icons as the box changes. The constructor installs the stop logo,
 * connects the box and only then checks it, so the connected slot itself puts up the play logo.
 */
#include "product/client/wizard/selectactivestatuswizardpage.h"

#include <QCheckBox>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWizard>

namespace {

constexpr char ACTIVE_LOGO[] = ":icons/32x32/key_play.png";
constexpr char INACTIVE_LOGO[] = ":icons/32x32/key_stop.png";
constexpr char ACTIVE_FIELD[] = "active";

} // namespace

SelectActiveStatusWizardPage::SelectActiveStatusWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_activeStatus(new QCheckBox(this))
{
    setTitle(tr("SelectActiveStatusWizardPageTitle"));
    setSubTitle(tr("SelectActiveStatusWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(INACTIVE_LOGO));

    m_activeStatus->setText(tr("ActiveStatus"));
    // A check box registered without a property name gives its checked state as the field's bool
    // value.
    registerField(ACTIVE_FIELD, m_activeStatus);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_activeStatus);
    layout->addStretch();

    connect(m_activeStatus, &QCheckBox::stateChanged, this, &SelectActiveStatusWizardPage::toggleActiveStatus);
    // Turning the box on as its default also switches the logo to play.
    m_activeStatus->setChecked(true);
}

// The base version, which resets registered fields to their initial values, is not called.
void SelectActiveStatusWizardPage::cleanupPage() { }

void SelectActiveStatusWizardPage::toggleActiveStatus(int state)
{
    // stateChanged passes a Qt::CheckState as int: Unchecked is 0, PartiallyChecked 1 and Checked
    // 2.
    setPixmap(QWizard::LogoPixmap, QPixmap(state != 0 ? ACTIVE_LOGO : INACTIVE_LOGO));
}
