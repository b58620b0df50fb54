/*
 * Lists the document keys of the logged-on user and opens the selected key's document. The
 * constructor hands the pane to the base view, links Open to openDocument and the addDocumentKey
 * signal to the pane, then refreshes once. loadKeys asks the server with one exchange for the keys
 * held by the logged-on user and emits one addDocumentKey per key in the reply.
 */
#include "product/client/view/keyring/documentkeysview.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/documentkeyopener.h"
#include "library/gui/serverexchange.h"
#include "product/client/view/keyring/documentkeyspanetreewidget.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"

#include <QAction>

namespace {

constexpr int SELECT_DOCUMENT_KEY = 40;
constexpr int SELECT_OWN_DOCUMENT_KEYS = -27;
constexpr char WINDOW_ICON[] = ":icons/32x32/document_text_lock.png";

} // namespace

DocumentKeysView::DocumentKeysView(QWidget* parent)
    : AbstractKeysView("DocumentKeysView", "OpenDocument", WINDOW_ICON, parent)
    , m_documentKeysPaneTreeWidget(new DocumentKeysPaneTreeWidget(this))
{
    initializeKeysView(m_documentKeysPaneTreeWidget);
    connect(m_openAction, &QAction::triggered, this, &DocumentKeysView::openDocument);
    connect(this, &DocumentKeysView::addDocumentKey, m_documentKeysPaneTreeWidget,
        &DocumentKeysPaneTreeWidget::addDocumentKey);
    // Connected first, so that any key emitted during this refresh already reaches the pane.
    refresh();
}

DocumentKeysView::~DocumentKeysView() = default;

bool DocumentKeysView::loadKeys()
{
    brv::data::SelectDocumentKeyRequest request;
    request.set_document_key_user_id(registry::LoggedOnUserId());
    brv::data::SelectDocumentKeyReply reply;
    // On a failed exchange no key is emitted and false goes back to the caller.
    if (!serverexchange::Exchange(SELECT_DOCUMENT_KEY, request, reply, SELECT_OWN_DOCUMENT_KEYS)) {
        return false;
    }
    for (const brv::data::DocumentKey& key : reply.document_key()) {
        emit addDocumentKey(key);
    }
    return true;
}

void DocumentKeysView::openDocument()
{
    const QVariant key = selectedKey();
    // An invalid QVariant means no key row is selected, and Open does nothing.
    if (key.isValid()) {
        DocumentKeyOpener(key.value<brv::data::DocumentKey>()).open(this);
    }
}
