/*
 * Builds the shared server fields, the time-zone choice and the OK and Cancel buttons, fills them
 * from the stored settings and the time-zone table, and exposes their current values through
 * getters. The widgets are created without a parent. A subclass must put them in a layout to give
 * them an owner; otherwise the destructor deletes them.
 */
#include "library/gui/dialog/networkdialog.h"

#include "library/core/lib/timezonedatabase.h"
#include "library/gui/linguist.h"
#include "library/network/network.h"
#include "library/network/networksettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

NetworkDialog::NetworkDialog(QWidget* parent)
    : QDialog(parent)
    // Created without a parent: the subclass's layout adopts them, and with them the dialog owns them.
    , m_serverNameLabel(new QLabel(tr("ServerName")))
    , m_serverPortLabel(new QLabel(tr("ServerPort")))
    , m_defaultTimeZoneLabel(new QLabel(tr("DefaultTimeZone")))
    , m_serverNameLineEdit(new QLineEdit)
    , m_serverPortSpinBox(new QSpinBox)
    , m_defaultTimeZoneComboBox(new QComboBox)
    , m_okButton(new QPushButton(Linguist::tr("Ok")))
    , m_cancelButton(new QPushButton(Linguist::tr("Cancel")))
{
    // Names by which tests and style sheets find the fields.
    m_serverNameLineEdit->setObjectName(QStringLiteral("serverName"));
    m_serverPortSpinBox->setObjectName(QStringLiteral("serverPort"));
    m_defaultTimeZoneComboBox->setObjectName(QStringLiteral("defaultTimeZone"));
    m_okButton->setObjectName(QStringLiteral("ok"));
    m_cancelButton->setObjectName(QStringLiteral("cancel"));
    // Runs before any subclass constructor body, so a subclass lays out fields that are already
    // filled.
    presetFromSettings();
    // The member pointer to the virtual accept() still dispatches to an override, so a subclass's
    // own accept check runs before the dialog closes.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

NetworkDialog::~NetworkDialog()
{
    // A subclass that never laid the widgets out leaves them without an owner.
    for (QWidget* widget :
        std::initializer_list<QWidget*> { m_serverNameLabel, m_serverPortLabel, m_defaultTimeZoneLabel,
            m_serverNameLineEdit, m_serverPortSpinBox, m_defaultTimeZoneComboBox, m_okButton, m_cancelButton }) {
        // An adopted widget is a child of the dialog, and QObject's child cleanup deletes it after
        // this destructor. Deleting it here as well would free it twice.
        if (widget->parent() == nullptr) {
            delete widget;
        }
    }
}

void NetworkDialog::presetFromSettings()
{
    const NetworkSettings settings;
    const QString serverName = settings.getServerName();
    const unsigned int serverPort = settings.getServerPort();
    const QString defaultTimeZone = settings.getDefaultTimeZone();

    // An empty stored name leaves the field blank.
    if (!serverName.isEmpty()) {
        m_serverNameLineEdit->setText(serverName);
    }

    // The range is set before the value so that setValue is not clamped to the spin box's default
    // range. Raising the minimum also lifts the initial value up to it.
    m_serverPortSpinBox->setMinimum(network::MIN_SERVER_PORT);
    m_serverPortSpinBox->setMaximum(network::MAX_SERVER_PORT);
    // Comparing as unsigned first keeps a stored value above int's range from turning negative in
    // the cast. An invalid stored port leaves the spin box at its minimum.
    if (serverPort <= static_cast<unsigned int>(network::MAX_SERVER_PORT)
        && network::IsValidPort(static_cast<int>(serverPort))) {
        m_serverPortSpinBox->setValue(static_cast<int>(serverPort));
    }

    // The table lists its regions in ascending byte order of their names.
    for (const std::string& region : TimeZoneDatabase::instance().getTimeZoneDatabase().region_list()) {
        m_defaultTimeZoneComboBox->addItem(QString::fromStdString(region));
    }
    // findText gives -1 for an unknown or empty stored zone, and the first region is chosen then.
    // With an empty table nothing is selected.
    if (m_defaultTimeZoneComboBox->count() > 0) {
        const int index
            = m_defaultTimeZoneComboBox->findText(defaultTimeZone, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_defaultTimeZoneComboBox->setCurrentIndex(index < 0 ? 0 : index);
    }
}

QString NetworkDialog::getServerName() const
{
    return m_serverNameLineEdit->text().trimmed();
}

int NetworkDialog::getServerPort() const
{
    return m_serverPortSpinBox->value();
}

QString NetworkDialog::getDefaultTimeZone() const
{
    return m_defaultTimeZoneComboBox->currentText();
}
