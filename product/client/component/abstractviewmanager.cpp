/*
 * Gives every view manager empty defaults and one dispatch. receiveReply sends each reply to
 * processError or processReply by its two result codes, so subclasses override only the handlers
 * they need.
 */
#include "product/client/component/abstractviewmanager.h"

#include "product/client/component/buscodes.h"

AbstractViewManager::AbstractViewManager(QObject* parent)
    : Component(parent)
{ }

// Events are ignored unless a subclass overrides this.
void AbstractViewManager::receiveEvent(const common::Evcode, const common::Evcode, const std::string&) { }

void AbstractViewManager::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // Only the two codes decide; the reply's own diagnostics are for each manager to judge.
    if (majorErcode != common::ercode::SUCCESS || minorErcode != common::ercode::SUCCESS) {
        // Reached when either code differs from SUCCESS, so a successful major code with a failing
        // minor code still counts as an error.
        processError(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    } else {
        processReply(majorOpcode, minorOpcode, request, reply);
    }
}

// Requests that come down from the executive connector are ignored by default.
void AbstractViewManager::receiveRequest(const common::Opcode, const common::Opcode, const std::string&) { }

void AbstractViewManager::processReply(
    const common::Opcode, const common::Opcode, const std::string&, const std::string&)
{ }

void AbstractViewManager::processError(const common::Opcode, const common::Opcode, const std::string&,
    const common::Ercode, const common::Ercode, const std::string&)
{ }
