// Every schema message, filled in every field, survives serialization and parsing; every reply parses from
// the empty payload as a record of defaults.
#include "tests/schema/schematable.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using google::protobuf::Reflection;
using google::protobuf::util::MessageDifferencer;

namespace {

// Two elements per repeated field, so that a swapped or lost element changes the result.
constexpr int REPEATED_ELEMENTS = 2;
// How many levels below the top Fill still fills. Depth 3 fills the top message and three nested
// levels, and the message fields of the deepest level are created but left empty, which bounds the
// recursion even for a message that contains itself.
constexpr int NESTING_DEPTH = 3;

// Builds an empty instance of the generated class for the schema name, or returns null when no
// class of that name is compiled in.
std::unique_ptr<Message> NewMessage(const std::string& name)
{
    const Descriptor* descriptor = DescriptorPool::generated_pool()->FindMessageTypeByName("brv.data." + name);
    if (descriptor == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

// Gives every field a value that differs from its neighbours, with negative and high-bit numbers and
// multi-byte text, so that a wrong type or number shows as a difference after the round trip.
void Fill(Message& message, int depth, int& seed)
{
    const Descriptor* descriptor = message.GetDescriptor();
    const Reflection* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        // seed is shared by reference across the whole tree, so each value, nested ones included,
        // gets its own number.
        const int count = field->is_repeated() ? REPEATED_ELEMENTS : 1;
        for (int n = 0; n < count; ++n) {
            ++seed;
            const std::string text = "w\xc3\xb6rd " + std::to_string(seed);
            switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                // Int32 values are negative and spread out: seed 1 gives -1000003, which takes the
                // long varint form of a negative number.
                field->is_repeated() ? reflection->AddInt32(&message, field, -seed * 1000003)
                                     : reflection->SetInt32(&message, field, -seed * 1000003);
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                // Unsigned values keep the high bit set, so seed 5 gives 0x80000005.
                field->is_repeated() ? reflection->AddUInt32(&message, field, 0x80000000u | seed)
                                     : reflection->SetUInt32(&message, field, 0x80000000u | seed);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                // True, since false is the default and a plain field at false writes nothing.
                field->is_repeated() ? reflection->AddBool(&message, field, true)
                                     : reflection->SetBool(&message, field, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                field->is_repeated() ? reflection->AddString(&message, field, text)
                                     : reflection->SetString(&message, field, text);
                break;
            case FieldDescriptor::CPPTYPE_ENUM:
                field->is_repeated() ? reflection->AddEnumValue(&message, field, 1)
                                     : reflection->SetEnumValue(&message, field, 1);
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE: {
                Message* child = field->is_repeated() ? reflection->AddMessage(&message, field)
                                                      : reflection->MutableMessage(&message, field);
                // MutableMessage or AddMessage already makes the child present, so at depth 0 the
                // child is still written, only empty.
                if (depth > 0) {
                    Fill(*child, depth - 1, seed);
                }
                break;
            }
            default:
                // Any other field type fails the test, so a new kind of field in the schema is
                // noticed here rather than left unset.
                ADD_FAILURE() << "unexpected type of " << field->full_name();
            }
        }
    }
}

} // namespace

TEST(SchemaRoundTrip, EveryMessageParsesBackToWhatWasSerialized)
{
    for (const auto& [name, row] : schematest::ReadSchemaTable()) {
        SCOPED_TRACE(name);
        auto original = NewMessage(name);
        ASSERT_NE(original, nullptr);
        int seed = 0;
        Fill(*original, NESTING_DEPTH, seed);
        std::string bytes;
        ASSERT_TRUE(original->SerializeToString(&bytes));
        // The written size must match the size that protobuf computes in advance.
        EXPECT_EQ(bytes.size(), original->ByteSizeLong());

        auto parsed = NewMessage(name);
        ASSERT_TRUE(parsed->ParseFromString(bytes));
        EXPECT_TRUE(MessageDifferencer::Equals(*original, *parsed));
        // Writing the parsed copy must give the same bytes, which also needs a stable field order.
        EXPECT_EQ(parsed->SerializeAsString(), bytes);

        // Copies are deep and equal; a copy onto itself changes nothing.
        auto copy = NewMessage(name);
        copy->CopyFrom(*parsed);
        // Protobuf's CopyFrom returns at once when given the message itself, so the copy must stay
        // unchanged.
        copy->CopyFrom(*copy);
        EXPECT_EQ(copy->SerializeAsString(), bytes);
    }
}

TEST(SchemaRoundTrip, EveryReplyParsesTheEmptyPayloadAsDefaults)
{
    int replies = 0;
    for (const auto& [name, row] : schematest::ReadSchemaTable()) {
        if (!name.ends_with("Reply")) {
            continue;
        }
        SCOPED_TRACE(name);
        ++replies;
        auto reply = NewMessage(name);
        ASSERT_NE(reply, nullptr);
        // An empty payload is a valid message in which every field is absent.
        ASSERT_TRUE(reply->ParseFromString(""));
        EXPECT_EQ(reply->ByteSizeLong(), 0u);
        const Descriptor* descriptor = reply->GetDescriptor();
        for (int i = 0; i < descriptor->field_count(); ++i) {
            const FieldDescriptor* field = descriptor->field(i);
            // Repeated fields have no presence, so they are checked for zero elements; singular
            // fields must report no value.
            if (field->is_repeated()) {
                EXPECT_EQ(reply->GetReflection()->FieldSize(*reply, field), 0) << field->name();
            } else {
                EXPECT_FALSE(reply->GetReflection()->HasField(*reply, field)) << field->name();
            }
        }
    }
    // 56 replies and none more: a reply renamed or dropped shows here.
    EXPECT_EQ(replies, 56);
}
