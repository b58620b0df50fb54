#pragma once

#include "product/client/wizard/abstractkeypermissionswizardpage.h"

// The two permissions of a new folder key: view and search its contents, both on at first.
class SelectFolderKeyPermissionsWizardPage : public AbstractKeyPermissionsWizardPage
{
    Q_OBJECT

public:
    explicit SelectFolderKeyPermissionsWizardPage(QWidget* parent);

    // Going Back keeps both boxes as they are.
    void cleanupPage() override;
};
