/*
 * Checks the bit helpers of Proxy and the SecurityDescriptor side of the proxies. getBit tests one
 * position of a 32-bit word, and setBit returns the word with one position switched. Both reject
 * positions from 32 up with std::out_of_range. SecurityDescriptorWriter overwrites all ten
 * descriptor fields with defaults for InitializeGranted or InitializeDenied, which differ only in
 * the expiration date, while InitializeNone leaves the descriptor as it was. The descriptor's ==
 * and != compare all ten fields, treating an absent field as zero or empty.
 */
#include "library/core/proxy/securitydescriptorproxy.h"
#include "library/core/proxy/securitydescriptorwriter.h"
#include "schema/securitydescriptor3.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using brv::data::SecurityDescriptor;

TEST(Proxy, TestsAndChangesSingleBitsOfAWord)
{
    const Proxy proxy;
    // Positions count from the least significant bit: bit 0 of 1 is set, and bit 31 is the top bit
    // 0x80000000.
    EXPECT_TRUE(proxy.getBit(0, 1));
    EXPECT_FALSE(proxy.getBit(1, 1));
    EXPECT_TRUE(proxy.getBit(31, 0x80000000U));
    EXPECT_FALSE(proxy.getBit(30, 0x80000000U));

    struct Row
    {
        unsigned position;
        unsigned word;
        bool on;
        unsigned expected;
    };
    // For example, bit 3 set in 0 gives 8 and cleared in 255 gives 247, while setting an already
    // set bit (5 of 32) leaves the word unchanged.
    const Row rows[] = {
        { 3, 0, true, 8 },
        { 3, 255, false, 247 },
        { 5, 32, true, 32 },
        { 31, 0, true, 0x80000000U },
        { 0, 0xFFFFFFFFU, false, 0xFFFFFFFEU },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "bit " << row.position << " of " << row.word << " to " << row.on);
        EXPECT_EQ(proxy.setBit(row.position, row.word, row.on), row.expected);
    }
}

TEST(Proxy, RejectsPositionsPastTheWord)
{
    const Proxy proxy;
    // Position 32 throws even when every bit of the word is set, and larger positions such as 1000
    // throw as well.
    EXPECT_THROW(proxy.getBit(32, 0xFFFFFFFFU), std::out_of_range);
    EXPECT_THROW(proxy.setBit(32, 0, true), std::out_of_range);
    EXPECT_THROW(proxy.setBit(1000, 0, false), std::out_of_range);
}

// Every field of the descriptor must be present and hold the default after a filling writer.
void ExpectDefaults(const SecurityDescriptor& descriptor, const std::string& expirationDate)
{
    // Presence is checked separately because the value checks below would also pass on absent
    // fields that read as defaults.
    EXPECT_TRUE(descriptor.has_active() && descriptor.has_active_region() && descriptor.has_active_from()
        && descriptor.has_active_to() && descriptor.has_audits() && descriptor.has_password()
        && descriptor.has_permissions() && descriptor.has_session_duration() && descriptor.has_expiration_date()
        && descriptor.has_expiration_action());
    EXPECT_EQ(descriptor.active(), 0U);
    EXPECT_EQ(descriptor.active_region(), "");
    EXPECT_EQ(descriptor.active_from(), "00:00:00");
    EXPECT_EQ(descriptor.active_to(), "00:00:00");
    EXPECT_EQ(descriptor.audits(), 0U);
    EXPECT_EQ(descriptor.password(), "");
    EXPECT_EQ(descriptor.permissions(), 0U);
    EXPECT_EQ(descriptor.session_duration(), 0);
    EXPECT_EQ(descriptor.expiration_action(), 0U);
    EXPECT_EQ(descriptor.expiration_date(), expirationDate);
}

TEST(SecurityDescriptorWriter, FillsEveryFieldWithGrantedOrDeniedDefaults)
{
    SecurityDescriptor granted;
    granted.set_active(0xFFFFF);
    granted.set_password("stored");
    // Existing values, active 0xFFFFF and the password stored, are overwritten rather than kept.
    const SecurityDescriptorWriter grantedWriter(granted, SecurityDescriptorProxy::InitializeGranted);
    ExpectDefaults(granted, "9999-12-31 00:00:00");

    SecurityDescriptor denied;
    denied.set_permissions(0xFFF);
    // Denied differs only in the past expiration date, and the present permissions 0xFFF are reset
    // to 0 as well.
    const SecurityDescriptorWriter deniedWriter(denied, SecurityDescriptorProxy::InitializeDenied);
    ExpectDefaults(denied, "1400-01-01 00:00:00");
}

TEST(SecurityDescriptorWriter, LeavesTheDescriptorAloneWithoutInitialization)
{
    SecurityDescriptor empty;
    const SecurityDescriptorWriter emptyWriter(empty, SecurityDescriptorProxy::InitializeNone);
    // Nothing is added, so the blank descriptor still serializes to zero bytes.
    EXPECT_EQ(empty.ByteSizeLong(), 0U);

    SecurityDescriptor filled;
    filled.set_session_duration(60);
    const SecurityDescriptorWriter filledWriter(filled, SecurityDescriptorProxy::InitializeNone);
    // A present field keeps its value and absent ones stay absent.
    EXPECT_EQ(filled.session_duration(), 60);
    EXPECT_FALSE(filled.has_active());
}

TEST(SecurityDescriptor, ComparesAllTenFieldsWithAbsentAsZeroOrEmpty)
{
    SecurityDescriptor zeroes;
    const SecurityDescriptorWriter zeroesWriter(zeroes, SecurityDescriptorProxy::InitializeGranted);
    // Clearing the three filled date and time strings leaves only zeros and empty values, which
    // compare equal to a descriptor with no fields at all.
    zeroes.set_active_from("");
    zeroes.set_active_to("");
    zeroes.set_expiration_date("");
    EXPECT_TRUE(SecurityDescriptor() == zeroes);
    EXPECT_FALSE(SecurityDescriptor() != zeroes);

    struct Row
    {
        const char* name;
        std::function<void(SecurityDescriptor&)> change;
    };
    const Row rows[] = {
        { "active", [](SecurityDescriptor& d) { d.set_active(1); } },
        { "region", [](SecurityDescriptor& d) { d.set_active_region("Europe/Paris"); } },
        { "from", [](SecurityDescriptor& d) { d.set_active_from("08:00:00"); } },
        { "to", [](SecurityDescriptor& d) { d.set_active_to("17:00:00"); } },
        { "audits", [](SecurityDescriptor& d) { d.set_audits(2); } },
        { "password", [](SecurityDescriptor& d) { d.set_password("x"); } },
        { "permissions", [](SecurityDescriptor& d) { d.set_permissions(1); } },
        { "session duration", [](SecurityDescriptor& d) { d.set_session_duration(60); } },
        { "expiration date", [](SecurityDescriptor& d) { d.set_expiration_date("2030-01-01 00:00:00"); } },
        { "expiration action", [](SecurityDescriptor& d) { d.set_expiration_action(1); } },
    };
    // Each row changes one field of a blank descriptor. The change must break equality with a
    // blank one, and applying it to two descriptors must give equal ones, so every field takes
    // part in the comparison.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SecurityDescriptor changed;
        row.change(changed);
        EXPECT_TRUE(changed != SecurityDescriptor());
        EXPECT_FALSE(changed == SecurityDescriptor());
        SecurityDescriptor same;
        row.change(same);
        EXPECT_TRUE(changed == same);
    }
}

} // namespace
