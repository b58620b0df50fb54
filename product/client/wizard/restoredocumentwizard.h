#pragma once

#include "library/database/lib/dbid.h"
#include "schema/document3.pb.h"
#include "schema/folder3.pb.h"

#include <QString>
#include <QWizard>

#include <string>

class QLabel;
class RestoreDocumentIntroductionWizardPage;
class RestoreDocumentSelectDocumentWizardPage;
class RestoreDocumentSelectFolderWizardPage;
class RestoreDocumentConfirmationWizardPage;

// Brings back a document the logged-on user deleted: the user finds it by the time of its deletion, picks one of
// its revisions and the folder that will receive it, and confirms. The wizard only reads from the server; its
// caller reads the choice from the three properties once the wizard is accepted and sends the insert itself.
// The pages read and write the properties by name only.
class RestoreDocumentWizard : public QWizard
{
    Q_OBJECT
    Q_PROPERTY(brv::data::Document document READ getDocument WRITE setDocument)
    Q_PROPERTY(int documentFolderId READ getDocumentFolderId WRITE setDocumentFolderId)
    Q_PROPERTY(QString documentFolderName READ getDocumentFolderName WRITE setDocumentFolderName)

public:
    static constexpr int MINIMUM_WIDTH = 1280;
    static constexpr int MINIMUM_HEIGHT = 720;

    // The page ids, which are the order the pages are added in.
    enum PageId
    {
        IntroductionPageId = 0,
        SelectDocumentPageId = 1,
        SelectFolderPageId = 2,
        ConfirmationPageId = 3
    };

    explicit RestoreDocumentWizard(QWidget* parent);
    ~RestoreDocumentWizard() override;

    // The chosen revision of the deleted document, as the server returned it.
    brv::data::Document getDocument() const;
    void setDocument(const brv::data::Document& document);
    // The folder that will receive the document; its name stays empty for the user's home folder.
    int getDocumentFolderId() const;
    void setDocumentFolderId(const DbId& folderId);
    QString getDocumentFolderName() const;
    void setDocumentFolderName(const QString& folderName);

    // The logged-on user's home folder id, 0 when the user record has none.
    static int HomeFolderId();
    // The name that the user knows the receiving folder by: the home folder's shown name, otherwise `folderName`.
    static QString FolderDisplayName(int folderId, const QString& folderName);
    // The one folder with this id, or an empty folder (no id, no name) when the server lists none or several, or
    // cannot be asked: an empty name means the folder does not exist.
    static brv::data::Folder GetFolder(int folderId);
    // Whether the folder holds a document of exactly this name (letter case counts); false when the server cannot
    // be asked.
    static bool IsFolderParentOfDocumentName(int folderId, const std::string& name);
    // Whether the folder holds the document; false when the server cannot be asked.
    static bool IsFolderParentOfDocument(int folderId, int documentId);

    // Shows a warning box over a page whose Next is refused.
    static void Warn(QWidget* page, const QString& text);
    // A hidden line of plain text for a page, which says that a list of the page could not be read from the
    // server, so that a failed listing does not look like an empty one.
    static QLabel* NewFailureLine(QWidget* page);

private:
    brv::data::Document m_document;
    DbId m_documentFolderId { DbId::m_NullId };
    QString m_documentFolderName;

    RestoreDocumentIntroductionWizardPage* m_introductionPage;
    RestoreDocumentSelectDocumentWizardPage* m_selectDocumentPage;
    RestoreDocumentSelectFolderWizardPage* m_selectFolderPage;
    RestoreDocumentConfirmationWizardPage* m_confirmationPage;
};
