/*
 * Each time the page is entered, gets the template key from the wizard and builds the summary from
 * it. The revision sentence and the permission list come first, followed by the shared conditions
 * summary for the selected users. Because it reads the built key rather than the raw fields, the
 * page shows what documentKey would write.
 */
#include "product/client/wizard/createdocumentkeyconfirmationwizardpage.h"

#include "library/core/proxy/documentkeyreader.h"
#include "library/gui/linguist.h"
#include "product/client/wizard/createdocumentkeywizard.h"
#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/selectdocumentkeyuserwizardpage.h"
#include "product/client/wizard/selectrevisionwizardpage.h"

#include <QListWidgetItem>

#include <array>
#include <utility>

namespace {

constexpr char LOGO[] = ":icons/32x32/signal_flag_checkered.png";

// In the order the summary lists them, each with its shared text.
const std::array<std::pair<DocumentKeyProxy::Permission, const char*>, 8> PERMISSIONS = { {
    { DocumentKeyProxy::PermissionViewDocumentContents,
        QT_TRANSLATE_NOOP("Linguist", "PermissionViewDocumentContents") },
    { DocumentKeyProxy::PermissionExportDocumentContentsToTextFile,
        QT_TRANSLATE_NOOP("Linguist", "PermissionExportDocumentContentsToTextFile") },
    { DocumentKeyProxy::PermissionExportDocumentContentsToPdfFile,
        QT_TRANSLATE_NOOP("Linguist", "PermissionExportDocumentContentsToPdfFile") },
    { DocumentKeyProxy::PermissionUpdateDocument, QT_TRANSLATE_NOOP("Linguist", "PermissionUpdateDocument") },
    { DocumentKeyProxy::PermissionCopyDocumentContentsToClipboard,
        QT_TRANSLATE_NOOP("Linguist", "PermissionCopyDocumentContentsToClipboard") },
    { DocumentKeyProxy::PermissionCopyDocumentContentsFromClipboard,
        QT_TRANSLATE_NOOP("Linguist", "PermissionCopyDocumentContentsFromClipboard") },
    { DocumentKeyProxy::PermissionPrintDocumentContents,
        QT_TRANSLATE_NOOP("Linguist", "PermissionPrintDocumentContents") },
    { DocumentKeyProxy::PermissionSearchDocumentContents,
        QT_TRANSLATE_NOOP("Linguist", "PermissionSearchDocumentContents") },
} };

} // namespace

CreateDocumentKeyConfirmationWizardPage::CreateDocumentKeyConfirmationWizardPage(CreateDocumentKeyWizard* wizard)
    : AbstractCreateKeyConfirmationWizardPage(wizard)
    , m_wizard(wizard)
{
    keyconditions::SetPageTexts(*this, LOGO);
}

void CreateDocumentKeyConfirmationWizardPage::initializePage()
{
    // key must outlive reader and the KeyConditionReader below, which point into it; both are used
    // only inside this method.
    const brv::data::DocumentKey key = m_wizard->documentKey();
    const DocumentKeyReader reader(key);
    QString summary;

    const QListWidgetItem* revision = m_wizard->getSelectRevisionWizardPage()->revisionHistoryListWidgetItem();
    // The revision is named only when the user did not choose the current one and the revision
    // page has a selected item; otherwise "TranslationY" is used.
    if (!field("currentRevision").toBool() && revision != nullptr) {
        summary += translated("TranslationX").arg(revision->text().toHtmlEscaped());
    } else {
        summary += translated("TranslationY");
    }

    // Without permissions, "TranslationA" appears with no list. Otherwise "TranslationB" opens the
    // list and each set bit adds one item in this table's order, which differs from the order of
    // the wizard's fields.
    if (reader.noPermissions()) {
        summary += translated("TranslationA");
    } else {
        summary += translated("TranslationB");
        for (const auto& [permission, text] : PERMISSIONS) {
            if (reader.permission(permission)) {
                summary += ListItem(Linguist::tr(text));
            }
        }
        summary += QStringLiteral("</ul>");
    }

    // The reader gets the address of the descriptor inside key, which stays valid until key goes
    // out of scope at the end of this method.
    summary += conditionsSummary(KeyConditionReader(&key.document_key_security_descriptor()),
        m_wizard->getSelectDocumentKeyUserWizardPage()->selectedItems());
    setText(summary);
}
