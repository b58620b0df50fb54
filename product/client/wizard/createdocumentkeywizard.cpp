/*
 * Assembles the document key wizard: the introduction, revision and permissions pages, then the
 * shared condition pages, the user page and the confirmation page. documentKey builds one template
 * key from the fields, with the name, revision, creation time, conditions and permissions, and the
 * confirmation page summarizes that key. documentKeys copies the template once per selected user
 * and fills in the document id, the holder and the owner.
 */
#include "product/client/wizard/createdocumentkeywizard.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/documentkeyreader.h"
#include "library/core/proxy/documentkeywriter.h"
#include "library/core/proxy/keyconditionwriter.h"
#include "library/core/proxy/keyreader.h"
#include "library/database/lib/dbtimestamp.h"
#include "library/gui/selectuserswidget.h"
#include "product/client/wizard/createdocumentkeyconfirmationwizardpage.h"
#include "product/client/wizard/createdocumentkeyintroductionwizardpage.h"
#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/selectdocumentkeypermissionswizardpage.h"
#include "product/client/wizard/selectdocumentkeyuserwizardpage.h"
#include "product/client/wizard/selectrevisionwizardpage.h"

#include <QListWidgetItem>

#include <array>
#include <utility>

namespace {

using Permission = DocumentKeyProxy::Permission;

// Maps each wizard field name to its permission bit; a name no page registered reads through
// field() as an invalid QVariant, so as false.
const std::array<std::pair<const char*, Permission>, 8> PERMISSIONS = { {
    { "permissionViewDocumentContents", DocumentKeyProxy::PermissionViewDocumentContents },
    { "permissionUpdateDocument", DocumentKeyProxy::PermissionUpdateDocument },
    { "permissionCopyDocumentContentsFromClipboard", DocumentKeyProxy::PermissionCopyDocumentContentsFromClipboard },
    { "permissionCopyDocumentContentsToClipboard", DocumentKeyProxy::PermissionCopyDocumentContentsToClipboard },
    { "permissionExportDocumentContentsToTextFile", DocumentKeyProxy::PermissionExportDocumentContentsToTextFile },
    { "permissionExportDocumentContentsToPdfFile", DocumentKeyProxy::PermissionExportDocumentContentsToPdfFile },
    { "permissionPrintDocumentContents", DocumentKeyProxy::PermissionPrintDocumentContents },
    { "permissionSearchDocumentContents", DocumentKeyProxy::PermissionSearchDocumentContents },
} };

// The owner as a key carries it: who the user is, never the user's credentials.
brv::data::User Owner(const brv::data::User& user)
{
    // Only the id and the three name parts are copied into a fresh record.
    brv::data::User owner;
    owner.set_user_id(user.user_id());
    owner.set_user_last_name(user.user_last_name());
    owner.set_user_first_name(user.user_first_name());
    owner.set_user_middle_name(user.user_middle_name());
    return owner;
}

} // namespace

CreateDocumentKeyWizard::CreateDocumentKeyWizard(int documentId, const QString& documentName, QWidget* parent)
    : AbstractCreateKeyWizard(parent)
    , m_documentId(documentId)
    , m_documentName(documentName)
    , m_introductionPage(new CreateDocumentKeyIntroductionWizardPage(this))
    , m_revisionPage(new SelectRevisionWizardPage(this, documentId))
    , m_permissionsPage(new SelectDocumentKeyPermissionsWizardPage(this))
    , m_userPage(new SelectDocumentKeyUserWizardPage(this))
    , m_confirmationPage(new CreateDocumentKeyConfirmationWizardPage(this))
{
    addPages(":icons/32x32/key_add.png", { m_introductionPage, m_revisionPage, m_permissionsPage }, m_userPage,
        m_confirmationPage);
}

CreateDocumentKeyWizard::~CreateDocumentKeyWizard() = default;

brv::data::DocumentKey CreateDocumentKeyWizard::documentKey() const
{
    brv::data::DocumentKey key;
    DocumentKeyWriter writer(key, DocumentKeyProxy::InitializeNone);
    writer.setDocumentName(m_documentName.toStdString());

    // A key to the current revision names the open end of the system period, which stands for the latest one.
    const QString start = field("revisionSysStart").toString();
    // An empty revisionSysStart also counts as the current revision, e.g. when no older revision
    // was chosen on the revision page.
    const bool current = field("currentRevision").toBool() || start.isEmpty();
    writer.setDocumentRevision(DbTimestamp(current ? DbTimestamp::m_MaxTimestamp : start.toStdString()).toDbString());
    // The time is taken on each call, so the summary's key and the keys from documentKeys each get
    // their own timestamp.
    writer.setCreationDate(GetCurrentTimestamp());

    KeyConditionWriter conditions(*key.mutable_document_key_security_descriptor());
    // The condition pages' fields are written into the descriptor first; the permission bits are
    // then set in the same descriptor.
    keyconditions::WriteConditions(*this, conditions);
    for (const auto& [name, permission] : PERMISSIONS) {
        conditions.setPermission(permission, field(name).toBool());
    }
    return key;
}

QList<brv::data::DocumentKey> CreateDocumentKeyWizard::documentKeys() const
{
    const QList<QListWidgetItem*> users = m_userPage->selectedItems();
    QList<brv::data::DocumentKey> keys;
    // With no users, the template is never built and the list is empty.
    if (users.isEmpty()) {
        return keys;
    }
    // Built once, so every user's key has the same revision, conditions, permissions and creation
    // time.
    const brv::data::DocumentKey templateKey = documentKey();
    const DocumentKeyReader reader(templateKey);
    const brv::data::User owner = Owner(RegistrySingleton::instance()->getUser());
    for (const QListWidgetItem* item : users) {
        brv::data::DocumentKey key;
        DocumentKeyWriter writer(key, DocumentKeyProxy::InitializeNone);
        // Starts from the template through the reader, then overwrites the per-key parts: the
        // description is emptied, the properties are set to 0, and the document id, which the
        // template never sets, is filled in along with the name.
        writer = reader;
        writer.setDescription({});
        writer.setProperties(0);
        writer.setDocumentId(m_documentId);
        writer.setDocumentName(m_documentName.toStdString());
        const auto user = item->data(SelectUsersWidget::USER_ROLE).value<brv::data::User>();
        *key.mutable_document_key_user() = user;
        // Besides the whole record set above, the id and name parts are also written through the
        // writer.
        writer.setUserId(user.user_id());
        writer.setUserLastName(user.user_last_name());
        writer.setUserFirstName(user.user_first_name());
        writer.setUserMiddleName(user.user_middle_name());
        *key.mutable_document_key_owner() = owner;
        // Appended in selection order, so the key at position i belongs to the user at position i.
        keys << key;
    }
    return keys;
}
