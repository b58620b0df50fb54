/*
 * Sets up the opening page of the reset-password wizard: translated title and subtitle, a large
 * watermark and the password logo; the page has no fields and no checks.
 */
#include "product/client/wizard/resetpasswordintroductionwizardpage.h"

#include <QPixmap>

ResetPasswordIntroductionWizardPage::ResetPasswordIntroductionWizardPage(QWidget* parent)
    : QWizardPage(parent)
{
    setTitle(tr("ResetPasswordIntroductionWizardPageTitle"));
    setSubTitle(tr("ResetPasswordIntroductionWizardPageSubTitle"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(":icons/256x256/magic_wand_password_field.png"));
    setPixmap(QWizard::LogoPixmap, QPixmap(":icons/32x32/password_field.png"));
}

ResetPasswordIntroductionWizardPage::~ResetPasswordIntroductionWizardPage() = default;
