/*
 * Wraps every event delivery so that a standard exception from a receiver becomes a warning
 * instead of leaving the event loop.
 */
#include "product/client/component/abstractapplication.h"

#include <QString>

#include <exception>
#include <stdexcept>

AbstractApplication::AbstractApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{ }

bool AbstractApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::length_error& error) {
        qWarning("%s", qUtf8Printable(QStringLiteral("std::length_error: %1").arg(QString::fromUtf8(error.what()))));
    } catch (const std::exception& error) {
        qWarning("%s", qUtf8Printable(QStringLiteral("std::exception: %1").arg(QString::fromUtf8(error.what()))));
    }
    // Reached only after a caught exception.
    return false;
}
