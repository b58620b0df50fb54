/*
 * Reads and writes three keys under the NetworkSettings group of the QSettings store that the
 * object itself is. The port and time-zone getters fall back to a fixed value when the stored
 * value is missing or unusable.
 */
#include "library/network/networksettings.h"

namespace {

const QString SERVER_NAME_KEY = QStringLiteral("NetworkSettings/ServerName");
const QString SERVER_PORT_KEY = QStringLiteral("NetworkSettings/ServerPort");
const QString DEFAULT_TIME_ZONE_KEY = QStringLiteral("NetworkSettings/DefaultTimeZone");
// Returned in place of a missing or empty region and never written to the store.
const QString FALLBACK_TIME_ZONE = QStringLiteral("America/New_York");

} // namespace

NetworkSettings::NetworkSettings() = default;

NetworkSettings::~NetworkSettings() = default;

QString NetworkSettings::getServerName() const
{
    return value(SERVER_NAME_KEY).toString();
}

void NetworkSettings::setServerName(const QString& name)
{
    setValue(SERVER_NAME_KEY, name);
}

unsigned int NetworkSettings::getServerPort() const
{
    bool ok = false;
    const unsigned int port = value(SERVER_PORT_KEY).toUInt(&ok);
    // toUInt() clears ok both for a missing key and for text such as "abc", so either case gives
    // 0.
    return ok ? port : 0;
}

void NetworkSettings::setServerPort(unsigned int port)
{
    // Stored as given, with no range check; 0 or 70000 is kept too.
    setValue(SERVER_PORT_KEY, port);
}

QString NetworkSettings::getDefaultTimeZone() const
{
    const QString region = value(DEFAULT_TIME_ZONE_KEY).toString();
    return region.isEmpty() ? FALLBACK_TIME_ZONE : region;
}

void NetworkSettings::setDefaultTimeZone(const QString& region)
{
    setValue(DEFAULT_TIME_ZONE_KEY, region);
}
