/*
 * Builds the session-duration page: an unrestricted or restricted choice, and a form with a
 * numeric duration and a minutes/hours unit. The choice, the spin box value and the combo box
 * index are registered as wizard fields for the confirmation page and the wizard to read. The form
 * is shown only while the restricted option is checked. Every value set here is kept across Back,
 * because cleanupPage does nothing.
 */
#include "product/client/wizard/selectsessiondurationwizardpage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWizard>

namespace {

constexpr char LOGO[] = ":icons/32x32/stopwatch.png";

} // namespace

SelectSessionDurationWizardPage::SelectSessionDurationWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_unrestrictedDuration(new QRadioButton(tr("UnrestrictedDuration"), this))
    , m_restrictedDuration(new QRadioButton(tr("RestrictedDuration"), this))
    , m_durationLabel(new QLabel(tr("Duration"), this))
    , m_duration(new QSpinBox(this))
    , m_unitsLabel(new QLabel(tr("Units"), this))
    , m_units(new QComboBox(this))
{
    setTitle(tr("SelectSessionDurationWizardPageTitle"));
    setSubTitle(tr("SelectSessionDurationWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(LOGO));

    m_unrestrictedDuration->setChecked(true);
    // The range is set before the value, because setValue clamps to the current range; the default
    // of 60 lies inside 1 to 28800.
    m_duration->setRange(MINIMUM_DURATION, MAXIMUM_DURATION);
    m_duration->setValue(DEFAULT_DURATION);
    // Items are inserted at the fixed indexes, so the combo index matches MINUTES_INDEX or
    // HOURS_INDEX; the confirmation page treats any nonzero index as hours.
    m_units->insertItem(MINUTES_INDEX, tr("Minutes"));
    m_units->insertItem(HOURS_INDEX, tr("Hours"));
    m_units->setCurrentIndex(MINUTES_INDEX);
    m_durationLabel->setBuddy(m_duration);
    m_durationLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_unitsLabel->setBuddy(m_units);
    m_unitsLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    registerField("restrictedDuration", m_restrictedDuration);
    registerField("durationSpinBox", m_duration);
    // QWizard reads a combo box field as its current index, so this field is an int, not the unit
    // text.
    registerField("durationComboBox", m_units);

    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* form = new QFormLayout;
    form->addRow(m_durationLabel, m_duration);
    form->addRow(m_unitsLabel, m_units);
    auto* formRow = new QHBoxLayout;
    formRow->addLayout(form);
    // The stretch keeps the form at its natural width on the left.
    formRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_unrestrictedDuration);
    layout->addWidget(m_restrictedDuration);
    layout->addWidget(line);
    layout->addLayout(formRow);
    layout->addStretch();

    connect(
        m_restrictedDuration, &QRadioButton::toggled, this, &SelectSessionDurationWizardPage::toggleRestrictedDuration);
    // The unrestricted button was checked before the connect, so no toggle signal has run the
    // slot; this call hides the form to match.
    toggleRestrictedDuration(false);
}

void SelectSessionDurationWizardPage::cleanupPage() { }

void SelectSessionDurationWizardPage::toggleRestrictedDuration(bool state)
{
    m_durationLabel->setVisible(state);
    m_duration->setVisible(state);
    m_unitsLabel->setVisible(state);
    m_units->setVisible(state);
}
