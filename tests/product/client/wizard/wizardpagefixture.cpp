/*
 * Installs the English translation around each test and moves the fixture's wizard from its plain
 * first page to the page under test and back, asserting that the wizard lands on that page.
 */
#include "tests/product/client/wizard/wizardpagefixture.h"

#include <QCoreApplication>

namespace {

constexpr char TRANSLATIONS[] = ":build/client_en.qm";
// QWizard numbers pages from 0 as they are added, and addPage adds the page under test second, so
// its id is 1.
constexpr int PAGE_UNDER_TEST = 1;

} // namespace

void WizardPageFixture::SetUp()
{
    ASSERT_TRUE(m_translator.load(TRANSLATIONS));
    QCoreApplication::installTranslator(&m_translator);
}

void WizardPageFixture::TearDown()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void WizardPageFixture::goToPage()
{
    m_wizard.next();
    ASSERT_EQ(m_wizard.currentId(), PAGE_UNDER_TEST);
}

void WizardPageFixture::goBackAndForward()
{
    ASSERT_EQ(m_wizard.currentId(), PAGE_UNDER_TEST);
    m_wizard.back();
    m_wizard.next();
    ASSERT_EQ(m_wizard.currentId(), PAGE_UNDER_TEST);
}
