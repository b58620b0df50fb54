// Compares every compiled message of package brv.data with the committed schema table, and checks the
// numbering and presence rules of the schema on the compiled descriptors themselves, so that a mistyped field
// number, type or oneof in either the table or a schema file fails here.
#include "tests/schema/schematable.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using schematest::ReadSchemaTable;
using schematest::TableMessage;

namespace {

// The exact number of schema files that the table must name, one message per file.
constexpr int SCHEMA_FILE_COUNT = 148;
// Unless an exception is listed, a message's first field is numbered 1000.
constexpr int FIRST_NUMBER = 1000;
// Each following field is numbered ten above the one before it.
constexpr int NUMBER_STEP = 10;

// Searches the generated pool, so only messages compiled into this test binary are found. Any
// other name gives nullptr.
const Descriptor* FindMessage(const std::string& name)
{
    return DescriptorPool::generated_pool()->FindMessageTypeByName("brv.data." + name);
}

// Each byte is cast to unsigned char before tolower, which is required for chars with negative
// values. For example, "DocumentKey" becomes "documentkey".
std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Message and enum fields give their type's short name, such as "Message". Scalar fields give
// protobuf's lowercase type name, such as "sint32".
std::string TypeName(const FieldDescriptor* field)
{
    switch (field->type()) {
    case FieldDescriptor::TYPE_MESSAGE:
        return field->message_type()->name();
    case FieldDescriptor::TYPE_ENUM:
        return field->enum_type()->name();
    default:
        return field->type_name();
    }
}

// Repeated is tested first, then the proto3 optional keyword. An optional field sits in a
// synthetic oneof, which real_containing_oneof ignores, so it is reported as "optional" and never
// as "oneof".
std::string Presence(const FieldDescriptor* field)
{
    if (field->is_repeated()) {
        return "repeated";
    }
    if (field->has_optional_keyword()) {
        return "optional";
    }
    return field->real_containing_oneof() ? "oneof" : "plain";
}

// Record messages. Within these, fields named in the plain list below still need presence.
const std::set<std::string> DATA_RECORDS = { "Dictionary", "Document", "DocumentKey", "DocumentWebpage", "Folder",
    "FolderKey", "Group", "GroupKey", "User", "UserGroup", "UserGroupUser", "Message", "MessageDocument",
    "MessageFolder", "SecurityDescriptor", "SysPeriod" };

} // namespace

// Comparing the two sets catches a table row without a file and a .proto file without a row.
TEST(SchemaDescriptor, TableNamesEverySchemaFileOnce)
{
    const auto table = ReadSchemaTable();
    EXPECT_EQ(table.size(), SCHEMA_FILE_COUNT);
    std::set<std::string> files;
    // Files with other extensions in the schema directory are ignored.
    for (const auto& entry : std::filesystem::directory_iterator(schematest::SourceDirectory() + "/schema")) {
        if (entry.path().extension() == ".proto") {
            files.insert(entry.path().filename().string());
        }
    }
    std::set<std::string> expected;
    for (const auto& [name, message] : table) {
        // A table name maps to its file name, so "User" is expected as "user3.proto".
        expected.insert(LowerCase(name) + "3.proto");
    }
    EXPECT_EQ(files, expected);
}

