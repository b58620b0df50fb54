/*
 * Assembles the revision wizard from its introduction, revision selection and confirmation pages.
 * The document id goes only to the selection page, which uses it to ask the server for the
 * history. Getters read the choice and the picked revision's two texts from the wizard fields.
 */
#include "product/client/wizard/setrevisionwizard.h"

#include "product/client/wizard/selectrevisionwizardpage.h"
#include "product/client/wizard/setrevisionconfirmationwizardpage.h"
#include "product/client/wizard/setrevisionintroductionwizardpage.h"

namespace {

constexpr char ICON[] = ":icons/32x32/document_empty_clock_back.png";

} // namespace

SetRevisionWizard::SetRevisionWizard(
    const QString& documentName, const QString& userDisplayName, QWidget* parent, int documentId)
    : AbstractKeyConditionWizard(parent)
{
    // The document name is passed in place of the object name that the other key-condition wizards
    // use.
    addPages(ICON, new SetRevisionIntroductionWizardPage(documentName, userDisplayName, this),
        new SelectRevisionWizardPage(this, documentId),
        new SetRevisionConfirmationWizardPage(documentName, userDisplayName, this));
}

SetRevisionWizard::~SetRevisionWizard() = default;

bool SetRevisionWizard::currentRevision() const
{
    // When this is true, the two revision texts below do not describe the key's target.
    return field("currentRevision").toBool();
}

std::string SetRevisionWizard::revisionDateTime() const
{
    // QString::toStdString converts to UTF-8.
    return field("revisionDateTime").toString().toStdString();
}

std::string SetRevisionWizard::revisionSysStart() const
{
    return field("revisionSysStart").toString().toStdString();
}
