/*
 * Sets the first page's texts and logo through SetPageTexts and adds a watermark image; the page
 * has no fields and no logic.
 */
#include "product/client/wizard/createdocumentkeyintroductionwizardpage.h"

#include "product/client/wizard/keyconditions.h"

#include <QPixmap>

CreateDocumentKeyIntroductionWizardPage::CreateDocumentKeyIntroductionWizardPage(QWidget* parent)
    : QWizardPage(parent)
{
    keyconditions::SetPageTexts(*this, ":icons/32x32/key_add.png");
    setPixmap(QWizard::WatermarkPixmap, QPixmap(":icons/256x256/magic_wand_document_key.png"));
}