// For each table row, checks the message's file, imports, nested enums and fields, in declaration
// order, against the row.
TEST(SchemaDescriptor, EveryMessageMatchesTheTable)
{
    const auto table = ReadSchemaTable();
    for (const auto& [name, expected] : table) {
        SCOPED_TRACE(name);
        const Descriptor* message = FindMessage(name);
        ASSERT_NE(message, nullptr);

        const FileDescriptor* file = message->file();
        EXPECT_EQ(file->name(), LowerCase(name) + "3.proto");
        EXPECT_EQ(file->package(), "brv.data");
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3);
        // Each file must hold exactly one message, with no file-level enums, services or
        // extensions.
        EXPECT_EQ(file->message_type_count(), 1);
        EXPECT_EQ(file->enum_type_count(), 0);
        EXPECT_EQ(file->service_count(), 0);
        EXPECT_EQ(file->extension_count(), 0);

        // A file imports exactly the files of the messages its fields use.
        std::set<std::string> imports;
        for (const auto& field : expected.fields) {
            // Scalar types are not in the table and need no import. A message that refers to its
            // own type needs none either.
            if (table.count(field.type) && field.type != name) {
                imports.insert(LowerCase(field.type) + "3.proto");
            }
        }
        std::set<std::string> dependencies;
        for (int i = 0; i < file->dependency_count(); ++i) {
            dependencies.insert(file->dependency(i)->name());
        }
        // A missing import and an extra, unused import both fail here.
        EXPECT_EQ(dependencies, imports);

        // Enums are matched by position. Each table entry pairs an enum name with its ordered list
        // of value names and numbers.
        ASSERT_EQ(message->enum_type_count(), static_cast<int>(expected.enums.size()));
        for (int i = 0; i < message->enum_type_count(); ++i) {
            const auto* enumType = message->enum_type(i);
            EXPECT_EQ(enumType->name(), expected.enums[i].first);
            ASSERT_EQ(enumType->value_count(), static_cast<int>(expected.enums[i].second.size()));
            for (int v = 0; v < enumType->value_count(); ++v) {
                EXPECT_EQ(enumType->value(v)->name(), expected.enums[i].second[v].first);
                EXPECT_EQ(enumType->value(v)->number(), expected.enums[i].second[v].second);
            }
        }

        // Fields are matched by position in declaration order, so the table's rows must follow the
        // schema file's field order.
        ASSERT_EQ(message->field_count(), static_cast<int>(expected.fields.size()));
        std::set<std::string> oneofs;
        for (int i = 0; i < message->field_count(); ++i) {
            const FieldDescriptor* field = message->field(i);
            const auto& row = expected.fields[i];
            SCOPED_TRACE(row.name);
            EXPECT_EQ(field->number(), row.number);
            EXPECT_EQ(field->name(), row.name);
            EXPECT_EQ(TypeName(field), row.type);
            EXPECT_EQ(Presence(field), row.presence);
            if (row.presence == "oneof") {
                ASSERT_NE(field->real_containing_oneof(), nullptr);
                EXPECT_EQ(field->real_containing_oneof()->name(), row.oneof);
                oneofs.insert(row.oneof);
            }
            // Repeated scalar and enum fields must be packed. Strings and messages cannot be
            // packed and are exempt.
            if (field->is_repeated() && field->cpp_type() != FieldDescriptor::CPPTYPE_STRING
                && field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
                EXPECT_TRUE(field->is_packed());
            }
        }
        // The number of real oneofs must equal the distinct oneof names in the rows. Synthetic
        // oneofs of optional fields are not counted.
        EXPECT_EQ(message->real_oneof_decl_count(), static_cast<int>(oneofs.size()));
    }
}

// Fields run 1000, 1010, 1020, ... apart from a fixed list of exceptions that the server relies on.
TEST(SchemaDescriptor, FieldNumbersRiseInStepsOfTenWithTheKnownExceptions)
{
    // first is the number of the first field. skipped lists numbers the sequence passes over, and
    // inserted lists extra numbers outside the sequence.
    struct Exception
    {
        int first = FIRST_NUMBER;
        std::set<int> skipped;
        std::set<int> inserted;
    };
    const std::map<std::string, Exception> exceptions = {
        { "DocumentKeys", { 10, {}, {} } },
        { "OpenFolderKeyRequest", { 10, {}, {} } },
        { "Message", { FIRST_NUMBER, {}, { 1135 } } },
        { "AuthenticateUserReply", { FIRST_NUMBER, {}, { 1235, 1236 } } },
        { "InsertDocumentKeyReply", { FIRST_NUMBER, { 1010 }, {} } },
        { "SelectDocumentWebpageRequest", { FIRST_NUMBER, { 1010 }, {} } },
        { "SelectMessageRequest", { 1010, {}, {} } },
        { "SelectMessageReply", { 1010, {}, {} } },
        { "SelectMessageFolderRequest", { 1010, {}, {} } },
        { "SelectMessageFolderReply", { 1010, {}, {} } },
        { "VerifyPasswordResetReply", { 1030, {}, {} } },
        { "VerifyUserNameResetReply", { 1030, {}, {} } },
    };
    for (const auto& [name, row] : ReadSchemaTable()) {
        SCOPED_TRACE(name);
        const Descriptor* message = FindMessage(name);
        ASSERT_NE(message, nullptr);
        const auto found = exceptions.find(name);
        // A message with no listed exception gets the default rule: start at 1000, with no skips
        // and no insertions.
        const Exception rule = found == exceptions.end() ? Exception {} : found->second;
        std::vector<int> actual;
        for (int i = 0; i < message->field_count(); ++i) {
            actual.push_back(message->field(i)->number());
        }
        // The expected set is built to the message's field count. For example,
        // InsertDocumentKeyReply with three fields gets 1000, then skips 1010, then gets 1020 and
        // 1030. For Message, 1135 takes one slot and the sequence fills the rest.
        std::set<int> expected(rule.inserted);
        int number = rule.first;
        while (static_cast<int>(expected.size()) < message->field_count()) {
            if (!rule.skipped.count(number)) {
                expected.insert(number);
            }
            number += NUMBER_STEP;
        }
        // actual is in declaration order and the set is sorted, so fields must also be declared in
        // rising number order.
        EXPECT_EQ(actual, std::vector<int>(expected.begin(), expected.end()));
    }
}

