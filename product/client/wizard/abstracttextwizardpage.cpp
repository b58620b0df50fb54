/*
 * Fills the page with one read-only QTextEdit. setText both stores the composed HTML in m_html and
 * shows it, so text() returns it as composed. translated looks keys up through keyconditions with
 * this page as context.
 */
#include "product/client/wizard/abstracttextwizardpage.h"

#include "product/client/wizard/keyconditions.h"

#include <QTextEdit>
#include <QVBoxLayout>

AbstractTextWizardPage::AbstractTextWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_text(new QTextEdit(this))
{
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
}

void AbstractTextWizardPage::cleanupPage() { }

QString AbstractTextWizardPage::text() const
{
    // Returns the stored string rather than m_text->toHtml(), which would give back the editor's
    // rewritten markup.
    return m_html;
}

void AbstractTextWizardPage::setText(const QString& html)
{
    m_html = html;
    m_text->setHtml(html);
}

QString AbstractTextWizardPage::translated(const char* key) const
{
    return keyconditions::Translate(*this, key);
}
