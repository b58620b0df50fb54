/*
 * Checks how Message seals and opens its body under a 16-byte session key. encrypt moves the body
 * into the code part, with the nonce in the ivec and the tag in the atag, and decrypt moves it
 * back. Sealed results are compared with AesGcmEncrypt run on the same key and nonce. Tampering
 * cases require a failed open to keep the code and leave the body empty. Later tests cover the
 * hmac check, resizing the code, host handling, and the wire exchange with a FakeServer that can
 * answer in either byte order or cut the header short.
 */
#include "library/network/message.h"

#include "library/security/cryptographer.h"
#include "tests/support/fakeserver.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <functional>

using testsupport::FakeFault;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;

namespace {

using Key = std::array<unsigned char, 16>;

constexpr Key SESSION_KEY
    = { 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF };

// A sealed text equals its plain text for one nonce in 256 per byte: for one byte that happens, from four bytes on
// it does not.
constexpr std::size_t MIN_SIZE_NEVER_SEALED_TO_ITSELF = 4;

// Copies the raw ivec bytes, as many as getIvecLength reports, into a string so that two envelopes
// can be compared and printed.
std::string Ivec(const Message& message)
{
    return { reinterpret_cast<const char*>(message.getIvec()), message.getIvecLength() };
}

std::string Atag(const Message& message)
{
    return { reinterpret_cast<const char*>(message.getAtag()), message.getAtagLength() };
}

// Seals the payload into an envelope that is not connected to anything.
void SealInto(Message& message, const std::string& payload)
{
    // A successful seal returns the payload's length, and the assertion requires exactly that.
    message.setBody(payload);
    ASSERT_EQ(message.encrypt(SESSION_KEY.data()), int(payload.size()));
}

} // namespace

TEST(Message, SealingMovesTheBodyIntoTheCodePartAndOpeningMovesItBack)
{
    // Sizes lie on both sides of 12 and 16, plus two large ones; the payload bytes are i * 7,
    // which wraps modulo 256 through the char cast.
    for (const std::size_t size : { 1u, 11u, 12u, 16u, 17u, 1000u, 70000u }) {
        SCOPED_TRACE(size);
        std::string payload(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            payload[i] = static_cast<char>(i * 7);
        }
        Message message(0, "127.0.0.1");
        message.setBody(payload);
        ASSERT_EQ(message.encrypt(SESSION_KEY.data()), int(size));
        EXPECT_EQ(message.getCodeLength(), size);
        EXPECT_EQ(message.getCode().size(), size);
        // The code part is the cipher's output for this payload under the session key and the envelope's nonce.
        std::string expectedCode(size, '\0');
        Key expectedTag {};
        // Running the cipher again with the envelope's own nonce must give the same code and tag,
        // which ties the seal to exactly that key and nonce.
        ASSERT_EQ(AesGcmEncrypt(payload.data(), reinterpret_cast<unsigned char*>(expectedCode.data()), size,
                      SESSION_KEY.data(), message.getIvec(), expectedTag.data()),
            int(size));
        EXPECT_EQ(message.getCode(), expectedCode);
        EXPECT_EQ(Atag(message), std::string(reinterpret_cast<const char*>(expectedTag.data()), expectedTag.size()));
        if (size >= MIN_SIZE_NEVER_SEALED_TO_ITSELF) {
            EXPECT_NE(message.getCode(), payload);
        }
        // After sealing, the body is emptied; after opening, the code is emptied instead.
        EXPECT_EQ(message.getBodyLength(), 0u);
        EXPECT_TRUE(message.getBody().empty());

        ASSERT_EQ(message.decrypt(SESSION_KEY.data()), int(size));
        EXPECT_EQ(message.getBody(), payload);
        EXPECT_EQ(message.getBodyLength(), size);
        EXPECT_TRUE(message.getCode().empty());
        EXPECT_EQ(message.getCodeLength(), 0u);
    }
}

TEST(Message, EmptyBodyIsNotSealedAndEmptyCodeIsNotOpened)
{
    Message message(0, "127.0.0.1");
    // An empty body is not sealed: encrypt returns 1 rather than a length and the code stays
    // empty, yet the ivec and atag already hold 16 bytes each.
    EXPECT_EQ(message.encrypt(SESSION_KEY.data()), 1);
    EXPECT_EQ(message.getCodeLength(), 0u);
    EXPECT_EQ(message.getBodyLength(), 0u);
    EXPECT_EQ(message.getIvecLength(), 16u);
    EXPECT_EQ(message.getAtagLength(), 16u);

    message.setBody("left as it is");
    // With no code to open, decrypt also returns 1 and leaves the body that was just set as it
    // was.
    EXPECT_EQ(message.decrypt(SESSION_KEY.data()), 1);
    EXPECT_EQ(message.getBody(), "left as it is");
}

