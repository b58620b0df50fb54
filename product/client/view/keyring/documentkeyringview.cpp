/*
 * Runs the keyring window of one document. The New and Set Revision actions and the save, revert
 * and delete hooks send insert, update and delete requests, and processReply applies each reply to
 * the tree through this window's signals. Replies are filtered by the keyring minor opcode and by
 * the document id in the request, so a window changes rows only for its own document. Rows are
 * added, saved or removed only when replies come back; a click on a box changes just the row's
 * edited key.
 */
#include "product/client/view/keyring/documentkeyringview.h"

#include "library/core/proxy/documentkeyreader.h"
#include "library/core/proxy/documentkeywriter.h"
#include "product/client/view/keyring/documentkeyringpanetreewidget.h"
#include "product/client/wizard/createdocumentkeywizard.h"
#include "product/client/wizard/setrevisionwizard.h"
#include "schema/deletedocumentkeyrequest3.pb.h"
#include "schema/insertdocumentkeyrequest3.pb.h"
#include "schema/updatedocumentkeyreply3.pb.h"
#include "schema/updatedocumentkeyrequest3.pb.h"

#include <QAction>
#include <QIcon>

namespace {

constexpr common::Opcode DELETE_DOCUMENT_KEY = 6;
constexpr common::Opcode INSERT_DOCUMENT_KEY = 21;
constexpr common::Opcode UPDATE_DOCUMENT_KEY = 56;

// The revision of a key that follows the document as it changes.
constexpr char CURRENT_REVISION[] = "9999-12-31 00:00:00";

constexpr char NEW_ICON[] = ":icons/32x32/key_add.png";
constexpr char SET_REVISION_ICON[] = ":icons/32x32/document_empty_clock_back.png";

} // namespace

DocumentKeyringView::DocumentKeyringView(int documentId, const QString& documentName, QWidget* parent)
    : KeyringView(parent)
    , m_documentId(documentId)
    , m_documentName(documentName)
    , m_documentKeyringPaneTreeWidget(new DocumentKeyringPaneTreeWidget(this))
    , m_newAction(addAction(this, QIcon(QString::fromLatin1(NEW_ICON)), tr("New"), tr("NewStatusTip")))
    , m_setRevisionAction(
          addAction(this, QIcon(QString::fromLatin1(SET_REVISION_ICON)), tr("SetRevision"), tr("SetRevisionStatusTip")))
{
    m_newAction->setToolTip(tr("NewToolTip"));
    m_setRevisionAction->setToolTip(tr("SetRevisionToolTip"));
    connect(m_newAction, &QAction::triggered, this, &DocumentKeyringView::newKey);
    connect(m_setRevisionAction, &QAction::triggered, this, &DocumentKeyringView::setRevision);
    initializeKeyringView(m_documentKeyringPaneTreeWidget, QStringLiteral("%1 Document Keyring").arg(documentName),
        m_newAction, m_setRevisionAction, { INSERT_DOCUMENT_KEY, UPDATE_DOCUMENT_KEY, DELETE_DOCUMENT_KEY });
    auto* tree = m_documentKeyringPaneTreeWidget;
    // The tree is changed only through these signals, so the manager's filling of a new window and
    // the reply handlers take the same path.
    connect(this, &DocumentKeyringView::addDocumentKey, tree, &DocumentKeyringPaneTreeWidget::addDocumentKey);
    connect(this, &DocumentKeyringView::updateDocumentKey, tree, &DocumentKeyringPaneTreeWidget::updateDocumentKey);
    connect(this, &DocumentKeyringView::revertDocumentKey, tree, &DocumentKeyringPaneTreeWidget::revertDocumentKey);
    connect(this, &DocumentKeyringView::deleteDocumentKey, tree, &DocumentKeyringPaneTreeWidget::deleteDocumentKey);
}

DocumentKeyringView::~DocumentKeyringView() = default;

void DocumentKeyringView::processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const std::string& reply)
{
    // Replies with any other minor opcode are ignored.
    if (minorOpcode != KEYRING_MINOR_OPCODE) {
        return;
    }
    switch (majorOpcode) {
    case INSERT_DOCUMENT_KEY:
        insertDocumentKeyReplyHandler(request);
        break;
    case UPDATE_DOCUMENT_KEY:
        updateDocumentKeyReplyHandler(request, reply);
        break;
    case DELETE_DOCUMENT_KEY:
        deleteDocumentKeyReplyHandler(request);
        break;
    default:
        break;
    }
}

bool DocumentKeyringView::isReadableReply(common::Opcode majorOpcode, const std::string& reply) const
{
    // Only an update reply is checked for parsing; insert and delete replies count as readable
    // whatever their bytes.
    return majorOpcode != UPDATE_DOCUMENT_KEY || brv::data::UpdateDocumentKeyReply().ParseFromString(reply);
}

