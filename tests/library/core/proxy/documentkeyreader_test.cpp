#include "library/core/proxy/documentkeyreader.h"
#include "schema/documentkey3.pb.h"
#include "tests/support/pinnedtimezone.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using brv::data::DocumentKey;
constexpr int NULL_ID = -2147483647 - 1;

TEST(DocumentKeyReader, ReadsAnEmptyKeyAsNullIdsEmptyTextsAndClearedBits)
{
    const DocumentKey key;
    const DocumentKeyReader reader(key);
    EXPECT_EQ(reader.documentId(), NULL_ID);
    EXPECT_EQ(reader.userId(), NULL_ID);
    EXPECT_EQ(reader.ownerId(), NULL_ID);
    EXPECT_EQ(reader.documentName(), "");
    EXPECT_EQ(reader.userLastName(), "");
    EXPECT_EQ(reader.description(), "");
    EXPECT_EQ(reader.password(), "");
    EXPECT_EQ(reader.expirationDate(), "");
    EXPECT_EQ(reader.properties(), 0U);
    EXPECT_EQ(reader.sessionDuration(), 0);
    EXPECT_FALSE(reader.active(DocumentKeyProxy::ActiveStatus));
    EXPECT_FALSE(reader.activeOnSunday());
    EXPECT_FALSE(reader.activeDuringDecember());
    EXPECT_FALSE(reader.property(DocumentKeyProxy::PropertyEmphasizeName));
    EXPECT_TRUE(reader.noPermissions());
    EXPECT_TRUE(reader.inactive());
    EXPECT_FALSE(reader.activeDuringWeek());
    EXPECT_FALSE(reader.activeDuringYear());
    EXPECT_FALSE(reader.documentRevisionValid());
    for (const std::string& text : { reader.creationDateDisplay(), reader.expirationDateDisplay(),
             reader.documentRevisionDisplay(), reader.documentRevisionToolTip(), reader.userDisplayName(),
             reader.userDisplayNameAlphabetical(), reader.ownerDisplayName(), reader.ownerDisplayNameAlphabetical(),
             reader.activeHoursDisplay(), reader.sessionDurationDisplay() }) {
        EXPECT_EQ(text, "");
    }
}

