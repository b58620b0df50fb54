#include "product/client/wizard/restoredocumentconfirmationwizardpage.h"

#include "library/core/proxy/keyreader.h"
#include "product/client/wizard/restoredocumentwizard.h"
#include "schema/document3.pb.h"

#include <QPixmap>

namespace {

// The wizard's choice is complete when it holds a document and names the receiving folder, or the folder is the
// user's home folder (whose name the wizard leaves empty). The document itself is not inspected.
bool IsWizardDataValid(const QWizard* wizard)
{
    const QVariant document = wizard->property("document");
    const QVariant folderName = wizard->property("documentFolderName");
    const QVariant folderId = wizard->property("documentFolderId");
    if (!document.canConvert<brv::data::Document>() || !folderName.canConvert<QString>()
        || !folderId.canConvert<int>()) {
        return false;
    }
    return folderId.toInt() == RestoreDocumentWizard::HomeFolderId() || !folderName.toString().isEmpty();
}

} // namespace

RestoreDocumentConfirmationWizardPage::RestoreDocumentConfirmationWizardPage(QWidget* parent)
    : AbstractTextWizardPage(parent)
{
    setTitle(tr("RestoreDocumentConfirmationWizardPageTitle"));
    setSubTitle(tr("RestoreDocumentConfirmationWizardPageSubTitle"));
    setPixmap(QWizard::LogoPixmap, QPixmap(":icons/32x32/signal_flag_checkered.png"));
    setFinalPage(true);
}

RestoreDocumentConfirmationWizardPage::~RestoreDocumentConfirmationWizardPage() = default;

void RestoreDocumentConfirmationWizardPage::initializePage()
{
    if (!IsWizardDataValid(wizard())) {
        setText(QString());
        return;
    }
    const auto document = wizard()->property("document").value<brv::data::Document>();
    const int folderId = wizard()->property("documentFolderId").toInt();
    const QString folderName
        = RestoreDocumentWizard::FolderDisplayName(folderId, wizard()->property("documentFolderName").toString());
    // The names are the user's own: they are shown as they stand, never as markup. The revision is named by the
    // end of its validity, as the list it was chosen from names it.
    setText(tr("ConfirmationText")
                .toHtmlEscaped()
                .arg(QString::fromStdString(document.document_name()).toHtmlEscaped(),
                    QString::fromStdString(GetLocalTimestampDisplay(document.sys_period().to(), true)),
                    folderName.toHtmlEscaped()));
}

bool RestoreDocumentConfirmationWizardPage::validatePage()
{
    return IsWizardDataValid(wizard());
}