void DocumentKeyringView::insertDocumentKeyReplyHandler(const std::string& requestBytes)
{
    brv::data::InsertDocumentKeyRequest request;
    if (request.ParseFromString(requestBytes)
        && DocumentKeyReader(request.document_key()).documentId() == m_documentId) {
        emit addDocumentKey(request.document_key());
    }
}

void DocumentKeyringView::updateDocumentKeyReplyHandler(const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::UpdateDocumentKeyRequest request;
    brv::data::UpdateDocumentKeyReply reply;
    if (!request.ParseFromString(requestBytes)
        || DocumentKeyReader(request.document_key()).documentId() != m_documentId) {
        return;
    }
    // A reply that does not parse saved nothing that the window can tell: the row keeps its change.
    if (!reply.ParseFromString(replyBytes)) {
        return;
    }
    // The request's key is passed on as the saved key and becomes both loaded and edited in the
    // first row of its user.
    emit updateDocumentKey(request.document_key());
}

void DocumentKeyringView::deleteDocumentKeyReplyHandler(const std::string& requestBytes)
{
    brv::data::DeleteDocumentKeyRequest request;
    if (request.ParseFromString(requestBytes) && request.document_key_document_id() == m_documentId) {
        // The row is found by user id alone, as the document id has already been checked.
        emit deleteDocumentKey(request.document_key_user_id());
    }
}

void DocumentKeyringView::saveKey(QTreeWidgetItem* row)
{
    if (!IsDocumentKeyTreeWidgetItem(row)) {
        return;
    }
    brv::data::UpdateDocumentKeyRequest request;
    *request.mutable_document_key() = GetDocumentKey(row);
    // Only the edited key is sent; the row stays modified until the update reply comes back and
    // loads it.
    send(UPDATE_DOCUMENT_KEY, request, userDisplayName(row));
}

void DocumentKeyringView::revertKey(QTreeWidgetItem* row)
{
    // A row that is not modified has nothing to revert, so no signal goes out.
    if (IsDocumentKeyTreeWidgetItem(row) && keyTree()->isModified(row)) {
        emit revertDocumentKey(GetDocumentKeyBase(row));
    }
}

void DocumentKeyringView::deleteKey(QTreeWidgetItem* row)
{
    if (!IsDocumentKeyTreeWidgetItem(row)) {
        return;
    }
    const brv::data::DocumentKey key = GetDocumentKey(row);
    // The display name in the confirmation is taken from the row's edited key.
    if (!confirm(tr("DeleteDocumentKeyConfirmationWindowTitle"),
            tr("DeleteDocumentKeyConfirmation")
                .arg(QString::fromStdString(DocumentKeyReader(key).userDisplayName())))) {
        return;
    }
    brv::data::DeleteDocumentKeyRequest request;
    // The request names the key by document and user id, the same pair that the reply handler
    // checks and uses to find the row.
    request.set_document_key_document_id(key.document_key_document().document_id());
    request.set_document_key_user_id(key.document_key_user().user_id());
    send(DELETE_DOCUMENT_KEY, request, userDisplayName(row));
}

void DocumentKeyringView::newKey()
{
    // The wizard runs modally on this window; cancelling it sends nothing.
    CreateDocumentKeyWizard wizard(m_documentId, m_documentName, this);
    if (wizard.exec() != QDialog::Accepted) {
        return;
    }
    // The rows come with the insert replies; the keys that were not created are told once.
    const ChangeBatch batch(*this);
    // ChangeBatch lives until the end of the function, so it spans every send of the loop.
    for (const brv::data::DocumentKey& key : wizard.documentKeys()) {
        brv::data::InsertDocumentKeyRequest request;
        *request.mutable_document_key() = key;
        send(INSERT_DOCUMENT_KEY, request, QString::fromStdString(DocumentKeyReader(key).userDisplayName()));
    }
}

void DocumentKeyringView::setRevision()
{
    QTreeWidgetItem* row = selectedKeyRow();
    if (row == nullptr) {
        return;
    }
    // The edited key is the base, so box changes not yet saved on the row go along with the new
    // revision.
    brv::data::DocumentKey key = GetDocumentKey(row);
    const DocumentKeyReader reader(key);
    SetRevisionWizard wizard(QString::fromStdString(reader.documentName()),
        QString::fromStdString(reader.userDisplayName()), this, reader.documentId());
    if (wizard.exec() != QDialog::Accepted) {
        return;
    }
    // The revision is no condition, so the row does not count as modified; it is saved at once all the same.
    DocumentKeyWriter(key, DocumentKeyWriter::InitializeNone)
        .setDocumentRevision(wizard.currentRevision() ? CURRENT_REVISION : wizard.revisionSysStart());
    changeKey(row, QVariant::fromValue(key));
}
