#pragma once

#include <QWizardPage>

class QCalendarWidget;
class QDate;

// The date on which a key expires: a preset period from today, or a day (tomorrow or later) picked in the
// calendar after "Select". Wizard field "expirationDateCalendar" (QDate, a local calendar date).
class SelectExpirationDateWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit SelectExpirationDateWizardPage(QWidget* parent);

    // Going Back keeps the user's choice instead of restoring the default.
    void cleanupPage() override;

public slots:
    // Each preset, when turned on, locks the calendar and selects today plus its period.
    void toggleOneWeekExpirationDate(bool state);
    void toggleTwoWeeksExpirationDate(bool state);
    void toggleOneMonthExpirationDate(bool state);
    void toggleThreeMonthsExpirationDate(bool state);
    void toggleSixMonthsExpirationDate(bool state);
    void toggleNineMonthsExpirationDate(bool state);
    void toggleOneYearExpirationDate(bool state);
    void toggleTwoYearsExpirationDate(bool state);
    void toggleThreeYearsExpirationDate(bool state);
    void toggleFourYearsExpirationDate(bool state);
    void toggleFiveYearsExpirationDate(bool state);
    void toggleTenYearsExpirationDate(bool state);
    // Lets the user pick a day; the selected date stays until then.
    void toggleSelectExpirationDate(bool state);

private:
    void selectPreset(const QDate& date);

    QCalendarWidget* m_calendar;
};
