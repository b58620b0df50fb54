#pragma once

#include <QWizardPage>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// How long a document or folder may stay open through a key. Wizard fields: "restrictedDuration" (bool),
// "durationSpinBox" (int, 1 to 28800) and "durationComboBox" (int: 0 minutes, 1 hours). The wizards turn them
// into seconds themselves.
class SelectSessionDurationWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_DURATION = 1;
    // 28800 minutes is 20 days, 28800 hours 1200 days.
    static constexpr int MAXIMUM_DURATION = 28800;
    static constexpr int DEFAULT_DURATION = 60;
    static constexpr int MINUTES_INDEX = 0;
    static constexpr int HOURS_INDEX = 1;

    explicit SelectSessionDurationWizardPage(QWidget* parent);

    // Going Back keeps the user's choices instead of restoring the defaults.
    void cleanupPage() override;

public slots:
    // Shows the duration and unit inputs while a restricted duration is chosen; hiding keeps their values.
    void toggleRestrictedDuration(bool state);

private:
    QRadioButton* m_unrestrictedDuration;
    QRadioButton* m_restrictedDuration;
    QLabel* m_durationLabel;
    QSpinBox* m_duration;
    QLabel* m_unitsLabel;
    QComboBox* m_units;
};
