#pragma once

#include "product/client/wizard/abstractkeyconditionwizard.h"

#include <string>

// Changes the document revision that a key opens: introduction, SelectRevisionWizardPage, confirmation.
class SetRevisionWizard : public AbstractKeyConditionWizard
{
    Q_OBJECT

public:
    SetRevisionWizard(const QString& documentName, const QString& userDisplayName, QWidget* parent, int documentId);
    ~SetRevisionWizard() override;

    bool currentRevision() const;
    // The picked revision's start in local time and its system-period start as the server sent it (UTF-8).
    std::string revisionDateTime() const;
    std::string revisionSysStart() const;
};
