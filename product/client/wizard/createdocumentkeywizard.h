#pragma once

#include "schema/documentkey3.pb.h"

#include <QList>
#include <QString>
#include <QWizard>

class CreateDocumentKeyConfirmationWizardPage;
class CreateDocumentKeyIntroductionWizardPage;
class SelectActiveDaysWizardPage;
class SelectActiveHoursWizardPage;
class SelectActiveMonthsWizardPage;
class SelectActiveStatusWizardPage;
class SelectDocumentKeyPermissionsWizardPage;
class SelectDocumentKeyUserWizardPage;
class SelectExpirationDateWizardPage;
class SelectPasscodeWizardPage;
class SelectRevisionWizardPage;
class SelectSessionDurationWizardPage;

// Gives users keys to one document: twelve pages choose the revision, the permissions, the switch, the months,
// weekdays and hours, the session duration, the expiration date, a passcode and the users, and a last page sums
// them up. The wizard sends nothing: after Accepted its caller sends each key of documentKeys().
class CreateDocumentKeyWizard : public QWizard
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 800;
    static constexpr int MINIMUM_HEIGHT = 600;

    // The user page asks the server for the document's key holders while it is built.
    CreateDocumentKeyWizard(int documentId, const QString& documentName, QWidget* parent = nullptr);
    ~CreateDocumentKeyWizard() override;

    int getDocumentId() const;
    QString getDocumentName() const;

    CreateDocumentKeyIntroductionWizardPage* getCreateDocumentKeyIntroductionWizardPage() const;
    SelectRevisionWizardPage* getSelectRevisionWizardPage() const;
    SelectDocumentKeyPermissionsWizardPage* getSelectDocumentKeyPermissionsWizardPage() const;
    SelectActiveStatusWizardPage* getSelectActiveStatusWizardPage() const;
    SelectActiveMonthsWizardPage* getSelectActiveMonthsWizardPage() const;
    SelectActiveDaysWizardPage* getSelectActiveDaysWizardPage() const;
    SelectActiveHoursWizardPage* getSelectActiveHoursWizardPage() const;
    SelectSessionDurationWizardPage* getSelectSessionDurationWizardPage() const;
    SelectExpirationDateWizardPage* getSelectExpirationDateWizardPage() const;
    SelectPasscodeWizardPage* getSelectPasscodeWizardPage() const;
    SelectDocumentKeyUserWizardPage* getSelectDocumentKeyUserWizardPage() const;
    CreateDocumentKeyConfirmationWizardPage* getCreateDocumentKeyConfirmationWizardPage() const;

    // The key the pages describe, without document id, user or owner, stamped with the time of the call.
    brv::data::DocumentKey documentKey() const;
    // One finished key per chosen user, in the order of the selected-users list, all with one creation date.
    QList<brv::data::DocumentKey> documentKeys() const;

    void accept() override;

private:
    int m_documentId;
    QString m_documentName;
    CreateDocumentKeyIntroductionWizardPage* m_introductionPage;
    SelectRevisionWizardPage* m_revisionPage;
    SelectDocumentKeyPermissionsWizardPage* m_permissionsPage;
    SelectActiveStatusWizardPage* m_activeStatusPage;
    SelectActiveMonthsWizardPage* m_activeMonthsPage;
    SelectActiveDaysWizardPage* m_activeDaysPage;
    SelectActiveHoursWizardPage* m_activeHoursPage;
    SelectSessionDurationWizardPage* m_sessionDurationPage;
    SelectExpirationDateWizardPage* m_expirationDatePage;
    SelectPasscodeWizardPage* m_passcodePage;
    SelectDocumentKeyUserWizardPage* m_userPage;
    CreateDocumentKeyConfirmationWizardPage* m_confirmationPage;
};
