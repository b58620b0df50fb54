#pragma once

#include "library/gui/common.h"

// The names of the codes that the bus's own parts send and act on. Which record travels with which code, and the
// audit code of each audited operation, are in the wire schema's opcode table (schema/opcodetable.h); the
// negative majors never leave the process.
namespace common {

namespace opcode {

// The minor of every request whose sender names no purpose of its own.
constexpr Opcode DEFAULT_MINOR = 1;

// The server operations that the bus itself treats apart.
constexpr Opcode AUTHENTICATE_USER = 3;
constexpr Opcode TERMINATE_USER_SESSION = 4;
constexpr Opcode UPDATE_MESSAGE = 65;

// Audited user actions, reported by the windows and consumed by the service router.
constexpr Opcode COPY_DOCUMENT_TO_CLIPBOARD = -12;
constexpr Opcode COPY_MESSAGE_TO_CLIPBOARD = -13;
constexpr Opcode EXPORT_DOCUMENT_TO_PDF_FILE = -14;
constexpr Opcode EXPORT_DOCUMENT_TO_TEXT_FILE = -15;
constexpr Opcode EXPORT_MESSAGE_TO_PDF_FILE = -16;
constexpr Opcode EXPORT_MESSAGE_TO_TEXT_FILE = -17;
constexpr Opcode PASTE_DOCUMENT_FROM_CLIPBOARD = -18;
constexpr Opcode PASTE_MESSAGE_FROM_CLIPBOARD = -19;
constexpr Opcode PRINT_DOCUMENT = -20;
constexpr Opcode PRINT_MESSAGE = -21;

// Windows that the view managers open.
constexpr Opcode OPEN_DOCUMENT_BROWSER = -26;
// With OPEN_DOCUMENT_BROWSER: the payload is a list of folder keys, each opened in a browser of its own.
constexpr Opcode OPEN_FOLDER_KEY_MINOR = -36;
constexpr Opcode OPEN_DOCUMENT_KEYS = -27;
constexpr Opcode OPEN_FOLDER_KEYS = -28;
constexpr Opcode OPEN_MESSAGE_BROWSER = -29;
constexpr Opcode OPEN_USER_GROUP_BROWSER = -31;
constexpr Opcode OPEN_MESSAGE_EDITOR = -41;
constexpr Opcode OPEN_MESSAGE_READER = -43;

// The clock, started and stopped by the application component.
constexpr Opcode START_CLOCK = -53;
constexpr Opcode STOP_CLOCK = -54;

// A document editor's options were changed by the user.
constexpr Opcode EDITOR_OPTIONS_CHANGED = -57;

} // namespace opcode

namespace ercode {

// Both codes of a successful reply.
constexpr Ercode SUCCESS = 0;
// The pair of a request that got no usable reply, always with an empty reply.
constexpr Ercode EXCHANGE_FAILED_MAJOR = -1;
constexpr Ercode EXCHANGE_FAILED_MINOR = 1;

// True for the pair of a failed exchange: no usable answer came from the server, which gave none of its own.
constexpr bool IsExchangeFailed(Ercode majorErcode, Ercode minorErcode)
{
    return majorErcode == EXCHANGE_FAILED_MAJOR && minorErcode == EXCHANGE_FAILED_MINOR;
}

} // namespace ercode

namespace evcode {

// The minor of every event but the audit event.
constexpr Evcode DEFAULT_MINOR = 1;

// The application component has wired the bus; the console opens.
constexpr Evcode APPLICATION_STARTED = -1;
// The clock's tick, once a minute while it runs.
constexpr Evcode CLOCK_TICK = -3;
// Document editors reload their options.
constexpr Evcode EDITOR_OPTIONS_CHANGED = -47;

} // namespace evcode

} // namespace common
