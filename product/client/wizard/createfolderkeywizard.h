#pragma once

#include "product/client/wizard/abstractcreatekeywizard.h"
#include "schema/folderkey3.pb.h"

#include <QList>
#include <QString>

class CreateFolderKeyConfirmationWizardPage;
class CreateFolderKeyIntroductionWizardPage;
class SelectFolderKeyPermissionsWizardPage;
class SelectFolderKeyUserWizardPage;

// Gives users keys to one folder: eleven pages choose the permissions, the switch, the months, weekdays and hours,
// the session duration, the expiration date, a passcode and the users, and a last page sums them up. The wizard
// sends nothing: after Accepted its caller sends each key of folderKeys().
class CreateFolderKeyWizard : public AbstractCreateKeyWizard
{
    Q_OBJECT

public:
    // The user page asks the server for the folder's key holders while it is built.
    CreateFolderKeyWizard(int folderId, const QString& folderName, QWidget* parent = nullptr);
    ~CreateFolderKeyWizard() override;

    int getFolderId() const { return m_folderId; }
    QString getFolderName() const { return m_folderName; }

    CreateFolderKeyIntroductionWizardPage* getCreateFolderKeyIntroductionWizardPage() const
    {
        return m_introductionPage;
    }
    SelectFolderKeyPermissionsWizardPage* getSelectFolderKeyPermissionsWizardPage() const { return m_permissionsPage; }
    SelectFolderKeyUserWizardPage* getSelectFolderKeyUserWizardPage() const { return m_userPage; }
    CreateFolderKeyConfirmationWizardPage* getCreateFolderKeyConfirmationWizardPage() const
    {
        return m_confirmationPage;
    }

    // The key the pages describe, without folder or user, stamped with the time of the call.
    brv::data::FolderKey folderKey() const;
    // One finished key per chosen user, in the order of the selected-users list, all with one creation date. A
    // folder key has no owner.
    QList<brv::data::FolderKey> folderKeys() const;

private:
    int m_folderId;
    QString m_folderName;
    CreateFolderKeyIntroductionWizardPage* m_introductionPage;
    SelectFolderKeyPermissionsWizardPage* m_permissionsPage;
    SelectFolderKeyUserWizardPage* m_userPage;
    CreateFolderKeyConfirmationWizardPage* m_confirmationPage;
};
