/*
 * Tests FolderKeyDocumentSearchDialog, which searches the user's document keys in the folder a key
 * grants. The fixture teaches the fake server four keys held in m_keys, and m_folderKey is built
 * before the dialog that reads it. The tests check the title, the (40, 1) request and the
 * filtering and bold display of results. They also check that rows for keys without a readable
 * modification date stay empty and unselectable, that a failed search keeps the earlier rows, and
 * that accepted keys are opened afterwards through DocumentKeyOpener, whose requests a BusRecorder
 * captures.
 */
#include "library/core/proxy/documentkeyopener.h"
#include "library/gui/abstractviewwindow.h"
#include "product/client/search/folderkeydocumentsearchdialog.h"
#include "schema/folderkey3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/updatedocumentkeyrequest3.pb.h"
#include "tests/product/client/search/searchdialogtest.h"
#include "tests/support/busrecorder.h"
#include "tests/support/fakedocumentkeys.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"

#include <QCheckBox>
#include <QStandardItemModel>

#include <gmock/gmock.h>

namespace {

using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::ModalDialogDriver;

constexpr int REPORTS_FOLDER_ID = 120;
constexpr int OTHER_USER_ID = 8;

// The folder-key search over a key to the Reports folder. The fake server's keys: the user's key to Q1, emphasised
// as new, another user's key to Q1, and the user's key to Q2.
class FolderKeyDocumentSearch : public SearchDialogTest
{
protected:
    FolderKeyDocumentSearch()
    {
        // The only key given 0x1 is the user's key to Q1, the row later expected in bold; the
        // other user's key and the key in folder 130 must both be absent from the results.
        m_keys.addDocumentKey(USER_ID, 1200, REPORTS_FOLDER_ID, "Quarterly Report Q1", 0x1);
        m_keys.addDocumentKey(OTHER_USER_ID, 1200, REPORTS_FOLDER_ID, "Quarterly Report Q1", 0);
        m_keys.addDocumentKey(USER_ID, 1201, REPORTS_FOLDER_ID, "Quarterly Report Q2", 0);
        m_keys.addDocumentKey(USER_ID, 1300, 130, "Old Plan", 0);
        m_keys.teach(m_server);
    }

    // Returns the first QTableWidget under the dialog, the results table; it assumes the table
    // exists.
    QTableWidget& results() { return *m_dialog.findChild<QTableWidget*>(); }

    static brv::data::FolderKey ReportsKey()
    {
        brv::data::FolderKey key;
        key.mutable_folder_key_folder()->set_folder_id(REPORTS_FOLDER_ID);
        key.mutable_folder_key_folder()->set_folder_name("Reports");
        return key;
    }

    // Declared before m_dialog so it is initialised when the dialog is built from it.
    const brv::data::FolderKey m_folderKey = ReportsKey();
    testsupport::FakeDocumentKeys m_keys;
    FolderKeyDocumentSearchDialog m_dialog { m_folderKey, nullptr };
};

// Keeps the order of the keys so a comparison with an exact vector also checks the order.
std::vector<int> DocumentIds(const brv::data::DocumentKeys& keys)
{
    std::vector<int> ids;
    for (const brv::data::DocumentKey& key : keys.document_key()) {
        ids.push_back(key.document_key_document().document_id());
    }
    return ids;
}

} // namespace

TEST_F(FolderKeyDocumentSearch, NamesTheKeysFolderInItsTitle)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Search for Documents in 'Reports'"));
    brv::data::FolderKey unnamed;
    unnamed.mutable_folder_key_folder()->set_folder_id(HOME_FOLDER_ID);
    EXPECT_EQ(
        FolderKeyDocumentSearchDialog(unnamed, nullptr).windowTitle(), QStringLiteral("Search for Documents in ''"))
        << "no home folder text for a key";
}

// Even with subfolders on, only Q1 and Q2 come back: the other user's key and the folder 130 key
// are left out; row 0 is bold and row 1 normal.
TEST_F(FolderKeyDocumentSearch, FindsOnlyTheLoggedOnUsersKeysAndEmboldensTheNewOnes)
{
    m_dialog.findChild<QCheckBox*>()->setChecked(true);
    m_dialog.searchButton()->click();
    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].header.majorOpcode, 40);
    EXPECT_EQ(requests[0].header.minorOpcode, 1);
    brv::data::SelectDocumentKeyRequest sent;
    ASSERT_TRUE(sent.ParseFromString(requests[0].payload));
    EXPECT_EQ(sent.document_key_user_id(), USER_ID);
    EXPECT_EQ(sent.document_folder_id(), REPORTS_FOLDER_ID);
    EXPECT_TRUE(sent.search_subfolders());
    EXPECT_FALSE(sent.has_document_key_document_id());

    EXPECT_EQ(Column(results(), 0), (QStringList { "Quarterly Report Q1", "Quarterly Report Q2" }));
    EXPECT_EQ(Column(results(), 1), (QStringList { "2024-01-02 09:30:00", "2024-01-02 09:30:00" }));
    EXPECT_EQ(Column(results(), 2), (QStringList { "2024-03-04 16:45:00", "2024-03-04 16:45:00" }));
    EXPECT_EQ(results().item(0, 0)->font().weight(), QFont::Bold);
    EXPECT_EQ(results().item(1, 0)->font().weight(), QFont::Normal);
}

