/*
 * Fills the folder key wizard's last page with a summary of the key that the earlier pages
 * describe. Each time the page is entered, it asks the wizard for a fresh key and reads the two
 * folder permissions from it. It then appends the shared text for the key's conditions and the
 * chosen users, so going back and changing a choice also changes the summary.
 */
#include "product/client/wizard/createfolderkeyconfirmationwizardpage.h"

#include "library/core/proxy/folderkeyreader.h"
#include "product/client/wizard/createfolderkeywizard.h"
#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/selectfolderkeyuserwizardpage.h"

namespace {

constexpr char LOGO[] = ":icons/32x32/signal_flag_checkered.png";

} // namespace

CreateFolderKeyConfirmationWizardPage::CreateFolderKeyConfirmationWizardPage(CreateFolderKeyWizard* wizard)
    : AbstractCreateKeyConfirmationWizardPage(wizard)
    , m_wizard(wizard)
{
    keyconditions::SetPageTexts(*this, LOGO);
}

void CreateFolderKeyConfirmationWizardPage::initializePage()
{
    const brv::data::FolderKey key = m_wizard->folderKey();
    const FolderKeyReader reader(key);
    const bool view = reader.permission(FolderKeyProxy::PermissionViewFolderContents);
    const bool search = reader.permission(FolderKeyProxy::PermissionSearchFolderContents);
    QString summary;
    // With at least one permission granted, the sentence's %1 is the texts of the granted
    // permissions joined in a fixed order, view first.
    if (view || search) {
        summary += translated("TranslationB")
                       .arg((view ? translated("TranslationC") : QString())
                           + (search ? translated("TranslationX") : QString()));
    } else {
        summary += translated("TranslationA");
    }
    summary += conditionsSummary(KeyConditionReader(&key.folder_key_security_descriptor()),
        m_wizard->getSelectFolderKeyUserWizardPage()->selectedItems());
    setText(summary);
}
