/*
 * Edits one folder's keyring. New runs a wizard and sends one insert per key, while Save, Revert
 * and Delete act on rows through the tree's helpers. Changes go out with send under the three
 * opcodes given to initializeKeyringView, and KeyringView collects their failures into one
 * warning. Rows change only when a reply with the keyring minor opcode comes back from the bus and
 * its request names this folder, so replies to changes made in another window for the same folder
 * update this window too.
 */
#include "product/client/view/keyring/folderkeyringview.h"

#include "library/core/proxy/folderkeyreader.h"
#include "product/client/view/keyring/folderkeyringpanetreewidget.h"
#include "product/client/wizard/createfolderkeywizard.h"
#include "schema/deletefolderkeyrequest3.pb.h"
#include "schema/insertfolderkeyrequest3.pb.h"
#include "schema/updatefolderkeyreply3.pb.h"
#include "schema/updatefolderkeyrequest3.pb.h"

#include <QAction>
#include <QIcon>

namespace {

constexpr common::Opcode DELETE_FOLDER_KEY = 9;
constexpr common::Opcode INSERT_FOLDER_KEY = 24;
constexpr common::Opcode UPDATE_FOLDER_KEY = 59;

constexpr char NEW_ICON[] = ":icons/32x32/key_add.png";

} // namespace

FolderKeyringView::FolderKeyringView(int folderId, const QString& folderName, QWidget* parent)
    : KeyringView(parent)
    , m_folderId(folderId)
    , m_folderName(folderName)
    , m_folderKeyringPaneTreeWidget(new FolderKeyringPaneTreeWidget(this))
    , m_newAction(addAction(this, QIcon(QString::fromLatin1(NEW_ICON)), tr("New"), tr("NewStatusTip")))
{
    m_newAction->setToolTip(tr("NewToolTip"));
    connect(m_newAction, &QAction::triggered, this, &FolderKeyringView::newKey);
    // nullptr stands for a Set Revision action, which a folder keyring lacks, so the menu and tool
    // bar leave it out; noteOutcome sorts failures by these three opcodes.
    initializeKeyringView(m_folderKeyringPaneTreeWidget, QStringLiteral("%1 Folder Keyring").arg(folderName),
        m_newAction, nullptr, { INSERT_FOLDER_KEY, UPDATE_FOLDER_KEY, DELETE_FOLDER_KEY });
    auto* tree = m_folderKeyringPaneTreeWidget;
    connect(this, &FolderKeyringView::addFolderKey, tree, &FolderKeyringPaneTreeWidget::addFolderKey);
    connect(this, &FolderKeyringView::updateFolderKey, tree, &FolderKeyringPaneTreeWidget::updateFolderKey);
    connect(this, &FolderKeyringView::revertFolderKey, tree, &FolderKeyringPaneTreeWidget::revertFolderKey);
    connect(this, &FolderKeyringView::deleteFolderKey, tree, &FolderKeyringPaneTreeWidget::deleteFolderKey);
}

FolderKeyringView::~FolderKeyringView() = default;

void FolderKeyringView::processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const std::string& reply)
{
    // Only replies sent under KEYRING_MINOR_OPCODE change rows here.
    if (minorOpcode != KEYRING_MINOR_OPCODE) {
        return;
    }
    switch (majorOpcode) {
    case INSERT_FOLDER_KEY:
        insertFolderKeyReplyHandler(request);
        break;
    case UPDATE_FOLDER_KEY:
        updateFolderKeyReplyHandler(request, reply);
        break;
    case DELETE_FOLDER_KEY:
        deleteFolderKeyReplyHandler(request);
        break;
    default:
        break;
    }
}

bool FolderKeyringView::isReadableReply(common::Opcode majorOpcode, const std::string& reply) const
{
    // Only update replies have a body to check; inserts and deletes count as readable whatever
    // they hold.
    return majorOpcode != UPDATE_FOLDER_KEY || brv::data::UpdateFolderKeyReply().ParseFromString(reply);
}

