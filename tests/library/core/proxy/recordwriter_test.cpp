/*
 * Checks the filling writers for documents and folders and the document validity check.
 * DocumentWriter and FolderWriter with InitializeGranted or InitializeDenied set ids to the null
 * id and the name to empty, and stamp the dates with the pinned clock. They give the embedded
 * security descriptor defaults whose active word, permissions and expiration date depend on the
 * mode and record kind. InitializeNone leaves the record untouched. DocumentReader::isValid is
 * then tested by removing fields one at a time.
 */
#include "library/core/proxy/documentreader.h"
#include "library/core/proxy/documentwriter.h"
#include "library/core/proxy/folderwriter.h"
#include "schema/document3.pb.h"
#include "schema/folder3.pb.h"
#include "tests/support/pinnedclock.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

namespace {

using brv::data::Document;
using brv::data::Folder;
using brv::data::SecurityDescriptor;
using google::protobuf::util::MessageDifferencer;
// Written as an expression because 2147483648 alone does not fit in int; it is the smallest int.
constexpr int NULL_ID = -2147483647 - 1;

// Checks the descriptor parts that vary by mode and record kind against the given values, and that
// the rest holds the common defaults: empty region and password, midnight bounds, and zero audits,
// session duration and expiration action.
void ExpectDescriptor(
    const SecurityDescriptor& descriptor, unsigned active, unsigned permissions, const std::string& expirationDate)
{
    EXPECT_EQ(descriptor.active(), active);
    EXPECT_EQ(descriptor.permissions(), permissions);
    EXPECT_EQ(descriptor.expiration_date(), expirationDate);
    EXPECT_TRUE(descriptor.has_active_region() && descriptor.active_region().empty());
    EXPECT_EQ(descriptor.active_from(), "00:00:00");
    EXPECT_EQ(descriptor.active_to(), "00:00:00");
    EXPECT_TRUE(descriptor.has_password() && descriptor.password().empty());
    EXPECT_TRUE(descriptor.has_audits() && descriptor.has_session_duration() && descriptor.has_expiration_action());
    // Summing the three counters checks that all of them are zero in one comparison.
    EXPECT_EQ(descriptor.audits() + descriptor.session_duration() + descriptor.expiration_action(), 0U);
}

TEST(DocumentWriter, FillsABlankDocumentWithDefaultsStampedNow)
{
    // The fraction 000040 survives as microseconds in both dates.
    const testsupport::PinnedClock clock("2025-04-01 10:20:30.000040");
    Document document;
    document.set_document_name("overwritten");
    // A present name is overwritten with the empty default, so filling is not limited to absent
    // fields.
    const DocumentWriter writer(document, DocumentProxy::InitializeGranted);
    EXPECT_EQ(document.document_id(), NULL_ID);
    EXPECT_EQ(document.document_user_id(), NULL_ID);
    EXPECT_EQ(document.document_folder_id(), NULL_ID);
    EXPECT_TRUE(document.has_document_name() && document.document_name().empty());
    EXPECT_TRUE(document.has_document_description() && document.has_document_body());
    EXPECT_TRUE(document.has_document_properties() && document.has_document_body_format());
    EXPECT_EQ(document.document_creation_date(), "2025-04-01 10:20:30.000040");
    EXPECT_EQ(document.document_modification_date(), "2025-04-01 10:20:30.000040");
    // For a document, granting gives active 0xFFFFF and permissions 0xFFF with the far-future
    // date, while denying gives zero for both with the past date.
    ExpectDescriptor(document.document_security_descriptor(), 0xFFFFF, 0xFFF, "9999-12-31 00:00:00");
    EXPECT_TRUE(DocumentReader(document).isValid());

    Document denied;
    const DocumentWriter deniedWriter(denied, DocumentProxy::InitializeDenied);
    ExpectDescriptor(denied.document_security_descriptor(), 0, 0, "1400-01-01 00:00:00");
}

TEST(FolderWriter, FillsABlankFolderWithDefaultsStampedNow)
{
    // Pinned without a fraction, the stamped date carries none.
    const testsupport::PinnedClock clock("2025-04-01 10:20:30");
    Folder folder;
    const FolderWriter writer(folder, FolderProxy::InitializeGranted);
    EXPECT_EQ(folder.folder_id(), NULL_ID);
    EXPECT_EQ(folder.folder_user_id(), NULL_ID);
    EXPECT_EQ(folder.folder_parent_id(), NULL_ID);
    EXPECT_TRUE(folder.has_folder_name() && folder.has_folder_description() && folder.has_folder_properties());
    EXPECT_EQ(folder.folder_creation_date(), "2025-04-01 10:20:30");
    // A folder's granted permissions are 0x7F rather than the document's 0xFFF.
    ExpectDescriptor(folder.folder_security_descriptor(), 0xFFFFF, 0x7F, "9999-12-31 00:00:00");
}

TEST(RecordWriters, LeaveRecordsAloneWithoutInitialization)
{
    Document document;
    document.set_document_name("kept");
    // The copy lets MessageDifferencer show that the record did not change at all.
    const Document before = document;
    const DocumentWriter writer(document, DocumentProxy::InitializeNone);
    EXPECT_TRUE(MessageDifferencer::Equals(before, document));

    Folder folder;
    const FolderWriter folderWriter(folder, FolderProxy::InitializeNone);
    EXPECT_EQ(folder.ByteSizeLong(), 0U);
}

TEST(DocumentReader, CallsADocumentValidByThePresenceOfItsFields)
{
    Document complete;
    const DocumentWriter writer(complete, DocumentProxy::InitializeGranted);

    // The id and password may be absent and the document still counts as valid, while the
    // descriptor, the body and the descriptor's active region may not.
    Document withoutIdAndPassword = complete;
    withoutIdAndPassword.clear_document_id();
    withoutIdAndPassword.mutable_document_security_descriptor()->clear_password();
    EXPECT_TRUE(DocumentReader(withoutIdAndPassword).isValid());

    Document withoutDescriptor = complete;
    withoutDescriptor.clear_document_security_descriptor();
    EXPECT_FALSE(DocumentReader(withoutDescriptor).isValid());

    Document withoutBody = complete;
    withoutBody.clear_document_body();
    EXPECT_FALSE(DocumentReader(withoutBody).isValid());

    Document withoutRegion = complete;
    withoutRegion.mutable_document_security_descriptor()->clear_active_region();
    EXPECT_FALSE(DocumentReader(withoutRegion).isValid());
}

} // namespace
