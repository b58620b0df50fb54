/*
 * Lays out two labelled line edits, a sunken separator and OK and Cancel buttons that accept and
 * reject the dialog; the getters read the fields trimmed once exec() has returned. The widgets are
 * protected members, so EditGroupDialog reuses this form and only changes its title and icon and
 * presets the text.
 */
#include "library/gui/dialog/creategroupdialog.h"

#include "library/gui/linguist.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char WINDOW_ICON[] = ":icons/32x32/users_add.png";
}

CreateGroupDialog::CreateGroupDialog(QWidget* parent)
    : QDialog(parent)
    , m_groupNameLabel(new QLabel(tr("GroupName")))
    , m_groupDescriptionLabel(new QLabel(tr("GroupDescription")))
    , m_groupNameLineEdit(new QLineEdit)
    , m_groupDescriptionLineEdit(new QLineEdit)
    , m_okButton(new QPushButton(Linguist::tr("Ok")))
    , m_cancelButton(new QPushButton(Linguist::tr("Cancel")))
{
    setWindowTitle(tr("CreateGroupDialogWindowTitle"));
    setWindowIcon(QIcon(QString::fromLatin1(WINDOW_ICON)));
    setMinimumWidth(MINIMUM_WIDTH);
    // With buddies, a mnemonic in a label's translated text moves focus to its field.
    m_groupNameLabel->setBuddy(m_groupNameLineEdit);
    m_groupDescriptionLabel->setBuddy(m_groupDescriptionLineEdit);

    auto* gridLayout = new QGridLayout;
    gridLayout->addWidget(m_groupNameLabel, 0, 0);
    gridLayout->addWidget(m_groupNameLineEdit, 0, 1);
    gridLayout->addWidget(m_groupDescriptionLabel, 1, 0);
    gridLayout->addWidget(m_groupDescriptionLineEdit, 1, 1);

    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setMinimumHeight(SEPARATOR_MINIMUM_HEIGHT);

    auto* buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(m_okButton);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_cancelButton);

    // Creating the layout with the dialog as parent installs it as the top layout; the widgets and
    // sub-layouts added to it are reparented to the dialog, which then owns them.
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(gridLayout);
    mainLayout->addWidget(separator);
    mainLayout->addLayout(buttonLayout);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CreateGroupDialog::~CreateGroupDialog() = default;

QString CreateGroupDialog::getGroupName() const
{
    // Trimming makes a name of only spaces come back empty, the same as no name.
    return m_groupNameLineEdit->text().trimmed();
}

QString CreateGroupDialog::getGroupDescription() const
{
    return m_groupDescriptionLineEdit->text().trimmed();
}
