#pragma once

#include <QWizardPage>

class QTextEdit;

// A wizard page that shows one read-only rich text filling the page, which takes no focus and allows no
// selection: the introductions and summaries of the key wizards. Its texts are looked up with the page's own class
// name as context.
class AbstractTextWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    // Nothing to reset when the user goes Back.
    void cleanupPage() override;

    // The HTML last shown, as it was composed.
    QString text() const;

protected:
    explicit AbstractTextWizardPage(QWidget* parent);

    // Shows `html`; names from outside must be escaped by the caller.
    void setText(const QString& html);
    // The translation of `key` in the page's own context.
    QString translated(const char* key) const;

private:
    QTextEdit* m_text;
    QString m_html;
};
