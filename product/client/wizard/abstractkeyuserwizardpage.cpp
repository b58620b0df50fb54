/*
 * Wraps the shared user picker in a wizard page. initializeWidgets, called from the header's
 * template once the key holders are known, lays out the picker, excludes those holders, starts the
 * picker and listens for its mode changes. isComplete asks for a nonempty selection, and setMode
 * emits completeChanged for the modes that can change that answer.
 */
#include "product/client/wizard/abstractkeyuserwizardpage.h"

#include "library/gui/selectuserswidget.h"
#include "product/client/wizard/keyconditions.h"

namespace {

constexpr char LOGO[] = ":icons/32x32/users.png";

} // namespace

AbstractKeyUserWizardPage::AbstractKeyUserWizardPage(QWidget* parent)
    : QWizardPage(parent)
    , m_selectUsersWidget(new SelectUsersWidget(this))
{ }

void AbstractKeyUserWizardPage::initializeWidgets(const QList<int>& holderIds)
{
    keyconditions::SetPageTexts(*this, LOGO);
    // The page adopts the picker's own layout instead of building one.
    setLayout(m_selectUsersWidget->getLayout());
    for (int userId : holderIds) {
        m_selectUsersWidget->addExcludedUser(userId);
    }
    m_selectUsersWidget->init();
    // Connected after init(), so no mode the picker reports during init reaches setMode.
    connect(m_selectUsersWidget, &SelectUsersWidget::setMode, this, &AbstractKeyUserWizardPage::setMode);
}

QList<QListWidgetItem*> AbstractKeyUserWizardPage::selectedItems() const
{
    return m_selectUsersWidget->selectedItems();
}

bool AbstractKeyUserWizardPage::isComplete() const
{
    return !selectedItems().isEmpty();
}

void AbstractKeyUserWizardPage::cleanupPage() { }

void AbstractKeyUserWizardPage::setMode(int mode)
{
    const SelectUsersWidget& picker = *m_selectUsersWidget;
    // Other modes are ignored; an extra emit only makes the wizard re-check isComplete.
    if (mode == picker.modeHomeGroupsListed || mode == picker.modeUserGroupsListed
        || mode == picker.modeSelectedUsersFilled || mode == picker.modeSelectedUsersEmpty) {
        emit completeChanged();
    }
}
