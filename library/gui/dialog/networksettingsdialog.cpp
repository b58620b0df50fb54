/*
 * Gives the network fields a standalone window: a form of three label and field rows, a sunken
 * separator, and a row with OK at the left and Cancel at the right.
 */
#include "library/gui/dialog/networksettingsdialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr char WINDOW_ICON[] = ":icons/32x32/server_client.png";
}

NetworkSettingsDialog::NetworkSettingsDialog(QWidget* parent)
    : NetworkDialog(parent)
{
    // The calls are qualified so that this class's versions run. Inside a constructor a virtual
    // call would not reach a further override anyway.
    NetworkSettingsDialog::initializeWindow();
    NetworkSettingsDialog::initializeLayout();
}

NetworkSettingsDialog::~NetworkSettingsDialog() = default;

void NetworkSettingsDialog::initialize()
{
    // Calling this after construction only resets the title, icon and width. initializeLayout
    // returns at once because a layout already exists.
    initializeWindow();
    initializeLayout();
}

void NetworkSettingsDialog::initializeWindow()
{
    setWindowTitle(tr("NetworkSettingsDialogWindowTitle"));
    setWindowIcon(QIcon(QString::fromLatin1(WINDOW_ICON)));
    setMinimumWidth(MINIMUM_WIDTH);
}

void NetworkSettingsDialog::initializeLayout()
{
    // A second top-level layout on this dialog would not be installed, so a repeated call keeps
    // the first one.
    if (layout() != nullptr) {
        return; // the widgets are laid out once
    }
    auto* formLayout = new QFormLayout;
    formLayout->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    formLayout->addRow(m_serverNameLabel, m_serverNameLineEdit);
    formLayout->addRow(m_serverPortLabel, m_serverPortSpinBox);
    formLayout->addRow(m_defaultTimeZoneLabel, m_defaultTimeZoneComboBox);

    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setMinimumHeight(SEPARATOR_MINIMUM_HEIGHT);

    auto* buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(m_okButton);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_cancelButton);

    // Installing the top layout on the dialog makes the dialog the parent of every widget in it.
    // This is what gives NetworkDialog's widgets an owner.
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(formLayout);
    mainLayout->addWidget(separator);
    mainLayout->addLayout(buttonLayout);
}