TEST_F(FolderKeyDocumentSearch, KeepsAnEmptyRowForAKeyWithoutDatesAndTheEarlierRowsOnAFailedSearch)
{
    std::atomic<bool> refuse = false;
    // This handler answers the (40, 1) request for this test; the "Key 1" results below show its
    // keys are the ones the dialog receives.
    m_server.handle(40, 1, [&refuse](const FakeRequest&) {
        if (refuse) {
            return FakeReply { 3, 0, {} };
        }
        brv::data::SelectDocumentKeyReply reply;
        for (const auto& [id, modified] :
            { std::pair { 1, "2024-01-01 00:00:00" }, std::pair { 2, "" }, std::pair { 3, "not a date" } }) {
            brv::data::DocumentKey* key = reply.add_document_key();
            key->mutable_document_key_document()->set_document_id(id);
            key->mutable_document_key_document()->set_document_name("Key " + std::to_string(id));
            key->mutable_document_key_document()->set_document_creation_date("2023-06-01 12:00:00");
            key->mutable_document_key_document()->set_document_modification_date(modified);
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    m_dialog.searchButton()->click();
    EXPECT_EQ(Column(results(), 0), (QStringList { "Key 1", "", "" }));
    for (int row = 0; row < 3; ++row) {
        results().selectRow(row);
    }
    EXPECT_EQ(DocumentIds(m_dialog.selectedDocumentKeys()), std::vector<int> { 1 });

    // Unlike the plain folder search, a refused search here leaves the earlier rows and the
    // selection in place.
    refuse = true;
    testsupport::ModalDialogDriver driver;
    testsupport::ModalDialogDriver::ShownMessageBox shown;
    driver.expect(testsupport::ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
    m_dialog.searchButton()->click();
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(shown.text.startsWith("The search could not be run")) << shown.text.toStdString();
    EXPECT_EQ(Column(results(), 0), (QStringList { "Key 1", "", "" }));
    EXPECT_EQ(DocumentIds(m_dialog.selectedDocumentKeys()), std::vector<int> { 1 });
}

// Each accepted key is opened by DocumentKeyOpener on a window wired to a BusRecorder, so the test
// can read back the requests the opening sends.
TEST_F(FolderKeyDocumentSearch, OpensEachChosenKeyThroughTheKeyOpenerAfterClosing)
{
    const testsupport::PinnedClock clock("2025-01-15 12:00:00");
    AbstractViewWindow window(nullptr);
    testsupport::BusRecorder bus;
    bus.wire(&window);
    QObject::connect(&m_dialog, &FolderKeyDocumentSearchDialog::openDocumentKey, &window,
        [&window](const brv::data::DocumentKey& key) { DocumentKeyOpener(key).open(&window); });

    m_dialog.searchButton()->click();
    ASSERT_EQ(results().rowCount(), 2);
    results().selectRow(0);
    results().selectRow(1);
    ModalDialogDriver driver;
    driver.expect([this](QWidget*) { m_dialog.openButton()->click(); });
    EXPECT_EQ(m_dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(driver.done());

    // Two keys yield three requests: one per key, plus one update sent while Q1 is opened.
    std::vector<std::pair<int, int>> opcodes;
    for (const auto& request : bus.requests()) {
        opcodes.emplace_back(request.majorOpcode, request.minorOpcode);
    }
    // Q1's key was emphasised, so its opening also clears the emphasis.
    EXPECT_THAT(opcodes, testing::ElementsAre(std::pair { 40, -35 }, std::pair { 56, -33 }, std::pair { 40, -35 }));
    // The first request names document 1200, showing that Q1 is opened first, and the update sets
    // the key's properties to 0.
    brv::data::SelectDocumentKeyRequest first;
    ASSERT_TRUE(first.ParseFromString(bus.requests().at(0).request));
    EXPECT_EQ(first.document_key_document_id(), 1200);
    EXPECT_EQ(first.document_key_user_id(), USER_ID);
    brv::data::UpdateDocumentKeyRequest update;
    ASSERT_TRUE(update.ParseFromString(bus.requests().at(1).request));
    EXPECT_EQ(update.document_key().document_key_properties(), 0U);
}
