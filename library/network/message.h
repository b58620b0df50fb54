#pragma once

#include "library/network/messageatag.h"
#include "library/network/messagebody.h"
#include "library/network/messagechannel.h"
#include "library/network/messagecode.h"
#include "library/network/messageheader.h"
#include "library/network/messagehmac.h"
#include "library/network/messageivec.h"

#include <string>
#include <sys/types.h>

// One envelope, for one exchange with the server: the 80-byte header and the five parts (hmac, ivec, atag, code,
// body), sealed with AES-128-GCM, carried over its own TCP connection. The request is built, sealed and sent; the
// reply is read into the same object and opened in place; destroying the envelope closes the connection.
//
// On the wire the header is CDR with byte-order flag 1: twenty 32-bit integers, little-endian, without padding
// (byte order, session id, message id, major and minor protocol, major and minor opcode, major and minor error
// code, year, month, day, hour, minute, second, and the hmac, ivec, atag, code and body lengths); the part bytes
// follow directly. A peer that writes another byte-order flag has written every field big-endian.
class Message : public MessageHeader,
                public MessageHmac,
                public MessageIvec,
                public MessageAtag,
                public MessageCode,
                public MessageBody,
                public MessageChannel
{
public:
    Message(unsigned short port, const char* host);
    ~Message() override;

    // Writes the header and the five parts in one gathered write. The byte count, or -1.
    ssize_t send();
    // Reads a reply header and its five parts. 0 when all arrived, -1 at the first step that failed.
    int receive();
    // The steps of receive(): each gives the number of bytes it read, or -1.
    ssize_t receiveHeader();
    ssize_t receiveHmac();
    ssize_t receiveIvec();
    ssize_t receiveAtag();
    ssize_t receiveCode();
    ssize_t receiveBody();

    // Seals the body into the code part under the 16-byte key (null: 16 zero bytes) with a fresh random ivec;
    // the body is empty afterwards. 1 when the body is empty (nothing to seal), otherwise the number of sealed
    // bytes; -1 when the body is too long to seal (nothing changes).
    int encrypt(const unsigned char* key);
    // Seals the payload, which stays the caller's, into the code part as encrypt(key) seals the body, without
    // copying it into the body first; the body is not touched.
    int encrypt(const std::string& payload, const unsigned char* key);
    // Opens the code part into the body under the key (null: 16 zero bytes). 1 when the code part is empty
    // (nothing to open), -1 when the tag does not verify (nothing changes), otherwise the number of opened bytes.
    int decrypt(const unsigned char* key);

    // 0 when the text is not empty and equals the hmac part, -1 otherwise.
    int certifyHmac(const std::string& text) const;

private:
    ssize_t receivePart(std::string& bytes, std::uint32_t length, std::uint32_t bound, const char* step);
    ssize_t receiveBuffer(unsigned char* buffer, std::size_t size, std::uint32_t length, const char* step);
};
