#pragma once

#include <QSettings>
#include <QString>

// The server's host name and port and the user's default time-zone region, kept between runs in the user's
// settings store. Each use builds a short-lived object; the setters store what they are given unchecked.
class NetworkSettings : public QSettings
{
public:
    NetworkSettings();
    ~NetworkSettings() override;

    QString getServerName() const;
    void setServerName(const QString& name);
    // 0 when unset or not a number.
    unsigned int getServerPort() const;
    void setServerPort(unsigned int port);
    // "America/New_York" when unset or empty.
    QString getDefaultTimeZone() const;
    void setDefaultTimeZone(const QString& region);
};
