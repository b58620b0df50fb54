/*
 * Checks that the document and folder key writers change only what each setter names. A setter on
 * an empty key creates just the sub-record and field it writes, and bit setters flip single bits
 * of the shared masks. Dates are normalised for document keys but stored as given for folder keys.
 * Assigning from a reader copies the reader's whole key into the writer's key. Field presence is
 * read through protobuf reflection, so the checks hold whatever values the fields carry.
 */
#include "library/core/proxy/documentkeyreader.h"
#include "library/core/proxy/documentkeywriter.h"
#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/folderkeywriter.h"
#include "schema/documentkey3.pb.h"
#include "schema/folderkey3.pb.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using brv::data::DocumentKey;
using brv::data::FolderKey;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

// The names of the fields that a record holds, in field order.
std::vector<std::string> PresentFields(const Message& record)
{
    // ListFields returns only the fields that are present, sorted by field number. That is how a
    // setter's effect shows up even when it writes an empty string, 0 or false.
    std::vector<const FieldDescriptor*> fields;
    record.GetReflection()->ListFields(record, &fields);
    std::vector<std::string> names;
    for (const FieldDescriptor* field : fields) {
        names.push_back(field->name());
    }
    return names;
}

// After one setter on an empty key, the key holds only `field`, and when `subField` is given, that sub-record
// holds only `subField`.
void ExpectOnlyField(const Message& key, const std::string& field, const std::string& subField)
{
    EXPECT_EQ(PresentFields(key), std::vector<std::string> { field });
    // Rows whose field is a plain value rather than a sub-record pass an empty subField and stop
    // after the top-level check.
    if (subField.empty()) {
        return;
    }
    const FieldDescriptor* descriptor = key.GetDescriptor()->FindFieldByName(field);
    // ASSERT ends this helper when the name matches no field, before the descriptor is used.
    ASSERT_NE(descriptor, nullptr);
    const Message& sub = key.GetReflection()->GetMessage(key, descriptor);
    EXPECT_EQ(PresentFields(sub), std::vector<std::string> { subField });
}

// set makes exactly one setter call on a writer bound to a fresh key.
template <typename Key, typename Writer> struct SetterRow
{
    const char* field;
    const char* subField;
    std::function<void(Writer&)> set;
};

