#pragma once

#include "product/client/wizard/abstractkeypermissionswizardpage.h"

// The eight permissions of a new document key. A key to an earlier revision can never update the document or
// paste into it: those two boxes are off and disabled while such a revision is chosen.
class SelectDocumentKeyPermissionsWizardPage : public AbstractKeyPermissionsWizardPage
{
    Q_OBJECT

public:
    explicit SelectDocumentKeyPermissionsWizardPage(QWidget* parent);

    // Reads the revision page's "currentRevision" field.
    void initializePage() override;
    // Turns update and paste off and enables them again; the other boxes keep their states.
    void cleanupPage() override;

private:
    void setRevisionBoxes(bool enabled);
};
