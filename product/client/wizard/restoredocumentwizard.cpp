/*
 * Hosts the four restore pages in a fixed order and holds the choice they build up in three Qt
 * properties, which the pages reach by name through setProperty and property. The static helpers
 * give the pages shared services: the home folder id from the user record, folder and document
 * lookups through serverexchange::Exchange, a hidden failure label and a warning box. The lookups
 * report a failed exchange as an empty folder or as false, not as an error.
 */
#include "product/client/wizard/restoredocumentwizard.h"

#include "library/core/lib/registry.h"
#include "library/gui/linguist.h"
#include "library/gui/serverexchange.h"
#include "product/client/wizard/restoredocumentconfirmationwizardpage.h"
#include "product/client/wizard/restoredocumentintroductionwizardpage.h"
#include "product/client/wizard/restoredocumentselectdocumentwizardpage.h"
#include "product/client/wizard/restoredocumentselectfolderwizardpage.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectfolderrequest3.pb.h"

#include <QIcon>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <functional>

namespace {

// Operation code that serverexchange::Exchange is given to list the documents of a folder.
constexpr int SELECT_DOCUMENT_OPCODE = 41;
// Operation code for folder requests; the folder page uses the same value to list subfolders.
constexpr int SELECT_FOLDER_OPCODE = 44;

// Whether some document of the folder passes the test; false when the server cannot be asked.
bool AnyDocumentOfFolder(int folderId, const std::function<bool(const brv::data::Document&)>& test)
{
    // One request fetches every document of the folder; the test then runs on the client.
    brv::data::SelectDocumentRequest request;
    request.set_document_folder_id(folderId);
    brv::data::SelectDocumentReply reply;
    // A failed exchange reads as no match, so callers cannot tell it from a folder without such a
    // document.
    if (!serverexchange::Exchange(SELECT_DOCUMENT_OPCODE, request, reply)) {
        return false;
    }
    // Stops at the first document that passes.
    return std::any_of(reply.document().begin(), reply.document().end(), test);
}

} // namespace

// The pages are created with the wizard as parent, so they are deleted with it.
RestoreDocumentWizard::RestoreDocumentWizard(QWidget* parent)
    : QWizard(parent)
    , m_introductionPage(new RestoreDocumentIntroductionWizardPage(this))
    , m_selectDocumentPage(new RestoreDocumentSelectDocumentWizardPage(this))
    , m_selectFolderPage(new RestoreDocumentSelectFolderWizardPage(this))
    , m_confirmationPage(new RestoreDocumentConfirmationWizardPage(this))
{
    setWindowTitle(tr("RestoreDocumentWizardTitle"));
    setWindowIcon(QIcon(":icons/32x32/recycle.png"));
    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);
    setWizardStyle(QWizard::ModernStyle);
    // The page id is the position.
    addPage(m_introductionPage);
    addPage(m_selectDocumentPage);
    addPage(m_selectFolderPage);
    addPage(m_confirmationPage);
}

RestoreDocumentWizard::~RestoreDocumentWizard() = default;

brv::data::Document RestoreDocumentWizard::getDocument() const
{
    return m_document;
}

void RestoreDocumentWizard::setDocument(const brv::data::Document& document)
{
    m_document = document;
}

int RestoreDocumentWizard::getDocumentFolderId() const
{
    return m_documentFolderId;
}

void RestoreDocumentWizard::setDocumentFolderId(const DbId& folderId)
{
    if (m_documentFolderId != folderId) {
        m_documentFolderId = folderId;
    }
}

QString RestoreDocumentWizard::getDocumentFolderName() const
{
    return m_documentFolderName;
}

void RestoreDocumentWizard::setDocumentFolderName(const QString& folderName)
{
    if (m_documentFolderName != folderName) {
        m_documentFolderName = folderName;
    }
}

int RestoreDocumentWizard::HomeFolderId()
{
    // Read from the registry's user record on every call; nothing is cached here.
    return RegistrySingleton::instance()->getUser().user_folder_id();
}

QString RestoreDocumentWizard::FolderDisplayName(int folderId, const QString& folderName)
{
    // Only the home folder's id gets the translated home label; every other id shows folderName
    // unchanged.
    return folderId == HomeFolderId() ? Linguist::tr("HomeFolder") : folderName;
}

brv::data::Folder RestoreDocumentWizard::GetFolder(int folderId)
{
    brv::data::SelectFolderRequest request;
    request.set_folder_id(folderId);
    brv::data::SelectFolderReply reply;
    // Zero or several folders for one id are treated as not found, as is a failed exchange; the
    // default Folder returned then has no name.
    if (!serverexchange::Exchange(SELECT_FOLDER_OPCODE, request, reply) || reply.folder_size() != 1) {
        return {};
    }
    return reply.folder(0);
}

bool RestoreDocumentWizard::IsFolderParentOfDocumentName(int folderId, const std::string& name)
{
    // Compares with std::string equality, so letter case and every byte must match.
    return AnyDocumentOfFolder(
        folderId, [&name](const brv::data::Document& document) { return document.document_name() == name; });
}

bool RestoreDocumentWizard::IsFolderParentOfDocument(int folderId, int documentId)
{
    // Matches by document id instead of by name.
    return AnyDocumentOfFolder(
        folderId, [documentId](const brv::data::Document& document) { return document.document_id() == documentId; });
}

QLabel* RestoreDocumentWizard::NewFailureLine(QWidget* page)
{
    auto* line = new QLabel(page);
    // Plain text, so a message is never interpreted as rich text.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setFrameShape(QFrame::StyledPanel);
    // Hidden until a page sets a message and shows it.
    line->hide();
    return line;
}

void RestoreDocumentWizard::Warn(QWidget* page, const QString& text)
{
    // The box always carries the folder page's title and only an OK button, whichever page calls
    // it.
    QMessageBox::warning(page, RestoreDocumentSelectFolderWizardPage::tr("RestoreDocumentSelectFolderWizardPageTitle"),
        text, QMessageBox::Ok, QMessageBox::NoButton);
}
