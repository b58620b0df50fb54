/*
 * Exercises MessageWriter and MessageReader over a brv::data::Message. The writer, built on a
 * message and optionally a sending User, fills absent fields with defaults and dates stamped from
 * the clock. It also copies selected sender fields and places the folder id according to whether
 * the user received the message. The reader interprets the same message, and reads made after the
 * proto is changed directly see the change. A pinned clock fixes the stamped dates.
 */
#include "library/core/proxy/messagereader.h"
#include "library/core/proxy/messagewriter.h"
#include "schema/message3.pb.h"
#include "tests/support/pinnedclock.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using brv::data::Message;
using brv::data::User;
// The smallest int is spelled as an expression because the literal 2147483648 does not fit in int,
// so -2147483648 would not have type int; the proxies' ids are compared against it as the null id.
constexpr int NULL_ID = -2147483647 - 1;

TEST(MessageWriter, FillsEveryAbsentFieldOfABlankMessage)
{
    // Pinning makes the stamped dates predictable; the half second comes back with six fraction
    // digits, 30.5 giving 30.500000.
    const testsupport::PinnedClock clock("2025-04-01 10:20:30.5");
    Message message;
    const MessageWriter writer(message);
    const MessageReader reader(message);
    EXPECT_EQ(reader.id(), NULL_ID);
    EXPECT_EQ(reader.userId(), NULL_ID);
    // For a message the user sends, only message_folder_id is filled and the user's own folder
    // field stays absent.
    EXPECT_EQ(message.message_folder_id(), NULL_ID);
    EXPECT_FALSE(message.has_message_user_message_folder_id());
    // The parent id is filled with one above the null id and the relation with 0, unlike the -1
    // that a blank message reads as.
    EXPECT_EQ(reader.parentId(), NULL_ID + 1);
    EXPECT_EQ(reader.parentRelation(), 0);
    EXPECT_TRUE(message.has_message_subject() && message.has_message_description() && message.has_message_body());
    EXPECT_TRUE(message.has_message_properties() && message.has_message_body_format());
    EXPECT_EQ(message.message_creation_date(), "2025-04-01 10:20:30.500000");
    EXPECT_EQ(message.message_modification_date(), "2025-04-01 10:20:30.500000");
    const auto& descriptor = message.message_security_descriptor();
    EXPECT_EQ(descriptor.active(), 1U);
    EXPECT_TRUE(descriptor.has_active_region());
    EXPECT_EQ(descriptor.active_from(), "00:00:00");
    EXPECT_EQ(descriptor.active_to(), "00:00:00");
    EXPECT_TRUE(descriptor.has_audits() && descriptor.has_permissions() && descriptor.has_session_duration()
        && descriptor.has_expiration_action() && descriptor.has_password());
    EXPECT_EQ(descriptor.permissions(), 0U);
    // The expiration date matches the one SecurityDescriptorWriter uses for InitializeGranted.
    EXPECT_EQ(descriptor.expiration_date(), "9999-12-31 00:00:00");
    // A written message starts without ids of its own.
    EXPECT_FALSE(reader.isValid());
    // Without a sending user, no sender record is created.
    EXPECT_FALSE(message.has_message_sender());
}

TEST(MessageWriter, KeepsPresentFieldsAndFilesAReceivedMessageInTheUsersFolder)
{
    Message message;
    message.set_message_subject("kept");
    // Marking the user as recipient moves the filled folder id to message_user_message_folder_id
    // and leaves message_folder_id absent; the present subject is not overwritten.
    message.set_message_user_is_recipient(true);
    const MessageWriter writer(message);
    EXPECT_EQ(message.message_subject(), "kept");
    EXPECT_EQ(message.message_user_message_folder_id(), NULL_ID);
    EXPECT_FALSE(message.has_message_folder_id());
}

TEST(MessageWriter, TakesTheSendersIdOnlyWhenTheMessageHasNone)
{
    User sender;
    sender.set_user_id(42);
    sender.set_user_last_name("Lane");
    Message fresh;
    // On a message with no user id, the sender's id 42 is taken over.
    const MessageWriter writer(fresh, sender);
    EXPECT_EQ(fresh.message_user_id(), 42);
    EXPECT_EQ(fresh.message_sender().user_last_name(), "Lane");

    Message owned;
    owned.set_message_user_id(7);
    owned.mutable_message_sender()->set_user_first_name("Old");
    const MessageWriter ownedWriter(owned, sender);
    EXPECT_EQ(owned.message_user_id(), 7);
    // The sender record is replaced by the given user even though the message keeps its own id 7,
    // so the old first name Old is gone.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(owned.message_sender(), sender));
}

