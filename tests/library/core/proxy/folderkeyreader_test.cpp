#include "library/core/proxy/folderkeyreader.h"
#include "schema/folderkey3.pb.h"
#include "tests/support/pinnedtimezone.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using brv::data::FolderKey;
constexpr int NULL_ID = -2147483647 - 1;

TEST(FolderKeyReader, ReadsAnEmptyKeyAsNullIdsEmptyTextsAndAnInactiveKey)
{
    const FolderKey key;
    const FolderKeyReader reader(key);
    EXPECT_EQ(reader.folderId(), NULL_ID);
    EXPECT_EQ(reader.userId(), NULL_ID);
    EXPECT_EQ(reader.ownerId(), NULL_ID);
    EXPECT_EQ(reader.folderName(), "");
    EXPECT_TRUE(reader.noPermissions());
    EXPECT_TRUE(reader.inactive());
    EXPECT_FALSE(reader.activeDuringWeek());
    EXPECT_FALSE(reader.activeDuringYear());
    EXPECT_EQ(reader.expirationDateDisplay(), "");
    EXPECT_EQ(reader.activeHoursDisplay(), "");
    EXPECT_EQ(reader.sessionDurationDisplay(), "");
}

TEST(FolderKeyReader, ReadsItsFolderAndCountsPermissionBitsZeroToSix)
{
    FolderKey key;
    key.mutable_folder_key_folder()->set_folder_id(12);
    key.mutable_folder_key_folder()->set_folder_name("Plans");
    const FolderKeyReader reader(key);
    EXPECT_EQ(reader.folderId(), 12);
    EXPECT_EQ(reader.folderName(), "Plans");
    for (unsigned bit = 0; bit < 32; ++bit) {
        SCOPED_TRACE(bit);
        key.mutable_folder_key_security_descriptor()->set_permissions(1U << bit);
        EXPECT_EQ(reader.noPermissions(), bit >= 7);
    }
    key.mutable_folder_key_security_descriptor()->set_active(0x1 | 0x2000 | 0x2);
    key.mutable_folder_key_security_descriptor()->set_permissions(0x40);
    EXPECT_FALSE(reader.inactive());
    EXPECT_TRUE(reader.permission(FolderKeyProxy::PermissionSearchFolderContents));
    EXPECT_THROW(reader.permission(static_cast<FolderKeyProxy::Permission>(32)), std::out_of_range);
}

TEST(FolderKeyReader, ShowsTheExpirationDateWithoutFractionButTheCreationDateWithIt)
{
    FolderKey key;
    key.set_folder_key_creation_date("2030-06-30 00:00:00.500000");
    key.mutable_folder_key_security_descriptor()->set_expiration_date("2030-06-30 00:00:00.500000");
    const FolderKeyReader reader(key);
    {
        const testsupport::PinnedTimeZone east("Europe/Berlin");
        EXPECT_EQ(reader.expirationDateDisplay(), "2030-06-30 02:00:00");
        EXPECT_EQ(reader.creationDateDisplay(), "2030-06-30 02:00:00.500000");
    }
    {
        const testsupport::PinnedTimeZone west("America/New_York");
        EXPECT_EQ(reader.expirationDateDisplay(), "2030-06-29 20:00:00");
    }
}

TEST(FolderKeyReader, ComparesPermissionBitsZeroToSixButNotTheOwner)
{
    FolderKey base;
    base.mutable_folder_key_folder()->set_folder_id(3);
    base.mutable_folder_key_security_descriptor()->set_permissions(0x1);

    FolderKey otherOwner = base;
    otherOwner.mutable_folder_key_owner()->set_user_id(99);
    otherOwner.set_folder_key_properties(1);
    otherOwner.mutable_folder_key_security_descriptor()->set_permissions(0x81);
    EXPECT_TRUE(FolderKeyReader(base) == FolderKeyReader(otherOwner));

    FolderKey otherPermission = base;
    otherPermission.mutable_folder_key_security_descriptor()->set_permissions(0x21);
    EXPECT_TRUE(FolderKeyReader(base) != FolderKeyReader(otherPermission));
}

} // namespace
