#pragma once

#include <QWizardPage>

class QCheckBox;

// The key's master switch: one check box, wizard field "active" (bool), on by default. The logo shows whether
// the key will be active.
class SelectActiveStatusWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit SelectActiveStatusWizardPage(QWidget* parent);

    // Going Back keeps the user's choice instead of restoring the default.
    void cleanupPage() override;

public slots:
    // Any non-zero check state shows the play logo, zero the stop logo.
    void toggleActiveStatus(int state);

private:
    QCheckBox* m_activeStatus;
};