TEST(MessageWriter, GivesTheMessageTheSendersNamesAndMessageFolderButNeverHisCredentials)
{
    User sender;
    sender.set_user_id(42);
    sender.set_user_first_name("Lois");
    sender.set_user_middle_name("J");
    sender.set_user_last_name("Lane");
    sender.set_user_message_folder_id(4201);
    // The user name, email address and stored password are set so that the comparison shows they
    // are dropped; only the id, the three names and the message folder id are copied.
    sender.set_user_name("5E3F0A hash of the user name");
    sender.set_user_email_address("lois@example.org");
    sender.mutable_user_security_descriptor()->set_password("stored password");
    Message message;
    const MessageWriter writer(message, sender);

    User expected;
    expected.set_user_id(42);
    expected.set_user_first_name("Lois");
    expected.set_user_middle_name("J");
    expected.set_user_last_name("Lane");
    expected.set_user_message_folder_id(4201);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(message.message_sender(), expected))
        << message.message_sender().DebugString();
}

TEST(MessageReader, ReadsTheUsersFolderByWhetherHeReceivedTheMessage)
{
    Message message;
    message.set_message_folder_id(7);
    const MessageReader reader(message);
    EXPECT_EQ(reader.folderId(), 7);
    EXPECT_TRUE(reader.messageUserIsSender());
    message.set_message_user_is_recipient(true);
    // As recipient, folderId switches to message_user_message_folder_id, which reads as the proto
    // default 0 while absent rather than as the null id.
    EXPECT_EQ(reader.folderId(), 0);
    message.set_message_user_message_folder_id(9);
    EXPECT_EQ(reader.folderId(), 9);

    MessageWriter writer(message);
    // setFolderId follows the same switch, so with the user as recipient the write lands in the
    // user's folder field and message_folder_id keeps 7.
    writer.setFolderId(11);
    EXPECT_EQ(message.message_user_message_folder_id(), 11);
    EXPECT_EQ(message.message_folder_id(), 7);
}

TEST(MessageReader, ReadsPermissionsOfAPresentWordOnly)
{
    Message message;
    const MessageReader reader(message);
    // With no permissions word present, every bit, even the out-of-range 32, reads false without
    // throwing.
    for (unsigned bit = 0; bit <= 10; ++bit) {
        EXPECT_FALSE(reader.permission(static_cast<MessageProxy::Permission>(bit)));
    }
    EXPECT_FALSE(reader.permission(static_cast<MessageProxy::Permission>(32)));
    MessageWriter writer(message);
    writer.setPermission(MessageProxy::PermissionReply, true);
    // PermissionReply is bit 8, so setting it alone gives 0x100.
    EXPECT_EQ(reader.permissions(), 0x100U);
    EXPECT_TRUE(reader.permission(MessageProxy::PermissionReply));
    // Once the word exists, position 32 throws for both reading and writing, and the failed write
    // leaves the word unchanged.
    EXPECT_THROW(reader.permission(static_cast<MessageProxy::Permission>(32)), std::out_of_range);
    EXPECT_THROW(writer.setPermission(static_cast<MessageProxy::Permission>(32), true), std::out_of_range);
    EXPECT_EQ(reader.permissions(), 0x100U);
}

TEST(MessageReader, ReadsNamesDatesAndIdsOfSenderAndRecipient)
{
    Message message;
    const MessageReader reader(message);
    // A blank, unwritten message reads as valid and yields empty names and dates, the null sender
    // folder id and parent relation -1.
    EXPECT_TRUE(reader.isValid());
    EXPECT_EQ(reader.senderDisplayName(), "");
    EXPECT_EQ(reader.senderFolderId(), NULL_ID);
    EXPECT_EQ(reader.parentRelation(), -1);
    EXPECT_EQ(reader.creationDate(), "");

    auto* sender = message.mutable_message_sender();
    sender->set_user_last_name("Lane");
    sender->set_user_first_name("Fay");
    // A present but empty middle name is skipped in both name forms.
    sender->set_user_middle_name("");
    EXPECT_EQ(reader.senderDisplayName(), "Fay Lane");
    EXPECT_EQ(reader.senderDisplayNameAlphabetical(), "Lane, Fay");
    // Once the first name is empty, the display name is empty.
    sender->set_user_first_name("");
    EXPECT_EQ(reader.senderDisplayName(), "");
    message.mutable_message_recipient()->set_user_message_folder_id(5);
    EXPECT_EQ(reader.recipientMessageFolderId(), 5);
    // recipientFolderId reads a different field from the recipient's message folder id, so it
    // still reads the null id.
    EXPECT_EQ(reader.recipientFolderId(), NULL_ID);

    message.set_message_creation_date("2024-03-05 17:45:10.250000");
    // The stored timestamp is rewritten in compact form with a T separator and a Z suffix, keeping
    // the microseconds, while the display form returns the stored text.
    EXPECT_EQ(reader.creationDate(), "20240305T174510.250000Z");
    EXPECT_EQ(reader.creationDateDisplay(), "2024-03-05 17:45:10.250000");
    message.set_message_modification_date("yesterday");
    // Text that does not parse as a timestamp yields empty strings for both forms.
    EXPECT_EQ(reader.modificationDate(), "");
    EXPECT_EQ(reader.modificationDateDisplay(), "");

    // Setting the parent id to the null id is enough to make the message invalid.
    message.set_message_parent_id(NULL_ID);
    EXPECT_FALSE(reader.isValid());
}

} // namespace
