/*
 * Sends a SelectDocumentKeyRequest carrying the wizard's document id under message number
 * SELECT_DOCUMENT_KEY, and tells the shared user page, through two lambdas, how to reach each
 * document key in the reply and that key's user.
 */
#include "product/client/wizard/selectdocumentkeyuserwizardpage.h"

#include "product/client/wizard/createdocumentkeywizard.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"

namespace {

constexpr int SELECT_DOCUMENT_KEY = 40;

} // namespace

SelectDocumentKeyUserWizardPage::SelectDocumentKeyUserWizardPage(CreateDocumentKeyWizard* wizard)
    : AbstractKeyUserWizardPage(wizard)
{
    brv::data::SelectDocumentKeyRequest request;
    request.set_document_key_document_id(wizard->getDocumentId());
    initializeWidgets<brv::data::SelectDocumentKeyReply>(
        SELECT_DOCUMENT_KEY, request, [](const auto& reply) -> const auto& { return reply.document_key(); },
        [](const auto& key) -> const auto& { return key.document_key_user(); });
}