TEST(DocumentKeyWriter, CreatesSubRecordsHoldingOnlyTheFieldWritten)
{
    using W = DocumentKeyWriter;
    const char* const sd = "document_key_security_descriptor";
    // Setters that write defaults or clear bits, such as setActiveOnSaturday(false) or
    // setDescription(""), still create their field. setDocumentRevision accepts a non-timestamp
    // string. So every row expects exactly one present field.
    const SetterRow<DocumentKey, W> rows[] = {
        { "document_key_document", "document_id", [](W& w) { w.setDocumentId(4); } },
        { "document_key_document", "document_name", [](W& w) { w.setDocumentName("Plan"); } },
        { "document_key_user", "user_id", [](W& w) { w.setUserId(8); } },
        { "document_key_user", "user_last_name", [](W& w) { w.setUserLastName("Lane"); } },
        { "document_key_user", "user_first_name", [](W& w) { w.setUserFirstName("Fay"); } },
        { "document_key_user", "user_middle_name", [](W& w) { w.setUserMiddleName(""); } },
        { "document_key_description", "", [](W& w) { w.setDescription(""); } },
        { "document_key_properties", "", [](W& w) { w.setProperties(0); } },
        { "document_key_properties", "", [](W& w) { w.setProperty(W::PropertyEmphasizeName, false); } },
        { "document_key_document_revision", "", [](W& w) { w.setDocumentRevision("not a timestamp"); } },
        { "document_key_creation_date", "", [](W& w) { w.setCreationDate("2030-06-30 00:00:00"); } },
        { sd, "active", [](W& w) { w.setActive(W::ActiveStatus, true); } },
        { sd, "active", [](W& w) { w.setActiveOnSaturday(false); } },
        { sd, "active", [](W& w) { w.setActiveDuringMarch(true); } },
        { sd, "active_from", [](W& w) { w.setActiveFrom("08:00:00"); } },
        { sd, "active_to", [](W& w) { w.setActiveTo("17:00:00"); } },
        { sd, "active_region", [](W& w) { w.setActiveRegion(""); } },
        { sd, "password", [](W& w) { w.setPassword("stored"); } },
        { sd, "permissions", [](W& w) { w.setPermission(W::PermissionViewDocumentContents, false); } },
        { sd, "audits", [](W& w) { w.setAudit(static_cast<W::Audit>(1), true); } },
        { sd, "session_duration", [](W& w) { w.setSessionDuration(0); } },
        { sd, "expiration_date", [](W& w) { w.setExpirationDate("2030-06-30 00:00:00"); } },
        { sd, "expiration_action", [](W& w) { w.setExpirationAction(static_cast<W::Action>(0)); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.field << "." << row.subField);
        DocumentKey key;
        // Built with InitializeDenied, yet the key ends up holding only the one field the setter
        // wrote.
        W writer(key, DocumentKeyProxy::InitializeDenied);
        row.set(writer);
        ExpectOnlyField(key, row.field, row.subField);
    }
}

TEST(FolderKeyWriter, CreatesSubRecordsHoldingOnlyTheFieldWritten)
{
    using W = FolderKeyWriter;
    const char* const sd = "folder_key_security_descriptor";
    const SetterRow<FolderKey, W> rows[] = {
        { "folder_key_folder", "folder_id", [](W& w) { w.setFolderId(4); } },
        { "folder_key_folder", "folder_name", [](W& w) { w.setFolderName("Plans"); } },
        { "folder_key_user", "user_id", [](W& w) { w.setUserId(8); } },
        { "folder_key_user", "user_middle_name", [](W& w) { w.setUserMiddleName("M"); } },
        { "folder_key_description", "", [](W& w) { w.setDescription(""); } },
        { "folder_key_properties", "", [](W& w) { w.setProperty(W::PropertyEmphasizeName, true); } },
        { "folder_key_creation_date", "", [](W& w) { w.setCreationDate("no date"); } },
        { sd, "active", [](W& w) { w.setActive(false); } },
        { sd, "active", [](W& w) { w.setActiveOnSunday(true); } },
        { sd, "permissions", [](W& w) { w.setPermission(W::PermissionSearchFolderContents, true); } },
        { sd, "expiration_date", [](W& w) { w.setExpirationDate("no date"); } },
        { sd, "expiration_action", [](W& w) { w.setExpirationAction(static_cast<W::ExpirationAction>(0)); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.field << "." << row.subField);
        FolderKey key;
        W writer(key);
        row.set(writer);
        ExpectOnlyField(key, row.field, row.subField);
    }
}

TEST(DocumentKeyWriter, SetsAndClearsSingleBits)
{
    DocumentKey key;
    DocumentKeyWriter writer(key, DocumentKeyProxy::InitializeNone);
    writer.setPermission(DocumentKeyProxy::PermissionPrintDocumentContents, true);
    // 2048 is 1 << 11, so the print permission is bit 11, set on an empty mask.
    EXPECT_EQ(key.document_key_security_descriptor().permissions(), 2048U);

    writer.setActive(DocumentKeyProxy::ActiveStatus, true);
    writer.setActiveOnSunday(true);
    writer.setActiveDuringJanuary(true);
    // 0x2003 is bit 0 from the status, 0x2 from January and 0x2000 from Sunday. Clearing the
    // status removes only bit 0, which leaves 0x2002.
    EXPECT_EQ(key.document_key_security_descriptor().active(), 0x2003U);
    writer.setActive(DocumentKeyProxy::ActiveStatus, false);
    EXPECT_EQ(key.document_key_security_descriptor().active(), 0x2002U);

    writer.setProperties(0x5);
    writer.setProperty(DocumentKeyProxy::PropertyEmphasizeName, false);
    // 0x5 is bits 0 and 2. Clearing the emphasis property removes bit 0 alone and leaves 0x4.
    EXPECT_EQ(key.document_key_properties(), 0x4U);

    // Index 32 throws std::out_of_range, and the next check shows the failed call left the mask at
    // 2048.
    EXPECT_THROW(writer.setPermission(static_cast<DocumentKeyProxy::Permission>(32), true), std::out_of_range);
    EXPECT_EQ(key.document_key_security_descriptor().permissions(), 2048U);
}

TEST(FolderKeyWriter, SwitchesTheKeyWithEitherActiveSetter)
{
    FolderKey key;
    FolderKeyWriter writer(key);
    // The bool-only setActive and the two-argument form with ActiveStatus both drive bit 0 alone,
    // so Sunday and January stay set throughout.
    writer.setActive(true);
    writer.setActiveOnSunday(true);
    writer.setActiveDuringJanuary(true);
    EXPECT_EQ(key.folder_key_security_descriptor().active(), 0x2003U);
    writer.setActive(FolderKeyProxy::ActiveStatus, false);
    EXPECT_EQ(key.folder_key_security_descriptor().active(), 0x2002U);
    writer.setActive(true);
    writer.setActive(false);
    EXPECT_EQ(key.folder_key_security_descriptor().active(), 0x2002U);
}

TEST(DocumentKeyWriter, FillsTheSameDocumentWithLaterSetters)
{
    DocumentKey key;
    DocumentKeyWriter writer(key, DocumentKeyProxy::InitializeNone);
    // The second setter reuses the document sub-record the first one created, so both values
    // remain.
    writer.setDocumentName("Plan");
    writer.setDocumentId(4);
    EXPECT_EQ(key.document_key_document().document_name(), "Plan");
    EXPECT_EQ(key.document_key_document().document_id(), 4);
}

TEST(KeyWriters, NormaliseDocumentKeyDatesButStoreFolderKeyDatesUnchanged)
{
    struct Row
    {
        const char* given;
        const char* documentKeyStores;
    };
    // Document keys drop an all-zero fraction, pad a short one to six digits (.5 becomes .500000)
    // and complete a bare date with 00:00:00. Folder keys keep each string exactly as given.
    const Row rows[] = {
        { "2030-06-30 00:00:00.000000", "2030-06-30 00:00:00" },
        { "2030-06-30 00:00:00.5", "2030-06-30 00:00:00.500000" },
        { "2030-06-30", "2030-06-30 00:00:00" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given);
        DocumentKey documentKey;
        DocumentKeyWriter documentWriter(documentKey, DocumentKeyProxy::InitializeNone);
        documentWriter.setExpirationDate(row.given);
        documentWriter.setCreationDate(row.given);
        EXPECT_EQ(documentKey.document_key_security_descriptor().expiration_date(), row.documentKeyStores);
        EXPECT_EQ(documentKey.document_key_creation_date(), row.documentKeyStores);

        FolderKey folderKey;
        FolderKeyWriter folderWriter(folderKey);
        folderWriter.setExpirationDate(row.given);
        folderWriter.setCreationDate(row.given);
        EXPECT_EQ(folderKey.folder_key_security_descriptor().expiration_date(), row.given);
        EXPECT_EQ(folderKey.folder_key_creation_date(), row.given);
    }
}

TEST(DocumentKeyWriter, KeepsTheDateWhenGivenNoTimestamp)
{
    DocumentKey key;
    DocumentKeyWriter writer(key, DocumentKeyProxy::InitializeNone);
    writer.setExpirationDate("2030-06-30 00:00:00");
    // Text that does not read as a timestamp is ignored. The earlier expiration stays, and a
    // creation date that never had a value is not created.
    writer.setExpirationDate("the day after tomorrow");
    writer.setCreationDate("never");
    EXPECT_EQ(key.document_key_security_descriptor().expiration_date(), "2030-06-30 00:00:00");
    EXPECT_FALSE(key.has_document_key_creation_date());
}

TEST(KeyWriters, AssignADeepCopyOfTheReadersKey)
{
    DocumentKey source;
    source.mutable_document_key_owner()->set_user_last_name("Owner");
    source.set_document_key_security_descriptor_password_length(4);
    source.mutable_document_key_security_descriptor()->set_permissions(0x3);
    DocumentKey target;
    target.set_document_key_description("replaced");
    DocumentKeyWriter writer(target, DocumentKeyProxy::InitializeNone);
    // Assigning a reader replaces the whole key. The target's description is gone, and the owner,
    // password length and permissions arrive, as the full-message comparison requires.
    writer = DocumentKeyReader(source);
    EXPECT_TRUE(MessageDifferencer::Equals(source, target));
    // A deep copy: changing the source afterwards leaves the target alone.
    source.mutable_document_key_security_descriptor()->set_permissions(0);
    EXPECT_EQ(target.document_key_security_descriptor().permissions(), 0x3U);

    const DocumentKey before = target;
    // Assigning a reader of the writer's own key leaves that key unchanged.
    writer = DocumentKeyReader(target);
    EXPECT_TRUE(MessageDifferencer::Equals(before, target));

    FolderKey folderSource;
    folderSource.mutable_folder_key_owner()->set_user_id(3);
    folderSource.set_folder_key_security_descriptor_password_length(6);
    FolderKey folderTarget;
    FolderKeyWriter folderWriter(folderTarget);
    // Folder writers take their whole key from a folder reader in the same way.
    folderWriter = FolderKeyReader(folderSource);
    EXPECT_TRUE(MessageDifferencer::Equals(folderSource, folderTarget));
}

TEST(DocumentKeyWriter, FillsNothingWhateverItsInitialization)
{
    DocumentKey key;
    // A writer that is only constructed, even with InitializeDenied, leaves the key with no
    // fields.
    const DocumentKeyWriter writer(key, DocumentKeyProxy::InitializeDenied);
    EXPECT_TRUE(PresentFields(key).empty());
}

} // namespace