TEST(DocumentKeyReader, CallsAKeyInactiveWithoutSwitchWeekdayMonthOrPermission)
{
    struct Row
    {
        const char* name;
        bool withDescriptor;
        unsigned active;
        unsigned permissions;
        bool inactive;
    };
    const Row rows[] = {
        { "no descriptor", false, 0, 0, true },
        { "switch only", true, 0x1, 0x800, true },
        { "no month", true, 0x1 | 0x2000, 0x800, true },
        { "switch, Sunday and January without permissions", true, 0x1 | 0x2000 | 0x2, 0, true },
        { "switched off", true, 0x2000 | 0x2, 0x800, true },
        { "with print permission", true, 0x1 | 0x2000 | 0x2, 0x800, false },
        { "with an unnamed permission", true, 0x1 | 0x2000 | 0x2, 0x8, false },
        { "with only a permission past the document's", true, 0x1 | 0x2000 | 0x2, 0x1000, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentKey key;
        if (row.withDescriptor) {
            key.mutable_document_key_security_descriptor()->set_active(row.active);
            key.mutable_document_key_security_descriptor()->set_permissions(row.permissions);
        }
        EXPECT_EQ(DocumentKeyReader(key).inactive(), row.inactive);
    }
}

TEST(DocumentKeyReader, CountsPermissionBitsZeroToElevenNamedOrNot)
{
    for (unsigned bit = 0; bit < 32; ++bit) {
        SCOPED_TRACE(bit);
        DocumentKey key;
        key.mutable_document_key_security_descriptor()->set_permissions(1U << bit);
        EXPECT_EQ(DocumentKeyReader(key).noPermissions(), bit >= 12);
    }
}

TEST(DocumentKeyReader, TestsBitsOnlyOfPresentWords)
{
    DocumentKey key;
    const DocumentKeyReader reader(key);
    EXPECT_FALSE(reader.permission(static_cast<DocumentKeyProxy::Permission>(32)));
    key.mutable_document_key_security_descriptor()->set_permissions(0x800);
    EXPECT_TRUE(reader.permission(DocumentKeyProxy::PermissionPrintDocumentContents));
    EXPECT_FALSE(reader.permission(DocumentKeyProxy::PermissionViewDocumentContents));
    EXPECT_THROW(reader.permission(static_cast<DocumentKeyProxy::Permission>(32)), std::out_of_range);
}

TEST(DocumentKeyReader, ShowsAnEarlierRevisionButNotTheCurrentOne)
{
    const testsupport::PinnedTimeZone utc("UTC");
    DocumentKey key;
    const DocumentKeyReader reader(key);
    key.set_document_key_document_revision("9999-12-31 00:00:00");
    EXPECT_FALSE(reader.documentRevisionValid());
    EXPECT_EQ(reader.documentRevisionDisplay(), "");
    EXPECT_EQ(reader.documentRevisionToolTip(), "");

    key.set_document_key_document_revision("2024-03-01 09:15:30.123456");
    EXPECT_TRUE(reader.documentRevisionValid());
    EXPECT_EQ(reader.documentRevisionDisplay(), "2024-03-01 09:15:30");
    EXPECT_EQ(reader.documentRevisionToolTip(), "2024-03-01 09:15:30.123456");
}

TEST(DocumentKeyReader, ShowsDatesInTheMachineZoneWithTheirFraction)
{
    DocumentKey key;
    key.set_document_key_creation_date("2030-06-30 00:00:00.5");
    key.mutable_document_key_security_descriptor()->set_expiration_date("2030-06-30 00:00:00.500000");
    const DocumentKeyReader reader(key);
    {
        const testsupport::PinnedTimeZone east("Europe/Berlin");
        EXPECT_EQ(reader.creationDateDisplay(), "2030-06-30 02:00:00.500000");
        EXPECT_EQ(reader.expirationDateDisplay(), "2030-06-30 02:00:00.500000");
    }
    {
        const testsupport::PinnedTimeZone west("America/New_York");
        EXPECT_EQ(reader.expirationDateDisplay(), "2030-06-29 20:00:00.500000");
    }
    key.mutable_document_key_security_descriptor()->set_expiration_date("not a date");
    EXPECT_EQ(reader.expirationDateDisplay(), "");
}

TEST(DocumentKeyReader, ShowsHoursAndDurationOfItsDescriptor)
{
    DocumentKey key;
    auto* descriptor = key.mutable_document_key_security_descriptor();
    const DocumentKeyReader reader(key);
    descriptor->set_active_from("00:00:00");
    descriptor->set_active_to("00:00:00");
    EXPECT_EQ(reader.activeHoursDisplay(), "");
    descriptor->set_active_from("08:30:00");
    descriptor->set_active_to("17:00:00");
    EXPECT_EQ(reader.activeHoursDisplay(), "08:30 AM - 05:00 PM");
    descriptor->set_session_duration(5400);
    EXPECT_EQ(reader.sessionDurationDisplay(), "90 minutes");
    key.mutable_document_key_user()->set_user_last_name("Lane");
    key.mutable_document_key_user()->set_user_first_name("Fay");
    EXPECT_EQ(reader.userDisplayName(), "Fay Lane");
    EXPECT_EQ(reader.userDisplayNameAlphabetical(), "Lane, Fay");
}

TEST(DocumentKeyReader, ComparesKeysByDocumentUserAndConditionsOnly)
{
    DocumentKey base;
    base.mutable_document_key_document()->set_document_id(5);
    base.mutable_document_key_user()->set_user_id(7);
    base.mutable_document_key_security_descriptor()->set_active(0xFFFFF);
    base.mutable_document_key_security_descriptor()->set_permissions(0x1);
    base.set_document_key_document_revision("9999-12-31 00:00:00");

    struct Row
    {
        const char* name;
        std::function<void(DocumentKey&)> change;
        bool equal;
    };
    const Row rows[] = {
        { "owner", [](DocumentKey& k) { k.mutable_document_key_owner()->set_user_last_name("Other"); }, true },
        { "properties", [](DocumentKey& k) { k.set_document_key_properties(1); }, true },
        { "creation date", [](DocumentKey& k) { k.set_document_key_creation_date("2024-01-01 00:00:00"); }, true },
        { "audits", [](DocumentKey& k) { k.mutable_document_key_security_descriptor()->set_audits(4); }, true },
        { "expiration action",
            [](DocumentKey& k) { k.mutable_document_key_security_descriptor()->set_expiration_action(1); }, true },
        { "active bit past the weekdays",
            [](DocumentKey& k) { k.mutable_document_key_security_descriptor()->set_active(0x1FFFFF); }, true },
        { "empty description", [](DocumentKey& k) { k.set_document_key_description(""); }, true },
        { "permission bit 4",
            [](DocumentKey& k) { k.mutable_document_key_security_descriptor()->set_permissions(0x11); }, false },
        { "revision", [](DocumentKey& k) { k.set_document_key_document_revision("2024-01-01 00:00:00"); }, false },
        { "user middle name", [](DocumentKey& k) { k.mutable_document_key_user()->set_user_middle_name("M"); }, false },
        { "passcode", [](DocumentKey& k) { k.mutable_document_key_security_descriptor()->set_password("p"); }, false },
        { "weekday", [](DocumentKey& k) { k.mutable_document_key_security_descriptor()->set_active(0xFDFFF); }, false },
        { "document", [](DocumentKey& k) { k.mutable_document_key_document()->set_document_id(6); }, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentKey changed = base;
        row.change(changed);
        EXPECT_EQ(DocumentKeyReader(base) == DocumentKeyReader(changed), row.equal);
        EXPECT_EQ(DocumentKeyReader(base) != DocumentKeyReader(changed), !row.equal);
    }
}

} // namespace
