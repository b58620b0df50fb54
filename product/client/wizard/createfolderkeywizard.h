#pragma once

#include "schema/folderkey3.pb.h"

#include <QList>
#include <QString>
#include <QWizard>

class CreateFolderKeyConfirmationWizardPage;
class CreateFolderKeyIntroductionWizardPage;
class SelectActiveDaysWizardPage;
class SelectActiveHoursWizardPage;
class SelectActiveMonthsWizardPage;
class SelectActiveStatusWizardPage;
class SelectFolderKeyPermissionsWizardPage;
class SelectFolderKeyUserWizardPage;
class SelectExpirationDateWizardPage;
class SelectPasscodeWizardPage;
class SelectSessionDurationWizardPage;

// Gives users keys to one folder: eleven pages choose the permissions, the switch, the months, weekdays and hours,
// the session duration, the expiration date, a passcode and the users, and a last page sums them up. The wizard
// sends nothing: after Accepted its caller sends each key of folderKeys().
class CreateFolderKeyWizard : public QWizard
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 800;
    static constexpr int MINIMUM_HEIGHT = 600;

    // The user page asks the server for the folder's key holders while it is built.
    CreateFolderKeyWizard(int folderId, const QString& folderName, QWidget* parent = nullptr);
    ~CreateFolderKeyWizard() override;

    int getFolderId() const;
    QString getFolderName() const;

    CreateFolderKeyIntroductionWizardPage* getCreateFolderKeyIntroductionWizardPage() const;
    SelectFolderKeyPermissionsWizardPage* getSelectFolderKeyPermissionsWizardPage() const;
    SelectActiveStatusWizardPage* getSelectActiveStatusWizardPage() const;
    SelectActiveMonthsWizardPage* getSelectActiveMonthsWizardPage() const;
    SelectActiveDaysWizardPage* getSelectActiveDaysWizardPage() const;
    SelectActiveHoursWizardPage* getSelectActiveHoursWizardPage() const;
    SelectSessionDurationWizardPage* getSelectSessionDurationWizardPage() const;
    SelectExpirationDateWizardPage* getSelectExpirationDateWizardPage() const;
    SelectPasscodeWizardPage* getSelectPasscodeWizardPage() const;
    SelectFolderKeyUserWizardPage* getSelectFolderKeyUserWizardPage() const;
    CreateFolderKeyConfirmationWizardPage* getCreateFolderKeyConfirmationWizardPage() const;

    // The key the pages describe, without folder or user, stamped with the time of the call.
    brv::data::FolderKey folderKey() const;
    // One finished key per chosen user, in the order of the selected-users list, all with one creation date. A
    // folder key has no owner.
    QList<brv::data::FolderKey> folderKeys() const;

    void accept() override;

private:
    int m_folderId;
    QString m_folderName;
    CreateFolderKeyIntroductionWizardPage* m_introductionPage;
    SelectFolderKeyPermissionsWizardPage* m_permissionsPage;
    SelectActiveStatusWizardPage* m_activeStatusPage;
    SelectActiveMonthsWizardPage* m_activeMonthsPage;
    SelectActiveDaysWizardPage* m_activeDaysPage;
    SelectActiveHoursWizardPage* m_activeHoursPage;
    SelectSessionDurationWizardPage* m_sessionDurationPage;
    SelectExpirationDateWizardPage* m_expirationDatePage;
    SelectPasscodeWizardPage* m_passcodePage;
    SelectFolderKeyUserWizardPage* m_userPage;
    CreateFolderKeyConfirmationWizardPage* m_confirmationPage;
};
