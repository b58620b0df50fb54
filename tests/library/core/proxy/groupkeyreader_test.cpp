#include "library/core/proxy/groupkeyreader.h"
#include "library/core/proxy/groupreader.h"
#include "schema/group3.pb.h"
#include "schema/groupkey3.pb.h"
#include "tests/support/pinnedtimezone.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using brv::data::Group;
using brv::data::GroupKey;
constexpr int NULL_ID = -2147483647 - 1;

TEST(GroupKeyReader, ReadsAnEmptyKeyAsNullIdsAndEmptyTexts)
{
    const GroupKey key;
    const GroupKeyReader reader(key);
    EXPECT_EQ(reader.groupId(), NULL_ID);
    EXPECT_EQ(reader.userId(), NULL_ID);
    EXPECT_EQ(reader.groupName(), "");
    EXPECT_EQ(reader.userDisplayName(), "");
    EXPECT_EQ(reader.creationDateDisplay(), "");
}

TEST(GroupKeyReader, ShowsTheStoredCalendarDateWhateverTheMachineZone)
{
    GroupKey key;
    const GroupKeyReader reader(key);
    for (const char* zone : { "Pacific/Kiritimati", "Pacific/Pago_Pago" }) {
        SCOPED_TRACE(zone);
        const testsupport::PinnedTimeZone pinned(zone);
        key.set_group_key_creation_date("1999-12-31 23:30:00");
        EXPECT_EQ(reader.creationDateDisplay(), "1999-12-31");
        key.set_group_key_creation_date("2024-03-05 17:45:10.250000");
        EXPECT_EQ(reader.creationDateDisplay(), "2024-03-05");
    }
    // A date that cannot be read shows nothing rather than ending the view.
    key.set_group_key_creation_date("2024-02-30");
    EXPECT_EQ(reader.creationDateDisplay(), "");
    key.set_group_key_creation_date("2024");
    EXPECT_EQ(reader.creationDateDisplay(), "");
    key.set_group_key_creation_date("\xc3\xa9"
                                    "11111-01-01");
    EXPECT_EQ(reader.creationDateDisplay(), "");
}

TEST(GroupKeyReader, ComparesGroupUserAndDescriptionButNotTheDate)
{
    GroupKey base;
    base.mutable_group_key_group()->set_group_id(2);
    base.mutable_group_key_user()->set_user_last_name("Lane");
    GroupKey otherDate = base;
    otherDate.set_group_key_creation_date("2024-01-01 00:00:00");
    otherDate.set_group_key_properties(3);
    otherDate.mutable_group_key_security_descriptor()->set_permissions(1);
    EXPECT_TRUE(GroupKeyReader(base) == GroupKeyReader(otherDate));
    GroupKey otherMiddle = base;
    otherMiddle.mutable_group_key_user()->set_user_middle_name("M");
    EXPECT_TRUE(GroupKeyReader(base) != GroupKeyReader(otherMiddle));
}

TEST(GroupReader, ReadsItsGroupWithDatesInUtc)
{
    Group group;
    const GroupReader reader(group);
    EXPECT_TRUE(reader.id().null());
    EXPECT_FALSE(reader.property(static_cast<GroupProxy::Property>(0)));
    EXPECT_THROW(reader.property(static_cast<GroupProxy::Property>(32)), std::out_of_range);
    group.set_group_id(4);
    group.set_group_creation_date("2024-03-05 17:45:10");
    EXPECT_EQ(int(reader.id()), 4);
    EXPECT_EQ(reader.creationDate(), "20240305T174510Z");
    EXPECT_EQ(reader.creationDateDisplay(), "2024-03-05 17:45:10");
    group.set_group_creation_date("soon");
    EXPECT_EQ(reader.creationDate(), "");
}

} // namespace
