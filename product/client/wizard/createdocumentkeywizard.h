#pragma once

#include "product/client/wizard/abstractcreatekeywizard.h"
#include "schema/documentkey3.pb.h"

#include <QList>
#include <QString>

class CreateDocumentKeyConfirmationWizardPage;
class CreateDocumentKeyIntroductionWizardPage;
class SelectDocumentKeyPermissionsWizardPage;
class SelectDocumentKeyUserWizardPage;
class SelectRevisionWizardPage;

// Gives users keys to one document: twelve pages choose the revision, the permissions, the switch, the months,
// weekdays and hours, the session duration, the expiration date, a passcode and the users, and a last page sums
// them up. The wizard sends nothing: after Accepted its caller sends each key of documentKeys().
class CreateDocumentKeyWizard : public AbstractCreateKeyWizard
{
    Q_OBJECT

public:
    // The user page asks the server for the document's key holders while it is built.
    CreateDocumentKeyWizard(int documentId, const QString& documentName, QWidget* parent = nullptr);
    ~CreateDocumentKeyWizard() override;

    int getDocumentId() const { return m_documentId; }
    QString getDocumentName() const { return m_documentName; }

    CreateDocumentKeyIntroductionWizardPage* getCreateDocumentKeyIntroductionWizardPage() const
    {
        return m_introductionPage;
    }
    SelectRevisionWizardPage* getSelectRevisionWizardPage() const { return m_revisionPage; }
    SelectDocumentKeyPermissionsWizardPage* getSelectDocumentKeyPermissionsWizardPage() const
    {
        return m_permissionsPage;
    }
    SelectDocumentKeyUserWizardPage* getSelectDocumentKeyUserWizardPage() const { return m_userPage; }
    CreateDocumentKeyConfirmationWizardPage* getCreateDocumentKeyConfirmationWizardPage() const
    {
        return m_confirmationPage;
    }

    // The key the pages describe, without document id, user or owner, stamped with the time of the call.
    brv::data::DocumentKey documentKey() const;
    // One finished key per chosen user, in the order of the selected-users list, all with one creation date.
    QList<brv::data::DocumentKey> documentKeys() const;

private:
    int m_documentId;
    QString m_documentName;
    CreateDocumentKeyIntroductionWizardPage* m_introductionPage;
    SelectRevisionWizardPage* m_revisionPage;
    SelectDocumentKeyPermissionsWizardPage* m_permissionsPage;
    SelectDocumentKeyUserWizardPage* m_userPage;
    CreateDocumentKeyConfirmationWizardPage* m_confirmationPage;
};
