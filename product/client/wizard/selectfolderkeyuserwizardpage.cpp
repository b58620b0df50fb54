/*
 * Sends a SelectFolderKeyRequest carrying the wizard's folder id under message number
 * SELECT_FOLDER_KEY, and tells the shared user page how to reach each folder key in the reply and
 * that key's user.
 */
#include "product/client/wizard/selectfolderkeyuserwizardpage.h"

#include "product/client/wizard/createfolderkeywizard.h"
#include "schema/selectfolderkeyreply3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"

namespace {

constexpr int SELECT_FOLDER_KEY = 43;

} // namespace

SelectFolderKeyUserWizardPage::SelectFolderKeyUserWizardPage(CreateFolderKeyWizard* wizard)
    : AbstractKeyUserWizardPage(wizard)
{
    brv::data::SelectFolderKeyRequest request;
    request.set_folder_key_folder_id(wizard->getFolderId());
    initializeWidgets<brv::data::SelectFolderKeyReply>(
        SELECT_FOLDER_KEY, request, [](const auto& reply) -> const auto& { return reply.folder_key(); },
        [](const auto& key) -> const auto& { return key.folder_key_user(); });
}
