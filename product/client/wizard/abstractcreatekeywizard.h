#pragma once

#include <QWizard>

#include <initializer_list>

class QWizardPage;
class SelectActiveDaysWizardPage;
class SelectActiveHoursWizardPage;
class SelectActiveMonthsWizardPage;
class SelectActiveStatusWizardPage;
class SelectExpirationDateWizardPage;
class SelectPasscodeWizardPage;
class SelectSessionDurationWizardPage;

// What the wizards that give users keys to a document or a folder share: the condition pages (the switch, the
// months, weekdays and hours, the session duration, the expiration date and a passcode), which stand between the
// derived wizard's own leading pages and its user and confirmation pages, and the window's frame. The derived
// wizard makes its own pages and hands them to addPages().
class AbstractCreateKeyWizard : public QWizard
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 800;
    static constexpr int MINIMUM_HEIGHT = 600;

    ~AbstractCreateKeyWizard() override;

    SelectActiveStatusWizardPage* getSelectActiveStatusWizardPage() const { return m_activeStatusPage; }
    SelectActiveMonthsWizardPage* getSelectActiveMonthsWizardPage() const { return m_activeMonthsPage; }
    SelectActiveDaysWizardPage* getSelectActiveDaysWizardPage() const { return m_activeDaysPage; }
    SelectActiveHoursWizardPage* getSelectActiveHoursWizardPage() const { return m_activeHoursPage; }
    SelectSessionDurationWizardPage* getSelectSessionDurationWizardPage() const { return m_sessionDurationPage; }
    SelectExpirationDateWizardPage* getSelectExpirationDateWizardPage() const { return m_expirationDatePage; }
    SelectPasscodeWizardPage* getSelectPasscodeWizardPage() const { return m_passcodePage; }

    // Only closes the dialog: the caller builds the keys and sends them.
    void accept() override;

protected:
    // Makes the condition pages, with the wizard as their parent.
    explicit AbstractCreateKeyWizard(QWidget* parent);

    // Sets the window title (the key "<class>Title" in the derived wizard's own context), the icon, the size and
    // the style, and adds the leading pages, the condition pages, the user page and the confirmation page in this
    // order: the page id is the position.
    void addPages(const char* icon, std::initializer_list<QWizardPage*> leading, QWizardPage* userPage,
        QWizardPage* confirmationPage);

private:
    SelectActiveStatusWizardPage* m_activeStatusPage;
    SelectActiveMonthsWizardPage* m_activeMonthsPage;
    SelectActiveDaysWizardPage* m_activeDaysPage;
    SelectActiveHoursWizardPage* m_activeHoursPage;
    SelectSessionDurationWizardPage* m_sessionDurationPage;
    SelectExpirationDateWizardPage* m_expirationDatePage;
    SelectPasscodeWizardPage* m_passcodePage;
};
