#include "product/client/wizard/createfolderkeywizard.h"

#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/folderkeywriter.h"
#include "library/core/proxy/keyconditionwriter.h"
#include "library/core/proxy/keyreader.h"
#include "library/gui/selectuserswidget.h"
#include "product/client/wizard/createfolderkeyconfirmationwizardpage.h"
#include "product/client/wizard/createfolderkeyintroductionwizardpage.h"
#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/selectactivedayswizardpage.h"
#include "product/client/wizard/selectactivehourswizardpage.h"
#include "product/client/wizard/selectactivemonthswizardpage.h"
#include "product/client/wizard/selectactivestatuswizardpage.h"
#include "product/client/wizard/selectexpirationdatewizardpage.h"
#include "product/client/wizard/selectfolderkeypermissionswizardpage.h"
#include "product/client/wizard/selectfolderkeyuserwizardpage.h"
#include "product/client/wizard/selectpasscodewizardpage.h"
#include "product/client/wizard/selectsessiondurationwizardpage.h"

#include <QListWidgetItem>

CreateFolderKeyWizard::CreateFolderKeyWizard(int folderId, const QString& folderName, QWidget* parent)
    : QWizard(parent)
    , m_folderId(folderId)
    , m_folderName(folderName)
    , m_introductionPage(new CreateFolderKeyIntroductionWizardPage(this))
    , m_permissionsPage(new SelectFolderKeyPermissionsWizardPage(this))
    , m_activeStatusPage(new SelectActiveStatusWizardPage(this))
    , m_activeMonthsPage(new SelectActiveMonthsWizardPage(this))
    , m_activeDaysPage(new SelectActiveDaysWizardPage(this))
    , m_activeHoursPage(new SelectActiveHoursWizardPage(this))
    , m_sessionDurationPage(new SelectSessionDurationWizardPage(this))
    , m_expirationDatePage(new SelectExpirationDateWizardPage(this))
    , m_passcodePage(new SelectPasscodeWizardPage(this))
    , m_userPage(new SelectFolderKeyUserWizardPage(this))
    , m_confirmationPage(new CreateFolderKeyConfirmationWizardPage(this))
{
    // The page id is the position.
    keyconditions::InitializeWizard(*this, ":icons/32x32/folder_key.png", QSize(MINIMUM_WIDTH, MINIMUM_HEIGHT),
        {
            m_introductionPage,
            m_permissionsPage,
            m_activeStatusPage,
            m_activeMonthsPage,
            m_activeDaysPage,
            m_activeHoursPage,
            m_sessionDurationPage,
            m_expirationDatePage,
            m_passcodePage,
            m_userPage,
            m_confirmationPage,
        });
}

CreateFolderKeyWizard::~CreateFolderKeyWizard() = default;

int CreateFolderKeyWizard::getFolderId() const
{
    return m_folderId;
}

QString CreateFolderKeyWizard::getFolderName() const
{
    return m_folderName;
}

CreateFolderKeyIntroductionWizardPage* CreateFolderKeyWizard::getCreateFolderKeyIntroductionWizardPage() const
{
    return m_introductionPage;
}

SelectFolderKeyPermissionsWizardPage* CreateFolderKeyWizard::getSelectFolderKeyPermissionsWizardPage() const
{
    return m_permissionsPage;
}

SelectActiveStatusWizardPage* CreateFolderKeyWizard::getSelectActiveStatusWizardPage() const
{
    return m_activeStatusPage;
}

SelectActiveMonthsWizardPage* CreateFolderKeyWizard::getSelectActiveMonthsWizardPage() const
{
    return m_activeMonthsPage;
}

SelectActiveDaysWizardPage* CreateFolderKeyWizard::getSelectActiveDaysWizardPage() const
{
    return m_activeDaysPage;
}

SelectActiveHoursWizardPage* CreateFolderKeyWizard::getSelectActiveHoursWizardPage() const
{
    return m_activeHoursPage;
}

SelectSessionDurationWizardPage* CreateFolderKeyWizard::getSelectSessionDurationWizardPage() const
{
    return m_sessionDurationPage;
}

SelectExpirationDateWizardPage* CreateFolderKeyWizard::getSelectExpirationDateWizardPage() const
{
    return m_expirationDatePage;
}

SelectPasscodeWizardPage* CreateFolderKeyWizard::getSelectPasscodeWizardPage() const
{
    return m_passcodePage;
}

SelectFolderKeyUserWizardPage* CreateFolderKeyWizard::getSelectFolderKeyUserWizardPage() const
{
    return m_userPage;
}

CreateFolderKeyConfirmationWizardPage* CreateFolderKeyWizard::getCreateFolderKeyConfirmationWizardPage() const
{
    return m_confirmationPage;
}

brv::data::FolderKey CreateFolderKeyWizard::folderKey() const
{
    brv::data::FolderKey key;
    FolderKeyWriter writer(key);
    writer.setDescription({});
    writer.setProperties(0);
    writer.setCreationDate(GetCurrentTimestamp());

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
    if (users.isEmpty()) {
        return keys;
    }
    const brv::data::FolderKey templateKey = folderKey();
    const FolderKeyReader reader(templateKey);
    for (const QListWidgetItem* item : users) {
        brv::data::FolderKey key;
        FolderKeyWriter writer(key);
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

void CreateFolderKeyWizard::accept()
{
    QWizard::accept();
}