TEST(Message, TwoSealsOfOnePayloadDifferInIvecTagAndCode)
{
    Message first(0, "127.0.0.1");
    Message second(0, "127.0.0.1");
    SealInto(first, "the same payload");
    SealInto(second, "the same payload");
    // Each seal draws a fresh nonce, so even the same payload gives a different ivec, tag and
    // code.
    EXPECT_NE(Ivec(first), Ivec(second));
    EXPECT_NE(Atag(first), Atag(second));
    EXPECT_NE(first.getCode(), second.getCode());
}

TEST(Message, OpeningRefusesAnyChangedByteAndChangesNothing)
{
    Key otherKey = SESSION_KEY;
    // Flipping the lowest bit of the last byte gives a key that differs from the session key in a
    // single bit.
    otherKey[15] ^= 0x01;
    struct Case
    {
        const char* name;
        std::function<void(Message&)> tamper;
        const unsigned char* key;
    };
    const Case cases[] = {
        { "another key", [](Message&) {}, otherKey.data() },
        { "all-zero key", [](Message&) {}, nullptr },
        { "a code bit",
            [](Message& m) { m.setCode(std::string(1, char(m.getCode()[0] ^ 0x80)) + m.getCode().substr(1)); },
            SESSION_KEY.data() },
        { "a tag bit", [](Message& m) { m.getAtag()[15] ^= 0x01; }, SESSION_KEY.data() },
        { "a nonce byte", [](Message& m) { m.getIvec()[11] ^= 0x01; }, SESSION_KEY.data() },
        { "a code cut short", [](Message& m) { m.resizeCode(m.getCode().size() - 1); }, SESSION_KEY.data() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Message message(0, "127.0.0.1");
        SealInto(message, "a payload to tamper with");
        c.tamper(message);
        // The code as tampered, saved before the failed open, must come back unchanged with a
        // matching length.
        const std::string code = message.getCode();
        EXPECT_EQ(message.decrypt(c.key), -1);
        EXPECT_EQ(message.getCode(), code);
        EXPECT_EQ(message.getCodeLength(), code.size());
        EXPECT_TRUE(message.getBody().empty());
    }
}

TEST(Message, OnlyTheFirstTwelveIvecBytesAreTheNonce)
{
    Message message(0, "127.0.0.1");
    SealInto(message, "payload");
    // Bytes 12 to 15 of the 16-byte ivec are inverted, yet the open still succeeds and returns 7,
    // the length of "payload".
    for (int i = 12; i < 16; ++i) {
        message.getIvec()[i] ^= 0xFF;
    }
    EXPECT_EQ(message.decrypt(SESSION_KEY.data()), 7);
    EXPECT_EQ(message.getBody(), "payload");
}

TEST(Message, NullKeyStandsForSixteenZeroBytes)
{
    const Key zero {};
    Message message(0, "127.0.0.1");
    // The seal and the open are run once in each direction; 12 is the length of "before logon".
    message.setBody("before logon");
    message.encrypt(nullptr);
    EXPECT_EQ(message.decrypt(zero.data()), 12);
    message.setBody("before logon");
    message.encrypt(zero.data());
    EXPECT_EQ(message.decrypt(nullptr), 12);
}

TEST(Message, CertifyHmacNeedsAnEqualNonEmptyText)
{
    Message message(0, "127.0.0.1");
    // Before any hmac is set, every text is refused, an empty one included; once "abc" is set,
    // only "abc" returns 0.
    EXPECT_EQ(message.certifyHmac(""), -1);
    EXPECT_EQ(message.certifyHmac("abc"), -1);
    message.setHmac("abc");
    EXPECT_EQ(message.getHmacLength(), 3u);
    EXPECT_EQ(message.certifyHmac("abc"), 0);
    EXPECT_EQ(message.certifyHmac("abd"), -1);
    EXPECT_EQ(message.certifyHmac(""), -1);
}

TEST(Message, ResizeCodePadsWithZeroBytesOrCuts)
{
    Message message(0, "127.0.0.1");
    message.setCode("abc");
    // Growing the code pads it with zero bytes, shrinking cuts from the end, and the reported
    // length follows the string.
    message.resizeCode(5);
    EXPECT_EQ(message.getCode(), std::string("abc\0\0", 5));
    EXPECT_EQ(message.getCodeLength(), 5u);
    message.resizeCode(1);
    EXPECT_EQ(message.getCode(), "a");
    EXPECT_EQ(message.getCodeLength(), 1u);
}

TEST(Message, ChannelKeepsHostAndPortAndRefusesAnEmptyHost)
{
    Message named(5000, "server.example");
    EXPECT_EQ(named.getPort(), 5000);
    EXPECT_EQ(named.getHost(), "server.example");
    Message empty(5000, "");
    EXPECT_EQ(empty.connect(), -1);
    // A null host reads back as an empty string, and both an empty and a null host make connect
    // return -1.
    Message null(5000, nullptr);
    EXPECT_EQ(null.getHost(), "");
    EXPECT_EQ(null.connect(), -1);
}

TEST(Message, SendingWithoutAConnectionFails)
{
    Message message(0, "127.0.0.1");
    // Calling send before connect returns -1.
    EXPECT_EQ(message.send(), -1);
}

TEST(Message, ReadsTheReplyHeaderInEitherByteOrder)
{
    FakeServer server;
    // For major 57 and minor -9 the fake answers with 6, 1 and "reply", and its session id is set
    // to -5, which the reply must carry.
    server.handle(57, -9, [](const FakeRequest&) { return FakeReply { 6, 1, "reply" }; });
    server.setSessionId(-5);
    for (const bool bigEndian : { false, true }) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        // A default FakeFault gives the little-endian row, and the BigEndianHeader fault gives the
        // big-endian one.
        server.setFault(bigEndian ? FakeFault::of(FakeFault::Kind::BigEndianHeader) : FakeFault());
        Message message(server.port(), "127.0.0.1");
        message.setMajorOpcode(57);
        message.setMinorOpcode(-9);
        message.setBody("request");
        message.encrypt(nullptr);
        ASSERT_EQ(message.connect(), 0);
        // With no body, the short-header test sends 80 + 32 bytes, so the 7 extra bytes here
        // belong to the sealed "request".
        ASSERT_EQ(message.send(), 80 + 32 + 7);
        // The time is taken just before receive, and the reply's year must equal the UTC year at
        // that moment.
        const std::time_t before = std::time(nullptr);
        ASSERT_EQ(message.receive(), 0);
        std::tm utc {};
        gmtime_r(&before, &utc);

        // The byte order field keeps the value read from the wire: 0 for the big-endian reply and
        // 1 for the little-endian one.
        EXPECT_EQ(message.getByteOrder(), bigEndian ? 0 : 1) << "stored as read";
        EXPECT_EQ(message.getSessionId(), -5);
        EXPECT_EQ(message.getMajorOpcode(), 57);
        EXPECT_EQ(message.getMinorOpcode(), -9);
        EXPECT_EQ(message.getMajorErcode(), 6);
        EXPECT_EQ(message.getMinorErcode(), 0);
        EXPECT_EQ(message.getMajorProtocol(), 1);
        EXPECT_EQ(message.getYear(), utc.tm_year + 1900);
        EXPECT_GE(message.getMonth(), 1);
        EXPECT_LE(message.getMonth(), 12);
        // The reply arrives sealed: its 5 bytes sit in the code part until decrypt with the null
        // key moves "reply" into the body.
        EXPECT_EQ(message.getCodeLength(), 5u);
        EXPECT_EQ(message.getBodyLength(), 0u);
        ASSERT_EQ(message.decrypt(nullptr), 5);
        EXPECT_EQ(message.getBody(), "reply");
    }
}

TEST(Message, ShortHeaderStopsTheReceiveBeforeAnyPart)
{
    FakeServer server;
    server.handle(3, 1, FakeServer::echo());
    // The server closes the connection after 79 bytes, inside the header, so receiveHeader must
    // fail with -1.
    server.setFault(FakeFault::closeInsideHeader(79));
    Message message(server.port(), "127.0.0.1");
    message.setMajorOpcode(3);
    message.setMinorOpcode(1);
    ASSERT_EQ(message.connect(), 0);
    ASSERT_EQ(message.send(), 80 + 32);
    EXPECT_EQ(message.receiveHeader(), -1);
    // Nothing of the reply was taken: the request's own values stay.
    EXPECT_EQ(message.getMajorErcode(), 1);
    EXPECT_EQ(message.getCodeLength(), 0u);
}
