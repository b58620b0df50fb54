#pragma once

#include <QTemporaryDir>

namespace testsupport {

// Sends every QSettings of the process to a fresh empty store in a temporary directory for the lifetime of
// the object, under a test organization and application name.
class TemporarySettings
{
public:
    TemporarySettings();
    ~TemporarySettings();
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    QString path() const;

private:
    QTemporaryDir m_directory;
    QString m_organization;
    QString m_application;
};

} // namespace testsupport
