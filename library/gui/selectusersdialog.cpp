/*
 * Wraps one user picker in a modal dialog: the picker's layout sits above a sunken separator and
 * an OK, Cancel and Reset button box. Every public call (users to preselect, ids to exclude, init,
 * selectedUsers) passes straight to the picker. Exclusions take effect at the picker's next
 * request, so a host adds them before it calls init().
 */
#include "library/gui/selectusersdialog.h"

#include "library/gui/selectuserswidget.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int MINIMUM_WIDTH = 800;
constexpr int MINIMUM_HEIGHT = 600;
constexpr int SEPARATOR_HEIGHT = 10;

} // namespace

SelectUsersDialog::SelectUsersDialog(QWidget* parent)
    : QDialog(parent)
    , m_selectUsersWidget(new SelectUsersWidget(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset))
{
    setWindowTitle(tr("SelectUsersDialogWindowTitle"));
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/users.png")));
    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);

    auto* separator = new QFrame;
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    separator->setMinimumHeight(SEPARATOR_HEIGHT);
    auto* layout = new QVBoxLayout(this);
    // The picker is not placed as a widget; its controls come in through its layout, which the
    // dialog's layout takes over.
    layout->addLayout(m_selectUsersWidget->getLayout());
    layout->addWidget(separator);
    layout->addWidget(m_buttonBox);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Reset runs the picker's init(), which clears only the group list and the unselected list, so
    // users already selected stay.
    connect(m_buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, m_selectUsersWidget,
        &SelectUsersWidget::init);
}

void SelectUsersDialog::addUser(const brv::data::User& user)
{
    m_selectUsersWidget->addUser(user);
}

void SelectUsersDialog::addExcludedUser(int userId)
{
    m_selectUsersWidget->addExcludedUser(userId);
}

void SelectUsersDialog::addExcludedHomeGroup(int groupId)
{
    m_selectUsersWidget->addExcludedHomeGroup(groupId);
}

void SelectUsersDialog::addExcludedUserGroup(int userGroupId)
{
    m_selectUsersWidget->addExcludedUserGroup(userGroupId);
}

brv::data::Users SelectUsersDialog::selectedUsers() const
{
    return m_selectUsersWidget->selectedUsers();
}

void SelectUsersDialog::init()
{
    m_selectUsersWidget->init();
}
