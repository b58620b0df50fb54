/*
 * Escapes text before it goes into an audit line, in one of two ways. Extension values get
 * backslash, "=", CR and LF escaped, and header fields get backslash and "|" escaped. Both drop
 * NUL bytes. Both reserve the input's size, which escaping can only reach or exceed.
 */
#include "library/gui/log/cef.h"

namespace cef {

std::string extension(const std::string& value)
{
    std::string escaped;
    escaped.reserve(value.size());
    // Each escaped character adds one byte, so "a=b" becomes "a\=b", four bytes from three.
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '=':
            escaped += "\\=";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\0':
            // A NUL byte cannot be written in a log line: it would end the line there.
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string headerField(const std::string& value)
{
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        if (c == '\0') {
            continue;
        }
        // The backslash is escaped too; otherwise a value ending in one would escape the "|"
        // written after it and join two fields.
        if (c == '\\' || c == '|') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

} // namespace cef
