#pragma once

#include <QTranslator>
#include <QWizard>
#include <QWizardPage>

#include <gtest/gtest.h>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

// A small wizard with the English texts, in which a page under test stands behind a plain first page, so that a
// test can go forward to it and Back from it, and read its values through the wizard's named fields.
class WizardPageFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds the page after the plain first page and opens the wizard on the first page.
    template <typename Page> Page* addPage()
    {
        m_wizard.addPage(new QWizardPage(&m_wizard));
        auto* page = new Page(&m_wizard);
        m_wizard.addPage(page);
        // A last page, so that Next on the page under test has somewhere to go.
        m_wizard.addPage(new QWizardPage(&m_wizard));
        m_wizard.restart();
        return page;
    }

    // Goes from the first page to the page under test.
    void goToPage();
    // Goes Back from the page under test and forward to it again.
    void goBackAndForward();

    QTranslator m_translator;
    QWizard m_wizard;
};
