/*
 * Hands the shared permissions page eight document permissions, each with field name, translation
 * context, label and initial check state. On opening, when the revision page's "currentRevision"
 * field is false, the update and paste boxes are unchecked and disabled; Back unchecks them and
 * enables them again, so a later visit with the current revision offers them afresh.
 */
#include "product/client/wizard/selectdocumentkeypermissionswizardpage.h"

#include "product/client/wizard/keyconditions.h"

#include <QCheckBox>

#include <array>

namespace {

constexpr char LOGO[] = ":icons/32x32/checkbox.png";
constexpr char SHARED[] = "Linguist";
// UPDATE and PASTE are positions in PERMISSIONS and must stay equal to those of
// "permissionUpdateDocument" and "permissionCopyDocumentContentsFromClipboard".
constexpr std::size_t UPDATE = 1;
constexpr std::size_t PASTE = 2;

// The last member is the initial check state: only view and search start on.
constexpr std::array<AbstractKeyPermissionsWizardPage::Permission, 8> PERMISSIONS = { {
    { "permissionViewDocumentContents", SHARED, QT_TRANSLATE_NOOP("Linguist", "PermissionViewDocumentContents"), true },
    { "permissionUpdateDocument", SHARED, QT_TRANSLATE_NOOP("Linguist", "PermissionUpdateDocument"), false },
    { "permissionCopyDocumentContentsFromClipboard", SHARED,
        QT_TRANSLATE_NOOP("Linguist", "PermissionCopyDocumentContentsFromClipboard"), false },
    { "permissionCopyDocumentContentsToClipboard", SHARED,
        QT_TRANSLATE_NOOP("Linguist", "PermissionCopyDocumentContentsToClipboard"), false },
    { "permissionExportDocumentContentsToTextFile", SHARED,
        QT_TRANSLATE_NOOP("Linguist", "PermissionExportDocumentContentsToTextFile"), false },
    { "permissionExportDocumentContentsToPdfFile", SHARED,
        QT_TRANSLATE_NOOP("Linguist", "PermissionExportDocumentContentsToPdfFile"), false },
    { "permissionPrintDocumentContents", SHARED, QT_TRANSLATE_NOOP("Linguist", "PermissionPrintDocumentContents"),
        false },
    { "permissionSearchDocumentContents", SHARED, QT_TRANSLATE_NOOP("Linguist", "PermissionSearchDocumentContents"),
        true },
} };

} // namespace

SelectDocumentKeyPermissionsWizardPage::SelectDocumentKeyPermissionsWizardPage(QWidget* parent)
    : AbstractKeyPermissionsWizardPage(parent, PERMISSIONS)
{
    keyconditions::SetPageTexts(*this, LOGO);
}

void SelectDocumentKeyPermissionsWizardPage::initializePage()
{
    // With the current revision chosen nothing is touched, so update and paste stay as cleanupPage
    // or the user left them.
    if (!field("currentRevision").toBool()) {
        setRevisionBoxes(false);
    }
}

void SelectDocumentKeyPermissionsWizardPage::cleanupPage()
{
    setRevisionBoxes(true);
}

void SelectDocumentKeyPermissionsWizardPage::setRevisionBoxes(bool enabled)
{
    for (std::size_t index : { UPDATE, PASTE }) {
        // Unchecking comes first because disabling alone keeps a box's check state, which would
        // still grant the permission.
        box(index)->setChecked(false);
        box(index)->setEnabled(enabled);
    }
}
