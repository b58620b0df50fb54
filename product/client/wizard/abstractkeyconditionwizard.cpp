/*
 * Forwards the three pages, in order, with the wizard's minimum size to InitializeWizard, which
 * sets the frame and adds them; the constructor and destructor do nothing more.
 */
#include "product/client/wizard/abstractkeyconditionwizard.h"

#include "product/client/wizard/keyconditions.h"

#include <QWizardPage>

AbstractKeyConditionWizard::AbstractKeyConditionWizard(QWidget* parent)
    : QWizard(parent)
{ }

AbstractKeyConditionWizard::~AbstractKeyConditionWizard() = default;

void AbstractKeyConditionWizard::addPages(
    const char* icon, QWizardPage* introduction, QWizardPage* condition, QWizardPage* confirmation)
{
    keyconditions::InitializeWizard(
        *this, icon, QSize(MINIMUM_WIDTH, MINIMUM_HEIGHT), { introduction, condition, confirmation });
}