void FolderKeyringView::insertFolderKeyReplyHandler(const std::string& requestBytes)
{
    brv::data::InsertFolderKeyRequest request;
    // The folder is read from the key in the request, not from the reply, so the row that is added
    // is the key as it was sent.
    if (request.ParseFromString(requestBytes) && FolderKeyReader(request.folder_key()).folderId() == m_folderId) {
        emit addFolderKey(request.folder_key());
    }
}

void FolderKeyringView::updateFolderKeyReplyHandler(const std::string& requestBytes, const std::string& replyBytes)
{
    brv::data::UpdateFolderKeyRequest request;
    brv::data::UpdateFolderKeyReply reply;
    if (!request.ParseFromString(requestBytes) || FolderKeyReader(request.folder_key()).folderId() != m_folderId) {
        return;
    }
    // A reply that does not parse saved nothing that the window can tell: the row keeps its change.
    if (!reply.ParseFromString(replyBytes)) {
        return;
    }
    emit updateFolderKey(request.folder_key());
}

void FolderKeyringView::deleteFolderKeyReplyHandler(const std::string& requestBytes)
{
    brv::data::DeleteFolderKeyRequest request;
    // The delete request names the folder and the user directly, so the row is found by user id
    // alone within this folder.
    if (request.ParseFromString(requestBytes) && request.folder_key_folder_id() == m_folderId) {
        emit deleteFolderKey(request.folder_key_user_id());
    }
}

void FolderKeyringView::saveKey(QTreeWidgetItem* row)
{
    // Unmodified rows are skipped, so Save All sends one update for each changed row, unlike the
    // document keyring, which sends every row.
    if (!IsFolderKeyTreeWidgetItem(row) || !keyTree()->isModified(row)) {
        return;
    }
    brv::data::UpdateFolderKeyRequest request;
    *request.mutable_folder_key() = GetFolderKey(row);
    send(UPDATE_FOLDER_KEY, request, userDisplayName(row));
}

void FolderKeyringView::revertKey(QTreeWidgetItem* row)
{
    // Revert does nothing on an unmodified row, so Revert All only resets the rows that have
    // changes.
    if (IsFolderKeyTreeWidgetItem(row) && keyTree()->isModified(row)) {
        emit revertFolderKey(GetFolderKeyBase(row));
    }
}

void FolderKeyringView::deleteKey(QTreeWidgetItem* row)
{
    if (!IsFolderKeyTreeWidgetItem(row)) {
        return;
    }
    const brv::data::FolderKey key = GetFolderKey(row);
    // The name is taken from the edited key, and Cancel or closing the box sends nothing.
    if (!confirm(tr("DeleteFolderKeyConfirmationWindowTitle"),
            tr("DeleteFolderKeyConfirmation").arg(QString::fromStdString(FolderKeyReader(key).userDisplayName())))) {
        return;
    }
    brv::data::DeleteFolderKeyRequest request;
    // The ids come from the key's nested folder and user messages; the delete reply handler
    // matches the folder id against m_folderId.
    request.set_folder_key_folder_id(key.folder_key_folder().folder_id());
    request.set_folder_key_user_id(key.folder_key_user().user_id());
    send(DELETE_FOLDER_KEY, request, userDisplayName(row));
}

void FolderKeyringView::newKey()
{
    // The wizard gets this folder's id and name, and rejecting it sends nothing.
    CreateFolderKeyWizard wizard(m_folderId, m_folderName, this);
    if (wizard.exec() != QDialog::Accepted) {
        return;
    }
    // The rows come with the insert replies; the keys that were not created are told once.
    const ChangeBatch batch(*this);
    // One insert per key the wizard returns, each labelled with its user's display name.
    for (const brv::data::FolderKey& key : wizard.folderKeys()) {
        brv::data::InsertFolderKeyRequest request;
        *request.mutable_folder_key() = key;
        send(INSERT_FOLDER_KEY, request, QString::fromStdString(FolderKeyReader(key).userDisplayName()));
    }
}
