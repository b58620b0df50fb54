/*
 * Pins the exact bytes the generated schema classes write and the way they parse them. It covers
 * zero and empty values inside oneofs, plain zero fields being left out, the field numbers of
 * selected records, one selector of a shared oneof clearing another, refusal of invalid UTF-8, and
 * the keeping of unknown fields. Each test builds a message through the generated setters and
 * compares its serialized form against bytes made with Bytes, or parses bytes back and checks the
 * accessors. Expected and actual bytes both go through Hex so that a failure prints them readably.
 */
#include "schema/authenticateuserreply3.pb.h"
#include "schema/document3.pb.h"
#include "schema/documentkeys3.pb.h"
#include "schema/logeventcopydocumenttoclipboardrequest3.pb.h"
#include "schema/message3.pb.h"
#include "schema/securitydescriptor3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectfolderrequest3.pb.h"
#include "schema/selectusergrouprequest3.pb.h"
#include "schema/selectuserrequest3.pb.h"
#include "schema/updatedocumentreply3.pb.h"
#include "schema/verifymultifactorauthenticationauthcoderequest3.pb.h"
#include "schema/verifyuseremailaddressresetreply3.pb.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The lowest int32 value, used as a null id.
constexpr std::int32_t NULL_ID = -2147483648;

// Turns a list of byte values into a string holding exactly those bytes, zeros included.
std::string Bytes(std::initializer_list<std::uint8_t> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Renders bytes as lowercase hex pairs separated by spaces, so the bytes 0xc3 and 0x28 become "c3
// 28". Each byte is read as unsigned char so that the shift by four stays within 0 to 15.
std::string Hex(const std::string& bytes)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0x0f];
    }
    return text;
}

} // namespace

TEST(WireFormat, DocumentWithNullIdAndNameWritesExactBytes)
{
    brv::data::Document document;
    document.set_document_id(NULL_ID);
    document.set_document_name("a");
    std::string bytes;
    ASSERT_TRUE(document.SerializeToString(&bytes));
    EXPECT_EQ(Hex(bytes), Hex(Bytes({ 0xc0, 0x3e, 0xff, 0xff, 0xff, 0xff, 0x0f, 0xb2, 0x40, 0x01, 0x61 })));
}

