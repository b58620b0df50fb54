/*
 * Saves HOME, or notes that it was unset, then points it at the QTemporaryDir; the destructor
 * restores or unsets it before the directory member is destroyed.
 */
#include "tests/support/temporaryhome.h"

#include <QtGlobal>

namespace testsupport {

TemporaryHome::TemporaryHome()
{
    if (qEnvironmentVariableIsSet("HOME")) {
        m_previous = qgetenv("HOME");
    }
    qputenv("HOME", m_directory.path().toLocal8Bit());
}

TemporaryHome::~TemporaryHome()
{
    if (m_previous) {
        qputenv("HOME", *m_previous);
    } else {
        qunsetenv("HOME");
    }
}

QString TemporaryHome::path() const
{
    return m_directory.path();
}

} // namespace testsupport
