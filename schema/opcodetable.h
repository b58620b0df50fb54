#pragma once

#include "schema/codes.h"

#include <span>
#include <string_view>

namespace google::protobuf {
class Message;
}

// Which record travels with which operation code: the one table that the bus, the server component and the
// audit events read.
namespace brv::data {

// How a server operation reaches the server.
enum class Route
{
    Bus, // sent over the component bus and answered by the server component
    Direct, // exchanged by its sender through the dispatcher, never on the bus
    BusAndDirect, // both ways, depending on the sender
    DirectAnsweredFromBus, // sent only directly, though the server component would answer it from the bus
    AnsweredNeverSent, // the server component would answer it, but no sender puts it on the bus
};

// A server operation (positive major opcode). The reply comes back under the request's major and minor.
struct ServerOperation
{
    common::Opcode major = 0;
    std::string_view request; // the request record, empty for an empty payload
    std::string_view reply; // the reply record, empty when the client reads none
    Route route = Route::Bus;
    bool ownHandler = false; // the server component handles it itself rather than by its default handler
    common::Evcode audit = 0; // minor code of the audit event (major -32) raised for its reply, 0 for none
    const google::protobuf::Message* requestPrototype = nullptr; // default instance, nullptr without a record
    const google::protobuf::Message* replyPrototype = nullptr;
};

// A client-side operation (negative major opcode), which never leaves the process.
struct ClientOperation
{
    common::Opcode major = 0;
    common::Opcode minor = 1;
    std::string_view payload; // the request record, empty for an empty payload
    common::Evcode audit = 0; // minor code of the audit event the service router raises for it, 0 for none
    const google::protobuf::Message* payloadPrototype = nullptr;
};

inline constexpr common::Evcode AUDIT_EVENT_MAJOR = -32;

// Every server operation, in ascending major order.
std::span<const ServerOperation> ServerOperations();
// The server operation with this major opcode, nullptr for a value the client does not use.
const ServerOperation* FindServerOperation(common::Opcode major);

// Every client-side operation, in descending major order.
std::span<const ClientOperation> ClientOperations();
// The client-side operation with this pair, nullptr for a pair the client does not use.
const ClientOperation* FindClientOperation(common::Opcode major, common::Opcode minor);

} // namespace brv::data