// Every singular field has presence (its own oneof named <field>_enum) except the plain fields the schema
// lists: diagnostics, reply results, the logon pair, audit sizes and the exclusion flags of the selects.
TEST(SchemaDescriptor, SingularFieldsCarryPresenceExceptTheListedPlainOnes)
{
    // These field names are exempt only outside the record messages. See the plain test below.
    const std::set<std::string> plainFields = { "sql_diag_rec", "return_code", "size", "exclude_session_user_id",
        "exclude_root_user_id", "exclude_administrator_user_id", "exclude_guest_user_id", "exclude_root_group_id",
        "exclude_administrator_group_id", "exclude_guest_group_id", "exclude_user_group_id",
        "do_not_exclude_administrator_user_id", "do_not_exclude_session_user_id" };
    // Every singular field of these messages is exempt from presence.
    const std::set<std::string> plainMessages = { "SQLDiagRec", "AuthenticateUserRequest", "AuthenticateUserReply" };
    // Fields that share one oneof with other fields. For these fields only the oneof's name is
    // checked.
    const std::map<std::string, std::string> sharedOneofs = {
        { "SelectDocumentRequest.document_id", "id_enum" },
        { "SelectDocumentRequest.document_user_id", "id_enum" },
        { "SelectDocumentRequest.document_folder_id", "id_enum" },
        { "SelectFolderRequest.folder_id", "id_folder_id_parent_id_enum" },
        { "SelectFolderRequest.folder_parent_id", "id_folder_id_parent_id_enum" },
        { "SelectUserGroupRequest.user_group_group_id", "id_enum" },
        { "SelectUserGroupRequest.user_group_user_id", "id_enum" },
        { "SelectUserRequest.user_id", "id_enum" },
        { "SelectUserRequest.user_group_id", "id_enum" },
    };
    // Counts proto3 optional fields, so that the final check demands exactly one.
    int optionalFields = 0;
    for (const auto& [name, row] : ReadSchemaTable()) {
        const Descriptor* message = FindMessage(name);
        ASSERT_NE(message, nullptr) << name;
        for (int i = 0; i < message->field_count(); ++i) {
            const FieldDescriptor* field = message->field(i);
            const std::string qualified = name + "." + field->name();
            SCOPED_TRACE(qualified);
            // Repeated fields have no presence to check.
            if (field->is_repeated()) {
                continue;
            }
            // The only allowed optional field. The name check and the count at the end together
            // require it to exist and to be the only one.
            if (field->has_optional_keyword()) {
                EXPECT_EQ(qualified, "SelectFolderKeyRequest.folder_key_folder_name");
                ++optionalFields;
                continue;
            }
            const bool plain
                = plainMessages.count(name) || (!DATA_RECORDS.count(name) && plainFields.count(field->name()));
            if (plain) {
                // containing_oneof also sees synthetic oneofs, so a plain field must sit in no
                // oneof at all.
                EXPECT_EQ(field->containing_oneof(), nullptr);
                continue;
            }
            // Any other singular field must be in a real oneof. The first field without one stops
            // the test.
            ASSERT_NE(field->real_containing_oneof(), nullptr);
            const auto shared = sharedOneofs.find(qualified);
            if (shared != sharedOneofs.end()) {
                EXPECT_EQ(field->real_containing_oneof()->name(), shared->second);
            } else {
                // For example, a field "user_id" must sit alone in a oneof named "user_id_enum".
                EXPECT_EQ(field->real_containing_oneof()->name(), field->name() + "_enum");
                EXPECT_EQ(field->real_containing_oneof()->field_count(), 1);
            }
        }
    }
    EXPECT_EQ(optionalFields, 1);
}

// The logical operator is the only enum-typed field; the Message enums only name values of sint32 fields.
TEST(SchemaDescriptor, OnlyTheLogicalOperatorIsEnumTyped)
{
    // Collects every enum-typed field across all table messages as "Message.field".
    std::set<std::string> enumFields;
    for (const auto& [name, row] : ReadSchemaTable()) {
        const Descriptor* message = FindMessage(name);
        ASSERT_NE(message, nullptr) << name;
        for (int i = 0; i < message->field_count(); ++i) {
            if (message->field(i)->type() == FieldDescriptor::TYPE_ENUM) {
                enumFields.insert(name + "." + message->field(i)->name());
            }
        }
    }
    // Exactly four fields, the logical operators of four select requests, may be enum-typed.
    EXPECT_EQ(enumFields,
        (std::set<std::string> { "SelectDocumentRequest.logical_operator", "SelectDocumentKeyRequest.logical_operator",
            "SelectMessageRequest.logical_operator", "SelectMessageUserRequest.logical_operator" }));
    const Descriptor* message = FindMessage("Message");
    ASSERT_NE(message, nullptr);
    // These Message fields are stored as sint32 even though Message declares enums for their
    // values.
    EXPECT_EQ(message->FindFieldByName("message_parent_relation")->type(), FieldDescriptor::TYPE_SINT32);
    EXPECT_EQ(message->FindFieldByName("message_user_field")->type(), FieldDescriptor::TYPE_SINT32);
}
