#pragma once

#include <QApplication>

// The client's application object: a standard exception that escapes an event handler is logged as a warning
// and the event counts as not handled, instead of ending the process. Other exceptions pass through.
class AbstractApplication : public QApplication
{
public:
    AbstractApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
