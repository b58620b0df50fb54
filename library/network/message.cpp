/*
 * Moves one envelope across its channel. send() lays the twenty header fields out little-endian
 * and writes them with the five parts in one non-blocking gathered write, but only when each
 * announced length matches its part. receive() reads the header, keeps its five lengths and then
 * reads the parts in wire order, checking each length first. Sealing draws a random ivec and turns
 * the body or a payload into the code part; opening turns the code part back into the body in
 * place.
 */
#include "library/network/message.h"

#include "library/security/cryptographer.h"
#include "library/security/opensslruntimeerror.h"

#include <ace/Log_Msg.h>

#include <openssl/rand.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

namespace {

// A sender of this system always writes the byte-order flag 1 and every field little-endian.
constexpr std::int32_t LITTLE_ENDIAN_FLAG = 1;
// Twenty four-byte fields fill the 80-byte header; field i sits at byte 4 * i.
constexpr std::size_t HEADER_FIELDS = 20;
// A reply error code of 1 counts as 0.
constexpr std::int32_t WIRE_NO_ERROR = 1;
// Long parts are read in slices of this size, so that memory grows with the bytes that arrive rather than with
// the length a header announces.
constexpr std::size_t RECEIVE_SLICE = 1024 * 1024;
// A null key stands for 16 zero bytes, the key of every exchange before logon.
constexpr unsigned char ZERO_KEY[Cryptographer::EKEY_SIZE] = {};

void WriteLittle(unsigned char* out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// Example: the bytes 04 03 02 01 give 0x01020304 here and 0x04030201 from ReadBig.
std::uint32_t ReadLittle(const unsigned char* in)
{
    return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
}

std::uint32_t ReadBig(const unsigned char* in)
{
    return std::uint32_t(in[3]) | std::uint32_t(in[2]) << 8 | std::uint32_t(in[1]) << 16 | std::uint32_t(in[0]) << 24;
}

// Applied on receipt only: send writes both error codes unchanged.
std::int32_t ReadErcode(std::uint32_t wire)
{
    const auto ercode = static_cast<std::int32_t>(wire);
    return ercode == WIRE_NO_ERROR ? 0 : ercode;
}

// Writes every byte of the buffers with as few system calls as the socket allows, until all are written, an error
// occurs or the peer takes nothing for the stall time-out. A peer that has gone away is an error here, not a
// signal that ends the program.
ssize_t WriteGathered(MessageChannel& channel, iovec* parts, int count)
{
    ssize_t total = 0;
    // parts and count move past what each pass wrote, so the caller's iovec entries are changed in
    // place.
    while (count > 0) {
        msghdr message {};
        message.msg_iov = parts;
        message.msg_iovlen = static_cast<std::size_t>(count);
        const ssize_t written = ::sendmsg(channel.getSockStream().get_handle(), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0) {
            // EINTR retries at once, and a full send buffer retries once the socket is writable;
            // any other error, or a wait that ends in ETIMEDOUT or ECANCELED, returns -1 with
            // errno set.
            if (errno == EINTR || ((errno == EAGAIN || errno == EWOULDBLOCK) && channel.waitUntilReady(POLLOUT))) {
                continue;
            }
            return -1;
        }
        total += written;
        // Example: parts of 80, 0, 16, 16, 100 and 0 bytes with 150 written drop the first four
        // and leave left at 38, so the code part resumes 38 bytes in with 62 to go. Empty parts
        // are skipped even when left is 0.
        auto left = static_cast<std::size_t>(written);
        while (count > 0 && left >= parts->iov_len) {
            left -= parts->iov_len;
            ++parts;
            --count;
        }
        if (count > 0) {
            parts->iov_base = static_cast<char*>(parts->iov_base) + left;
            parts->iov_len -= left;
        }
    }
    return total;
}

} // namespace

Message::Message(unsigned short port, const char* host)
    : MessageChannel(port, host)
{ }

Message::~Message() = default;

ssize_t Message::send()
{
    unsigned char header[m_HeaderLength];
    // Signed fields go out as their bit pattern modulo 2^32, so -1 is written as FF FF FF FF.
    const std::uint32_t fields[HEADER_FIELDS] = { std::uint32_t(LITTLE_ENDIAN_FLAG), std::uint32_t(getSessionId()),
        std::uint32_t(getMessageId()), std::uint32_t(getMajorProtocol()), std::uint32_t(getMinorProtocol()),
        std::uint32_t(getMajorOpcode()), std::uint32_t(getMinorOpcode()), std::uint32_t(getMajorErcode()),
        std::uint32_t(getMinorErcode()), std::uint32_t(getYear()), std::uint32_t(getMonth()), std::uint32_t(getDay()),
        std::uint32_t(getHour()), std::uint32_t(getMinute()), std::uint32_t(getSecond()), m_hmacLength, m_ivecLength,
        m_atagLength, m_codeLength, m_bodyLength };
    // Lowest byte first: the flag 1 goes out as 01 00 00 00.
    for (std::size_t i = 0; i < HEADER_FIELDS; ++i) {
        WriteLittle(header + 4 * i, fields[i]);
    }

    iovec parts[] = { { header, m_HeaderLength }, { m_hmac.data(), m_hmac.size() }, { m_ivec.data(), m_ivec.size() },
        { m_atag.data(), m_atag.size() }, { m_code.data(), m_code.size() }, { m_body.data(), m_body.size() } };
    // The header must announce exactly the bytes that follow it.
    const bool consistent = m_hmac.size() == m_hmacLength && m_ivec.size() == m_ivecLength
        && m_atag.size() == m_atagLength && m_code.size() == m_codeLength && m_body.size() == m_bodyLength;
    ssize_t expected = 0;
    for (const iovec& part : parts) {
        expected += static_cast<ssize_t>(part.iov_len);
    }

    ssize_t written = -1;
    if (consistent) {
        written = WriteGathered(*this, parts, static_cast<int>(std::size(parts)));
    } else {
        errno = EINVAL;
    }
    // WriteGathered returns either the full total or -1, so any mismatch is a failure, including
    // the EINVAL of an inconsistent envelope; %p appends the text of errno.
    if (written != expected) {
        ACE_ERROR((LM_ERROR, ACE_TEXT("(%P|%t) %p\n"), ACE_TEXT("Message::send()")));
        return -1;
    }
    return written;
}

int Message::receive()
{
    // Each part step reads the length that receiveHeader stored; the first failure stops reading a
    // stream that is no longer in step.
    if (receiveHeader() < 0 || receiveHmac() < 0 || receiveIvec() < 0 || receiveAtag() < 0 || receiveCode() < 0
        || receiveBody() < 0) {
        return -1;
    }
    return 0;
}

ssize_t Message::receiveHeader()
{
    unsigned char header[m_HeaderLength];
    errno = 0;
    const std::size_t headerCount = receiveExactly(header, m_HeaderLength);
    if (headerCount != m_HeaderLength) {
        ACE_ERROR(
            (LM_NOTICE, ACE_TEXT("(%P|%t) %p\n"), ACE_TEXT("Message::receiveHeader(): headerCount != m_HeaderLength")));
        return -1;
    }

    // The flag itself is always read little-endian. A peer that writes 1 big-endian sends 00 00 00
    // 01, which reads as 0x01000000 rather than 1, so every later field is read big-endian.
    const std::int32_t byteOrder = static_cast<std::int32_t>(ReadLittle(header));
    const auto field = [&](std::size_t index) {
        const unsigned char* at = header + 4 * index;
        return byteOrder == LITTLE_ENDIAN_FLAG ? ReadLittle(at) : ReadBig(at);
    };
    setByteOrder(byteOrder);
    setSessionId(static_cast<std::int32_t>(field(1)));
    setMessageId(static_cast<std::int32_t>(field(2)));
    setMajorProtocol(static_cast<std::int32_t>(field(3)));
    setMinorProtocol(static_cast<std::int32_t>(field(4)));
    setMajorOpcode(static_cast<std::int32_t>(field(5)));
    setMinorOpcode(static_cast<std::int32_t>(field(6)));
    setMajorErcode(ReadErcode(field(7)));
    setMinorErcode(ReadErcode(field(8)));
    setTimeStamp(static_cast<std::int32_t>(field(9)), static_cast<std::int32_t>(field(10)),
        static_cast<std::int32_t>(field(11)), static_cast<std::int32_t>(field(12)),
        static_cast<std::int32_t>(field(13)), static_cast<std::int32_t>(field(14)));
    m_hmacLength = field(15);
    m_ivecLength = field(16);
    m_atagLength = field(17);
    m_codeLength = field(18);
    m_bodyLength = field(19);
    return static_cast<ssize_t>(headerCount);
}

ssize_t Message::receiveHmac()
{
    return receivePart(m_hmac, m_hmacLength, MAX_HMAC_LENGTH, "Message::receiveHmac()");
}

ssize_t Message::receiveIvec()
{
    // The ivec and atag are fixed arrays, so they take the exact-length reader rather than the
    // bounded, growing one.
    return receiveBuffer(m_ivec.data(), m_ivec.size(), m_ivecLength, "Message::receiveIvec()");
}

ssize_t Message::receiveAtag()
{
    return receiveBuffer(m_atag.data(), m_atag.size(), m_atagLength, "Message::receiveAtag()");
}

ssize_t Message::receiveCode()
{
    return receivePart(m_code, m_codeLength, MAX_CODE_LENGTH, "Message::receiveCode()");
}

ssize_t Message::receiveBody()
{
    return receivePart(m_body, m_bodyLength, MAX_BODY_LENGTH, "Message::receiveBody()");
}

ssize_t Message::receivePart(std::string& bytes, std::uint32_t length, std::uint32_t bound, const char* step)
{
    bytes.clear();
    // Checked before anything is allocated, so an announcement over the bound costs no memory.
    if (length > bound) {
        ACE_ERROR((LM_NOTICE, ACE_TEXT("(%P|%t) %s: announced length %u is over the bound %u\n"), step, length, bound));
        return -1;
    }
    // At most RECEIVE_SLICE per pass: 2.5 MiB arrives as 1, 1 and 0.5 MiB. A length of 0 returns 0
    // at once.
    while (bytes.size() < length) {
        const std::size_t done = bytes.size();
        const std::size_t slice = std::min<std::size_t>(RECEIVE_SLICE, length - done);
        bytes.resize(done + slice);
        const std::size_t count = receiveExactly(bytes.data() + done, slice);
        if (count != slice) {
            // Trimmed to what arrived, so no unread zero bytes remain in the part.
            bytes.resize(done + count);
            return -1;
        }
    }
    return static_cast<ssize_t>(length);
}

ssize_t Message::receiveBuffer(unsigned char* buffer, std::size_t size, std::uint32_t length, const char* step)
{
    // The buffer holds exactly its 16 bytes: another announced length is refused, never read past the buffer.
    if (length != size) {
        ACE_ERROR((LM_NOTICE, ACE_TEXT("(%P|%t) %s: announced length %u is not %u\n"), step, length,
            static_cast<unsigned>(size)));
        return -1;
    }
    const std::size_t count = receiveExactly(buffer, size);
    return count == size ? static_cast<ssize_t>(count) : -1;
}

int Message::encrypt(const unsigned char* key)
{
    // Only a positive result clears the body, so a refused seal leaves it unchanged; an empty body
    // gives 1.
    const int sealed = encrypt(m_body, key);
    if (sealed > 0) {
        m_body.clear();
        m_bodyLength = 0;
    }
    return sealed;
}

int Message::encrypt(const std::string& payload, const unsigned char* key)
{
    if (payload.empty()) {
        // The ivec and atag go out as they are (zero bytes); the receiver does not use them.
        return 1;
    }
    // The cipher takes its length as an int.
    if (payload.size() > static_cast<std::size_t>(INT_MAX)) {
        return -1;
    }
    // GCM must never reuse an ivec under one key, so each seal draws a new one; a failure of the
    // random source throws rather than sealing.
    if (RAND_bytes(m_ivec.data(), static_cast<int>(m_ivec.size())) != 1) {
        throw OpenSSLRuntimeError("RAND_bytes");
    }
    // GCM adds no padding, so the code is exactly as long as the payload.
    std::string code(payload.size(), '\0');
    const int sealed = AesGcmEncrypt(payload.data(), reinterpret_cast<unsigned char*>(code.data()), payload.size(),
        key != nullptr ? key : ZERO_KEY, m_ivec.data(), m_atag.data());
    if (sealed > 0) {
        m_code = std::move(code);
        m_codeLength = static_cast<std::uint32_t>(m_code.size());
    }
    return sealed;
}

int Message::decrypt(const unsigned char* key)
{
    if (m_code.empty()) {
        return 1;
    }
    if (m_code.size() > static_cast<std::size_t>(INT_MAX)) {
        return -1;
    }
    // Opened where it arrived: the code's bytes become the body without a second buffer or a copy.
    const int opened = AesGcmDecryptInPlace(reinterpret_cast<unsigned char*>(m_code.data()), m_code.size(),
        key != nullptr ? key : ZERO_KEY, m_ivec.data(), m_atag.data());
    if (opened < 0) {
        return -1;
    }
    // The opened bytes move into the body without a copy. The moved-from code is then cleared so
    // that it is certainly empty, and both lengths follow their strings.
    m_body = std::move(m_code);
    m_bodyLength = static_cast<std::uint32_t>(m_body.size());
    m_code.clear();
    m_codeLength = 0;
    return opened;
}

int Message::certifyHmac(const std::string& text) const
{
    // An empty text never certifies, even when the hmac part is empty too.
    return !text.empty() && text == m_hmac ? 0 : -1;
}
