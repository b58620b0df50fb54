// The document browser's one change to a document key: once a key emphasised as new has been opened, the browser
// asks (56, -33) for its emphasis to go. The stored key takes the properties of the echoed key, so that the next
// listing shows it plain; the answer is (0, 0) with a non-zero return code, or 0 for a key it does not hold.

#include "tests/support/fakedocumentkeys.h"

#include "tests/support/fakeserver.h"

#include "schema/updatedocumentkeyreply3.pb.h"
#include "schema/updatedocumentkeyrequest3.pb.h"

namespace testsupport {

namespace {

constexpr int UPDATE_DOCUMENT_KEY = 56;
constexpr int EMPHASIS_MINOR_OPCODE = -33;
constexpr int CHANGED = 1;
constexpr int UNCHANGED = 0;

} // namespace

void FakeDocumentKeys::teachEmphasis(FakeServer& server)
{
    server.handle(UPDATE_DOCUMENT_KEY, EMPHASIS_MINOR_OPCODE, [this](const FakeRequest& request) {
        brv::data::UpdateDocumentKeyRequest update;
        if (!update.ParseFromString(request.payload)) {
            return FakeReply { BAD_REQUEST_ERCODE, 0, {} };
        }
        const brv::data::DocumentKey& changed = update.document_key();
        brv::data::UpdateDocumentKeyReply reply;
        reply.set_return_code(UNCHANGED);
        const std::lock_guard lock(m_mutex);
        for (brv::data::DocumentKey& key : m_keys) {
            if (key.document_key_user().user_id() == changed.document_key_user().user_id()
                && key.document_key_document().document_id() == changed.document_key_document().document_id()) {
                key.set_document_key_properties(changed.document_key_properties());
                reply.set_return_code(CHANGED);
            }
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
}

} // namespace testsupport
