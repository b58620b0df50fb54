#pragma once

#include "product/client/wizard/abstracttextwizardpage.h"

class QWizard;

// The last page of a key condition wizard: one sentence that says what the key will get, rewritten from the
// current fields each time the page is entered. The derived page says when Finish is allowed.
class AbstractKeyConditionConfirmationWizardPage : public AbstractTextWizardPage
{
    Q_OBJECT

public:
    void initializePage() override;

protected:
    static constexpr char LOGO[] = ":icons/32x32/signal_flag_checkered.png";

    // The names are shown as given, never read as markup.
    AbstractKeyConditionConfirmationWizardPage(
        const QString& objectName, const QString& userDisplayName, QWizard* wizard);

    virtual QString confirmation() const = 0;
    // The translation of `key` with %1 = the object name and %2 = the user display name.
    QString named(const char* key) const;

    const QString m_objectName;
    const QString m_userDisplayName;
};
