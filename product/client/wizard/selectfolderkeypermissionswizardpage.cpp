/*
 * Gives the shared permissions page the two folder permissions, both checked at first, with labels
 * translated in this page's own context; the empty cleanupPage calls no base version.
 */
#include "product/client/wizard/selectfolderkeypermissionswizardpage.h"

#include "product/client/wizard/keyconditions.h"

#include <array>

namespace {

constexpr char LOGO[] = ":icons/32x32/checkbox.png";
// Must equal the context string given to QT_TRANSLATE_NOOP below, or the extracted labels are not
// found at run time.
constexpr char CONTEXT[] = "SelectFolderKeyPermissionsWizardPage";

constexpr std::array<AbstractKeyPermissionsWizardPage::Permission, 2> PERMISSIONS = { {
    { "permissionViewFolderContents", CONTEXT,
        QT_TRANSLATE_NOOP("SelectFolderKeyPermissionsWizardPage", "PermissionViewFolderContents"), true },
    { "permissionSearchFolderContents", CONTEXT,
        QT_TRANSLATE_NOOP("SelectFolderKeyPermissionsWizardPage", "PermissionSearchFolderContents"), true },
} };

} // namespace

SelectFolderKeyPermissionsWizardPage::SelectFolderKeyPermissionsWizardPage(QWidget* parent)
    : AbstractKeyPermissionsWizardPage(parent, PERMISSIONS)
{
    keyconditions::SetPageTexts(*this, LOGO);
}

void SelectFolderKeyPermissionsWizardPage::cleanupPage() { }
