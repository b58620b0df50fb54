/*
 * Creates the seven condition pages in the constructor, parented to the wizard, and exposes them
 * through getters so that the derived wizard and its pages can reach them. addPages, which the
 * derived wizard calls once its own pages exist, lists every page in walking order and hands them,
 * with the minimum size, to InitializeWizard. accept only forwards to QWizard.
 */
#include "product/client/wizard/abstractcreatekeywizard.h"

#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/selectactivedayswizardpage.h"
#include "product/client/wizard/selectactivehourswizardpage.h"
#include "product/client/wizard/selectactivemonthswizardpage.h"
#include "product/client/wizard/selectactivestatuswizardpage.h"
#include "product/client/wizard/selectexpirationdatewizardpage.h"
#include "product/client/wizard/selectpasscodewizardpage.h"
#include "product/client/wizard/selectsessiondurationwizardpage.h"

#include <QList>

AbstractCreateKeyWizard::AbstractCreateKeyWizard(QWidget* parent)
    : QWizard(parent)
    , m_activeStatusPage(new SelectActiveStatusWizardPage(this))
    , m_activeMonthsPage(new SelectActiveMonthsWizardPage(this))
    , m_activeDaysPage(new SelectActiveDaysWizardPage(this))
    , m_activeHoursPage(new SelectActiveHoursWizardPage(this))
    , m_sessionDurationPage(new SelectSessionDurationWizardPage(this))
    , m_expirationDatePage(new SelectExpirationDateWizardPage(this))
    , m_passcodePage(new SelectPasscodeWizardPage(this))
{ }

AbstractCreateKeyWizard::~AbstractCreateKeyWizard() = default;

void AbstractCreateKeyWizard::accept()
{
    QWizard::accept();
}

void AbstractCreateKeyWizard::addPages(
    const char* icon, std::initializer_list<QWizardPage*> leading, QWizardPage* userPage, QWizardPage* confirmationPage)
{
    // Leading pages go first, so they get the lowest ids; with the document wizard's three leading
    // pages, the status page becomes id 3 and the confirmation page id 11.
    QList<QWizardPage*> pages(leading);
    pages << m_activeStatusPage << m_activeMonthsPage << m_activeDaysPage << m_activeHoursPage << m_sessionDurationPage
          << m_expirationDatePage << m_passcodePage << userPage << confirmationPage;
    keyconditions::InitializeWizard(*this, icon, QSize(MINIMUM_WIDTH, MINIMUM_HEIGHT), pages);
}
