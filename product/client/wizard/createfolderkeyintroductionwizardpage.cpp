/*
 * Sets up the folder key wizard's opening page: its translated title and subtitle, the key logo
 * and a large watermark picture.
 */
#include "product/client/wizard/createfolderkeyintroductionwizardpage.h"

#include "product/client/wizard/keyconditions.h"

#include <QPixmap>

CreateFolderKeyIntroductionWizardPage::CreateFolderKeyIntroductionWizardPage(QWidget* parent)
    : QWizardPage(parent)
{
    keyconditions::SetPageTexts(*this, ":icons/32x32/key_add.png");
    setPixmap(QWizard::WatermarkPixmap, QPixmap(":icons/256x256/magic_wand_folder_key.png"));
}
