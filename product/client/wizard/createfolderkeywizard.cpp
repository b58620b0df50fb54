/*
 * Builds the folder key wizard and turns the choices on its pages into folder keys. The
 * constructor creates the introduction, permissions, user and confirmation pages as children of
 * the wizard and hands them to the shared page setup. folderKey() assembles one key from the
 * fields the pages registered. folderKeys() copies that key once per selected user, adding the
 * folder and the user.
 */
#include "product/client/wizard/createfolderkeywizard.h"

#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/folderkeywriter.h"
#include "library/core/proxy/keyconditionwriter.h"
#include "library/core/proxy/keyreader.h"
#include "library/gui/selectuserswidget.h"
#include "product/client/wizard/createfolderkeyconfirmationwizardpage.h"
#include "product/client/wizard/createfolderkeyintroductionwizardpage.h"
#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/selectfolderkeypermissionswizardpage.h"
#include "product/client/wizard/selectfolderkeyuserwizardpage.h"

#include <QListWidgetItem>

CreateFolderKeyWizard::CreateFolderKeyWizard(int folderId, const QString& folderName, QWidget* parent)
    : AbstractCreateKeyWizard(parent)
    , m_folderId(folderId)
    , m_folderName(folderName)
    , m_introductionPage(new CreateFolderKeyIntroductionWizardPage(this))
    , m_permissionsPage(new SelectFolderKeyPermissionsWizardPage(this))
    , m_userPage(new SelectFolderKeyUserWizardPage(this))
    , m_confirmationPage(new CreateFolderKeyConfirmationWizardPage(this))
{
    addPages(":icons/32x32/folder_key.png", { m_introductionPage, m_permissionsPage }, m_userPage, m_confirmationPage);
}

CreateFolderKeyWizard::~CreateFolderKeyWizard() = default;

brv::data::FolderKey CreateFolderKeyWizard::folderKey() const
{
    brv::data::FolderKey key;
    FolderKeyWriter writer(key);
    // These are fixed values, not taken from any field.
    writer.setDescription({});
    writer.setProperties(0);
    writer.setCreationDate(GetCurrentTimestamp());

    // Conditions are written first and the two permissions after, both into the same descriptor,
    // because WriteConditions leaves permissions to its caller.
    KeyConditionWriter conditions(*key.mutable_folder_key_security_descriptor());
    keyconditions::WriteConditions(*this, conditions);
    conditions.setPermission(
        FolderKeyProxy::PermissionViewFolderContents, field("permissionViewFolderContents").toBool());
    conditions.setPermission(
        FolderKeyProxy::PermissionSearchFolderContents, field("permissionSearchFolderContents").toBool());
    return key;
}

QList<brv::data::FolderKey> CreateFolderKeyWizard::folderKeys() const
{
    const QList<QListWidgetItem*> users = m_userPage->selectedItems();
    QList<brv::data::FolderKey> keys;
    // With no user chosen, the result is an empty list, and no key or timestamp is made.
    if (users.isEmpty()) {
        return keys;
    }
    // The template is built once, so every copy shares its creation date and conditions.
    const brv::data::FolderKey templateKey = folderKey();
    const FolderKeyReader reader(templateKey);
    for (const QListWidgetItem* item : users) {
        brv::data::FolderKey key;
        FolderKeyWriter writer(key);
        // Each key starts from the template read through reader, then gets the fields that differ
        // per user.
        writer = reader;
        writer.setFolderId(m_folderId);
        writer.setFolderName(m_folderName.toStdString());
        // Who the key is for, never the user's whole record.
        const auto user = item->data(SelectUsersWidget::USER_ROLE).value<brv::data::User>();
        writer.setUserId(user.user_id());
        writer.setUserLastName(user.user_last_name());
        writer.setUserFirstName(user.user_first_name());
        writer.setUserMiddleName(user.user_middle_name());
        keys << key;
    }
    return keys;
}
