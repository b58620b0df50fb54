/*
 * Lists the folder keys of the logged-on user and opens the selected key's folder. The constructor
 * hands the pane to the base view, links Open to openFolder and addFolderKey to the pane, then
 * refreshes. loadKeys fetches the keys held by the logged-on user with one exchange and emits one
 * addFolderKey per key in the reply.
 */
#include "product/client/view/keyring/folderkeysview.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/folderkeyopener.h"
#include "library/gui/serverexchange.h"
#include "product/client/view/keyring/folderkeyspanetreewidget.h"
#include "schema/selectfolderkeyreply3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"

#include <QAction>

namespace {

constexpr int SELECT_FOLDER_KEY = 43;
constexpr int SELECT_OWN_FOLDER_KEYS = -28;
constexpr char WINDOW_ICON[] = ":icons/32x32/folder_document_lock.png";

} // namespace

FolderKeysView::FolderKeysView(QWidget* parent)
    : AbstractKeysView("FolderKeysView", "OpenFolder", WINDOW_ICON, parent)
    , m_folderKeysPaneTreeWidget(new FolderKeysPaneTreeWidget(this))
{
    initializeKeysView(m_folderKeysPaneTreeWidget);
    connect(m_openAction, &QAction::triggered, this, &FolderKeysView::openFolder);
    connect(this, &FolderKeysView::addFolderKey, m_folderKeysPaneTreeWidget, &FolderKeysPaneTreeWidget::addFolderKey);
    // Connected first, so that keys emitted during this first refresh reach the pane.
    refresh();
}

FolderKeysView::~FolderKeysView() = default;

bool FolderKeysView::loadKeys()
{
    brv::data::SelectFolderKeyRequest request;
    request.set_folder_key_user_id(registry::LoggedOnUserId());
    brv::data::SelectFolderKeyReply reply;
    // On a failed exchange no key is emitted and false is returned.
    if (!serverexchange::Exchange(SELECT_FOLDER_KEY, request, reply, SELECT_OWN_FOLDER_KEYS)) {
        return false;
    }
    for (const brv::data::FolderKey& key : reply.folder_key()) {
        emit addFolderKey(key);
    }
    return true;
}

void FolderKeysView::openFolder()
{
    const QVariant key = selectedKey();
    // With no selected key row the QVariant is invalid, and Open does nothing.
    if (key.isValid()) {
        FolderKeyOpener(key.value<brv::data::FolderKey>()).open(this, FolderKeyOpener::FolderKeys);
    }
}
