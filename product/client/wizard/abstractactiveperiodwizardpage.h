#pragma once

#include <QWizardPage>

#include <span>
#include <vector>

class QCheckBox;
class QGroupBox;

// A page of one checkable group of check boxes, one wizard field (bool) per box, all on by default. Turning the
// group off turns every box off; turning it on turns every box on again, whatever single choices were made.
class AbstractActivePeriodWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    // One box: its label key in the shared context and the name of its wizard field.
    struct Period
    {
        const char* label;
        const char* field;
    };

    // Going Back keeps the user's choices instead of restoring the defaults.
    void cleanupPage() override;

public slots:
    void toggleCheckBoxes(bool state);

protected:
    // The derived page sets its own title and subtitle.
    AbstractActivePeriodWizardPage(
        QWidget* parent, const QString& groupTitle, std::span<const Period> periods, const char* logo);

private:
    QGroupBox* m_group;
    std::vector<QCheckBox*> m_boxes;
};
