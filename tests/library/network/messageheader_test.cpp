/*
 * Checks MessageHeader's wire defaults, its build-time UTC stamp and its opcode and error code
 * shortcuts. Each test builds its own header, and the time test pins the clock and zone for its
 * own scope only.
 */
#include "library/network/messageheader.h"

#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"

#include <gtest/gtest.h>

TEST(MessageHeader, StartsWithTheWireDefaults)
{
    const MessageHeader header;
    struct Field
    {
        const char* name;
        std::int32_t actual;
        std::int32_t expected;
    };
    // Each row pairs a getter's value with its expected default, and the name goes into any
    // failing check so the loop still shows which field was wrong. -2147483647 - 1 spells the
    // lowest 32-bit int, because the literal 2147483648 does not fit in an int.
    const Field fields[] = { { "byte order", header.getByteOrder(), 1 }, { "message id", header.getMessageId(), 0 },
        { "major protocol", header.getMajorProtocol(), 1 }, { "minor protocol", header.getMinorProtocol(), 0 },
        { "major opcode", header.getMajorOpcode(), 2 }, { "minor opcode", header.getMinorOpcode(), 2 },
        { "major error code", header.getMajorErcode(), 1 }, { "minor error code", header.getMinorErcode(), 1 },
        { "session id", header.getSessionId(), -2147483647 - 1 }, { "user id", header.getUserId(), -2147483647 - 1 } };
    for (const Field& field : fields) {
        EXPECT_EQ(field.actual, field.expected) << field.name;
    }
    EXPECT_EQ(MessageHeader::m_HeaderLength, 80u);
}

TEST(MessageHeader, StampsTheUtcTimeOfItsBuildingToTheSecond)
{
    // A local zone far from UTC, where the local date is already the next year.
    testsupport::PinnedTimeZone zone("Pacific/Auckland");
    testsupport::PinnedClock clock("2025-12-31 23:59:58.750000");
    const MessageHeader header;
    // Moving the clock after construction must not change the stamp. The .750 is dropped rather
    // than rounded, so 23:59:58.750 reads as second 58 of 2025, in UTC, while Auckland is already
    // in the next year.
    clock.advance(boost::posix_time::seconds(5));
    EXPECT_EQ(header.getYear(), 2025);
    EXPECT_EQ(header.getMonth(), 12);
    EXPECT_EQ(header.getDay(), 31);
    EXPECT_EQ(header.getHour(), 23);
    EXPECT_EQ(header.getMinute(), 59);
    EXPECT_EQ(header.getSecond(), 58);
}

TEST(MessageHeader, OpcodeAndErcodeShortcutsSetTheMinorCodeToo)
{
    MessageHeader header;
    header.setOpcode(41);
    EXPECT_EQ(header.getOpcode(), 41);
    EXPECT_EQ(header.getMajorOpcode(), 41);
    // setOpcode puts its value in the major code and 1 in the minor. setErcode puts its value in
    // the major code and 0 in the minor.
    EXPECT_EQ(header.getMinorOpcode(), 1);
    header.setErcode(7);
    EXPECT_EQ(header.getErcode(), 7);
    EXPECT_EQ(header.getMajorErcode(), 7);
    EXPECT_EQ(header.getMinorErcode(), 0);
}
