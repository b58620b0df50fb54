/*
 * Builds a page holding one checkable group box with a check box per Period, each registered as a
 * bool wizard field under that period's field name. The group's toggled signal drives
 * toggleCheckBoxes, which sets every box to the group's new state. The constructor leaves the
 * group unchecked and connects the signal before checking it again.
 */
#include "product/client/wizard/abstractactiveperiodwizardpage.h"

#include "library/gui/linguist.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWizard>

AbstractActivePeriodWizardPage::AbstractActivePeriodWizardPage(
    QWidget* parent, const QString& groupTitle, std::span<const Period> periods, const char* logo)
    : QWizardPage(parent)
    , m_group(new QGroupBox(this))
{
    setPixmap(QWizard::LogoPixmap, QPixmap(logo));

    auto* column = new QVBoxLayout(m_group);
    for (const Period& period : periods) {
        auto* box = new QCheckBox(Linguist::tr(period.label), m_group);
        registerField(period.field, box);
        column->addWidget(box);
        m_boxes.push_back(box);
    }
    m_group->setTitle(groupTitle);
    m_group->setCheckable(true);
    // Unchecking first makes the final setChecked(true) a real change, which is what emits
    // toggled; the signal is not connected yet, so this step leaves the new boxes alone.
    m_group->setChecked(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    layout->addStretch();

    connect(m_group, &QGroupBox::toggled, this, &AbstractActivePeriodWizardPage::toggleCheckBoxes);
    // Turning the group on turns every box on: that is where the defaults come from.
    m_group->setChecked(true);
}

void AbstractActivePeriodWizardPage::cleanupPage() { }

void AbstractActivePeriodWizardPage::toggleCheckBoxes(bool state)
{
    for (QCheckBox* box : m_boxes) {
        box->setChecked(state);
    }
}
