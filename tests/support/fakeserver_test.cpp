/*
 * Checks the fake server from outside, with raw bytes instead of the client's envelope code:
 * EmptyRequest builds a request header field by field, Exchange sends it over a loopback TCP
 * connection and reads until the server closes, and At reads one little-endian field of the reply.
 * Each test then compares reply header fields and the request the server recorded.
 */
#include "tests/support/fakeserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// An envelope written byte by byte: the 80-byte little-endian header of an empty request, an ivec and a tag.
std::string EmptyRequest(std::int32_t sessionId, std::int32_t majorOpcode, std::int32_t minorOpcode)
{
    // The twenty values follow FakeEnvelopeHeader's field order; the lengths announce no hmac,
    // code or body and a 16-byte ivec and tag, so 32 zero bytes follow the 80-byte header.
    const std::uint32_t fields[20] = { 1, std::uint32_t(sessionId), 0, 1, 0, std::uint32_t(majorOpcode),
        std::uint32_t(minorOpcode), 1, 1, 2025, 6, 30, 12, 0, 0, 0, 16, 16, 0, 0 };
    std::string bytes;
    for (const std::uint32_t field : fields) {
        for (int i = 0; i < 4; ++i) {
            // Least significant byte first: a field of 16 becomes the bytes 16, 0, 0, 0.
            bytes += static_cast<char>(field >> (8 * i));
        }
    }
    return bytes + std::string(32, '\0');
}

std::uint32_t At(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4); // the test machine is little-endian, as the wire is
    return value;
}

std::string Exchange(std::uint16_t port, const std::string& request)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
        char buffer[4096];
        ssize_t count = 0;
        // Reads until the server closes the connection, so a request closed without an answer
        // yields an empty reply.
        while ((count = ::recv(socket, buffer, sizeof buffer, 0)) > 0) {
            reply.append(buffer, std::size_t(count));
        }
    }
    ::close(socket);
    return reply;
}

} // namespace

TEST(FakeServer, AnswersAnEmptyRequestUnderItsOwnSessionIdAndRecordsIt)
{
    testsupport::FakeServer server;
    server.setSessionId(77);
    server.handle(4, 1, [](const testsupport::FakeRequest&) { return testsupport::FakeReply { 1, 1, "" }; });

    const std::string reply = Exchange(server.port(), EmptyRequest(-2147483647 - 1, 4, 1));
    // Each field takes four bytes: offset 4 is the session id, 20 and 24 the opcodes, 28 and 32
    // the error codes the handler set, 64 to 76 the ivec, tag, code and body lengths.
    ASSERT_EQ(reply.size(), 80u + 32u);
    EXPECT_EQ(At(reply, 0), 1u);
    EXPECT_EQ(At(reply, 4), 77u);
    EXPECT_EQ(At(reply, 20), 4u);
    EXPECT_EQ(At(reply, 24), 1u);
    EXPECT_EQ(At(reply, 28), 1u);
    EXPECT_EQ(At(reply, 32), 1u);
    EXPECT_EQ(At(reply, 64), 16u);
    EXPECT_EQ(At(reply, 68), 16u);
    EXPECT_EQ(At(reply, 72), 0u);
    EXPECT_EQ(At(reply, 76), 0u);

    ASSERT_EQ(server.requestCount(), 1u);
    const testsupport::FakeRequest request = server.requests().front();
    EXPECT_EQ(request.header.sessionId, -2147483647 - 1);
    EXPECT_EQ(request.header.year, 2025);
    EXPECT_EQ(request.header.day, 30);
    EXPECT_TRUE(request.opened);
    EXPECT_EQ(request.payload, "");
    EXPECT_EQ(request.wire.size(), 112u);
}

TEST(FakeServer, ClosesWithoutAnswerWhenNoHandlerTakesTheRequest)
{
    testsupport::FakeServer server;
    EXPECT_EQ(Exchange(server.port(), EmptyRequest(5, 99, 1)), "");
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.connectionCount(), 1u);
}
