/*
 * Gives every main window empty handlers for bus requests and events. Each reply is routed by its
 * two error codes to processReply or processError, and both of those do nothing until a view
 * overrides them.
 */
#include "library/gui/abstractmainwindow.h"

AbstractMainWindow::AbstractMainWindow(QWidget* parent)
    : QMainWindow(parent)
{ }

// Requests are ignored by default; a main window only reacts to replies.
void AbstractMainWindow::receiveRequest(const common::Opcode, const common::Opcode, const std::string&) { }

void AbstractMainWindow::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // No opcode filter here: every window sees every reply on the bus and keeps only what it waits for.
    if (majorErcode != 0 || minorErcode != 0) {
        // Either code being nonzero counts as an error, so majorErcode 0 with minorErcode 3 still
        // lands here, reply text included.
        processError(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    } else {
        processReply(majorOpcode, minorOpcode, request, reply);
    }
}

void AbstractMainWindow::receiveEvent(const common::Evcode, const common::Evcode, const std::string&) { }

void AbstractMainWindow::processReply(
    const common::Opcode, const common::Opcode, const std::string&, const std::string&)
{ }

void AbstractMainWindow::processError(const common::Opcode, const common::Opcode, const std::string&,
    const common::Ercode, const common::Ercode, const std::string&)
{ }
