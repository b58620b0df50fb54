/*
 * Redirects the QSettings user-scope paths to the temporary directory and the system-scope paths
 * to its system subfolder, for both native and INI formats. It also swaps in test organization and
 * application names, and restores the saved names when it goes.
 */
#include "tests/support/temporarysettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace testsupport {

// The names are captured in the initializer list, before the constructor body replaces them.
TemporarySettings::TemporarySettings()
    : m_organization(QCoreApplication::organizationName())
    , m_application(QCoreApplication::applicationName())
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_directory.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_directory.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_directory.path() + "/system");
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_directory.path() + "/system");
    QCoreApplication::setOrganizationName("BrolvaneTest");
    QCoreApplication::setApplicationName("BrolvaneClientTest");
}

TemporarySettings::~TemporarySettings()
{
    QCoreApplication::setOrganizationName(m_organization);
    QCoreApplication::setApplicationName(m_application);
}

QString TemporarySettings::path() const
{
    return m_directory.path();
}

} // namespace testsupport
