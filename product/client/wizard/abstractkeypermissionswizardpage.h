#pragma once

#include <QWizardPage>

#include <span>
#include <vector>

class QCheckBox;

// The permissions a new key grants: one check box per permission, top to bottom, each registered as a wizard
// field (bool) that the wizard turns into one bit of the key's permission word. Any combination, none included,
// lets the user go on: the summary warns about a key without permissions.
class AbstractKeyPermissionsWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    struct Permission
    {
        const char* field;
        const char* context; // of the label's translation
        const char* label;
        bool on; // when the page is built
    };

protected:
    AbstractKeyPermissionsWizardPage(QWidget* parent, std::span<const Permission> permissions);

    // The box of the permission at `index` in the table.
    QCheckBox* box(std::size_t index) const;

private:
    std::vector<QCheckBox*> m_boxes;
};
