#pragma once

#include <QString>
#include <QWizard>

class QWizardPage;

// A small wizard that changes one condition of an existing key: an introduction, the shared condition page and a
// confirmation. It writes no key and sends nothing; its caller reads the choice through the wizard's accessors
// after Accepted. The derived wizard makes its three pages and hands them to addPages().
class AbstractKeyConditionWizard : public QWizard
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 640;
    static constexpr int MINIMUM_HEIGHT = 480;

    ~AbstractKeyConditionWizard() override;

protected:
    explicit AbstractKeyConditionWizard(QWidget* parent);

    // Sets the window title (the key "<class>Title" in the wizard's own context), the icon, the size and the
    // style, and adds the pages as ids 0, 1 and 2.
    void addPages(const char* icon, QWizardPage* introduction, QWizardPage* condition, QWizardPage* confirmation);
};