// A field of a data record counts as set only while its oneof holds it: a zero, false or empty value is still
// written and still present after parsing, while a field never set writes nothing and stays absent.
TEST(WireFormat, PresenceOneofKeepsZeroAndEmptyValuesApartFromUnsetFields)
{
    struct Case
    {
        const char* name;
        std::function<void(brv::data::Document&)> set;
        std::function<bool(const brv::data::Document&)> has;
        std::string bytes;
    };
    // Each case sets one field to a zero, empty or default value; the generic lambdas take the
    // Document by auto reference.
    const std::vector<Case> cases = {
        { "sint32 id 0", [](auto& d) { d.set_document_id(0); }, [](auto& d) { return d.has_document_id(); },
            Bytes({ 0xc0, 0x3e, 0x00 }) },
        { "empty name", [](auto& d) { d.set_document_name(""); }, [](auto& d) { return d.has_document_name(); },
            Bytes({ 0xb2, 0x40, 0x00 }) },
        { "fixed32 properties 0", [](auto& d) { d.set_document_properties(0); },
            [](auto& d) { return d.has_document_properties(); }, Bytes({ 0xd5, 0x41, 0x00, 0x00, 0x00, 0x00 }) },
        { "empty descriptor", [](auto& d) { d.mutable_document_security_descriptor(); },
            [](auto& d) { return d.has_document_security_descriptor(); }, Bytes({ 0xe2, 0x44, 0x00 }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brv::data::Document document;
        // Every case starts from a fresh document with nothing set and nothing written.
        EXPECT_FALSE(c.has(document));
        EXPECT_EQ(document.SerializeAsString(), "");
        c.set(document);
        const std::string bytes = document.SerializeAsString();
        EXPECT_EQ(Hex(bytes), Hex(c.bytes));
        brv::data::Document parsed;
        ASSERT_TRUE(parsed.ParseFromString(bytes));
        // The field must be present after parsing even though its value is zero or empty.
        EXPECT_TRUE(c.has(parsed));
        brv::data::Document unset;
        ASSERT_TRUE(unset.ParseFromString(""));
        // Parsing an empty payload must leave the field absent, which tells never set apart from
        // set to zero.
        EXPECT_FALSE(c.has(unset));
    }
}

TEST(WireFormat, PresenceOneofsOfAccountMessagesWriteEmptyValues)
{
    // The same rule for another record: a zero id and an empty authcode survive the round trip as
    // present.
    brv::data::VerifyMultiFactorAuthenticationAuthcodeRequest request;
    request.set_user_id(0);
    request.set_multi_factor_authentication_authcode("");
    brv::data::VerifyMultiFactorAuthenticationAuthcodeRequest parsed;
    ASSERT_TRUE(parsed.ParseFromString(request.SerializeAsString()));
    EXPECT_TRUE(parsed.has_user_id());
    EXPECT_TRUE(parsed.has_multi_factor_authentication_authcode());
}

TEST(WireFormat, PlainFieldsAtZeroAreNotWritten)
{
    brv::data::UpdateDocumentReply reply;
    reply.set_return_code(0);
    // Only the submessage, made present by mutable_sql_diag_rec, is written; the zero return code
    // and the zero sqlc inside it add nothing.
    reply.mutable_sql_diag_rec()->set_sqlc(0);
    EXPECT_EQ(Hex(reply.SerializeAsString()), Hex(Bytes({ 0xc2, 0x3e, 0x00 })));

    brv::data::LogEventCopyDocumentToClipboardRequest audit;
    // A plain field at zero gives an empty payload.
    audit.set_size(0);
    EXPECT_EQ(audit.SerializeAsString(), "");
}

TEST(WireFormat, DocumentKeysWritesItsListAsFieldTen)
{
    brv::data::DocumentKeys keys;
    // One empty element is still written, while a list with no elements writes nothing.
    keys.add_document_key();
    EXPECT_EQ(Hex(keys.SerializeAsString()), Hex(Bytes({ 0x52, 0x00 })));
    EXPECT_EQ(brv::data::DocumentKeys().SerializeAsString(), "");
}

TEST(WireFormat, MessageRecipientIsField1135)
{
    brv::data::Message message;
    // mutable_message_recipient alone makes the empty submessage present and written.
    message.mutable_message_recipient();
    // (1135 << 3) | 2 as a varint.
    EXPECT_EQ(Hex(message.SerializeAsString()), Hex(Bytes({ 0xfa, 0x46, 0x00 })));
}

TEST(WireFormat, LogonReplyEmailPairIsNumbered1235And1236)
{
    brv::data::AuthenticateUserReply reply;
    reply.set_encrypted_user_email_address("x");
    reply.set_encrypted_user_email_address_len(1);
    // (1235 << 3) | 2, length 1, "x"; then (1236 << 3) | 0, value 1.
    EXPECT_EQ(Hex(reply.SerializeAsString()), Hex(Bytes({ 0x9a, 0x4d, 0x01, 0x78, 0xa0, 0x4d, 0x01 })));
}

TEST(WireFormat, SettingOneSelectorOfASharedOneofClearsTheOther)
{
    brv::data::SelectFolderRequest folder;
    // Setting the second selector switches the oneof to it, so the first then reads as 0 and
    // has_folder_id is false.
    folder.set_folder_id(7);
    folder.set_folder_parent_id(8);
    EXPECT_FALSE(folder.has_folder_id());
    EXPECT_EQ(folder.folder_id(), 0);
    EXPECT_EQ(folder.id_folder_id_parent_id_enum_case(), brv::data::SelectFolderRequest::kFolderParentId);

    brv::data::SelectDocumentRequest document;
    document.set_document_id(1);
    document.set_document_folder_id(2);
    EXPECT_FALSE(document.has_document_id());
    EXPECT_EQ(document.id_enum_case(), brv::data::SelectDocumentRequest::kDocumentFolderId);
    brv::data::SelectDocumentRequest parsed;
    // After a round trip only the selector set last is present.
    ASSERT_TRUE(parsed.ParseFromString(document.SerializeAsString()));
    EXPECT_FALSE(parsed.has_document_id());
    EXPECT_EQ(parsed.document_folder_id(), 2);

    brv::data::SelectUserRequest user;
    user.set_user_id(3);
    user.set_user_group_id(4);
    EXPECT_EQ(user.id_enum_case(), brv::data::SelectUserRequest::kUserGroupId);

    brv::data::SelectUserGroupRequest userGroup;
    userGroup.set_user_group_user_id(5);
    userGroup.set_user_group_group_id(6);
    EXPECT_EQ(userGroup.id_enum_case(), brv::data::SelectUserGroupRequest::kUserGroupGroupId);
}

// A string field with bytes that are not UTF-8 makes the whole parse fail; the caller gets false and an
// unusable record, never a crash.
TEST(WireFormat, InvalidUtf8InAStringFieldFailsTheParse)
{
    // Document with document_name (1030) = 0xff.
    const std::string badDocument = Bytes({ 0xb2, 0x40, 0x01, 0xff });
    // SelectDocumentReply.document (1010) holding that document.
    const std::string selectReply = Bytes({ 0x92, 0x3f, 0x04 }) + badDocument;
    // UpdateDocumentReply.sql_diag_rec (1000) holding sqls (1010) = 0xc3 0x28.
    const std::string updateReply = Bytes({ 0xc2, 0x3e, 0x05, 0x92, 0x3f, 0x02, 0xc3, 0x28 });
    // VerifyUserEmailAddressResetReply.user_email_address_reset_authcode (1000) = 0x80.
    const std::string verifyReply = Bytes({ 0xc2, 0x3e, 0x01, 0x80 });

    // Each reply nests the bad text in a different field or at a different depth, and all three
    // parses must return false.
    brv::data::SelectDocumentReply select;
    EXPECT_FALSE(select.ParseFromString(selectReply));
    brv::data::UpdateDocumentReply update;
    EXPECT_FALSE(update.ParseFromString(updateReply));
    brv::data::VerifyUserEmailAddressResetReply verify;
    EXPECT_FALSE(verify.ParseFromString(verifyReply));

    // The same frames with valid text parse.
    brv::data::SelectDocumentReply good;
    // The first frame again with a valid one-byte name, showing that the failure above comes from
    // the text alone.
    ASSERT_TRUE(good.ParseFromString(Bytes({ 0x92, 0x3f, 0x04, 0xb2, 0x40, 0x01, 0x61 })));
    ASSERT_EQ(good.document_size(), 1);
    EXPECT_EQ(good.document(0).document_name(), "a");
}

TEST(WireFormat, UnknownFieldsAreCarriedAlongAndWrittenAgain)
{
    // Document with document_id 1 and an unknown varint field 5000 = 7.
    const std::string bytes = Bytes({ 0xc0, 0x3e, 0x02, 0xc0, 0xb8, 0x02, 0x07 });
    brv::data::Document document;
    // The unknown field must not fail the parse, and it is written out again after the known one,
    // byte for byte.
    ASSERT_TRUE(document.ParseFromString(bytes));
    EXPECT_EQ(document.document_id(), 1);
    EXPECT_EQ(Hex(document.SerializeAsString()), Hex(bytes));
}
