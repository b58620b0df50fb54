/*
 * Tests FolderDocumentSearchDialog against a fake server whose handler for request (41, 1) returns
 * three fixed documents, or a refusal while m_refuse is set. The tests cover the title and
 * buttons, the fields of the sent request, and how the reply is shown. They also cover Open-button
 * enabling with openDocument sent only after the modal loop ends, Reset keeping the user's
 * choices, and a search of the demo directory by name pattern. The fixture builds m_folder before
 * the dialog, which is constructed from it.
 */
#include "product/client/search/folderdocumentsearchdialog.h"
#include "schema/folder3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "tests/product/client/search/searchdialogtest.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/modaldialogdriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::ModalDialogDriver;

constexpr int REPORTS_FOLDER_ID = 120;

// Every document lands in the Reports folder; an empty modified string leaves the field unset,
// giving one document with no modification date at all.
brv::data::Document MakeDocument(
    int id, const std::string& name, const std::string& created, const std::string& modified)
{
    brv::data::Document document;
    document.set_document_id(id);
    document.set_document_folder_id(REPORTS_FOLDER_ID);
    document.set_document_name(name);
    document.set_document_creation_date(created);
    if (!modified.empty()) {
        document.set_document_modification_date(modified);
    }
    return document;
}

// The folder search over the Reports folder; the server answers (41, 1) with `m_documents`, or refuses.
class FolderDocumentSearch : public SearchDialogTest
{
protected:
    // The documents are neither in id nor in name order (3, 1, 2 and Zeta, Alpha, Mid), so the
    // expected result order proves the dialog keeps the reply's order instead of sorting.
    FolderDocumentSearch()
    {
        m_documents.push_back(MakeDocument(3, "Zeta", "2024-05-09 22:00:00", "2024-05-10 08:15:30.250000"));
        m_documents.push_back(MakeDocument(1, "Alpha", "2023-12-31 23:59:59", ""));
        m_documents.push_back(MakeDocument(2, "Mid", "2024-01-01 00:00:00", "2024-01-01 00:00:01"));
        // The handler reads m_refuse on every request, so a test can switch between answering and
        // refusing after the dialog exists; the refusal carries no payload.
        m_server.handle(41, 1, [this](const FakeRequest&) {
            if (m_refuse) {
                return FakeReply { 3, 0, {} };
            }
            brv::data::SelectDocumentReply reply;
            for (const brv::data::Document& document : m_documents) {
                *reply.add_document() = document;
            }
            return FakeReply { 0, 0, reply.SerializeAsString() };
        });
    }

    // Returns the first QTableWidget under the dialog, the results table; it assumes the table
    // exists.
    QTableWidget& results() { return *m_dialog.findChild<QTableWidget*>(); }

    static brv::data::Folder Reports()
    {
        brv::data::Folder folder;
        folder.set_folder_id(REPORTS_FOLDER_ID);
        folder.set_folder_name("Reports");
        return folder;
    }

    // Declared before m_dialog so that it is initialised when the dialog is built from it, since
    // members initialise in declaration order.
    const brv::data::Folder m_folder = Reports();
    std::vector<brv::data::Document> m_documents;
    std::atomic<bool> m_refuse = false;
    FolderDocumentSearchDialog m_dialog { m_folder, nullptr };
};

// Keeps the reply's order so it can be compared with the order of emitted signals.
std::vector<int> Ids(const brv::data::Documents& documents)
{
    std::vector<int> ids;
    for (const brv::data::Document& document : documents.document()) {
        ids.push_back(document.document_id());
    }
    return ids;
}

} // namespace

// A folder with the home folder id is titled "Home Folder" whatever its name; Open starts disabled
// and the results table starts empty.
TEST_F(FolderDocumentSearch, NamesTheFolderOrTheHomeFolderInItsTitle)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Search for Documents in 'Reports'"));
    brv::data::Folder home;
    home.set_folder_id(HOME_FOLDER_ID);
    home.set_folder_name("Alice");
    EXPECT_EQ(FolderDocumentSearchDialog(home, nullptr).windowTitle(),
        QStringLiteral("Search for Documents in 'Home Folder'"));
    EXPECT_EQ(m_dialog.openButton()->text(), QStringLiteral("Open"));
    EXPECT_EQ(m_dialog.searchButton()->text(), QStringLiteral("Search"));
    EXPECT_FALSE(m_dialog.openButton()->isEnabled());
    EXPECT_EQ(m_dialog.findChild<QCheckBox*>()->text(), QStringLiteral("Search subfolders"));
    EXPECT_EQ(Column(results(), 0), QStringList());
    EXPECT_EQ(results().horizontalHeaderItem(0)->text(), QStringLiteral("Document Name"));
    EXPECT_EQ(results().horizontalHeaderItem(2)->text(), QStringLiteral("Modification Date"));
}

// Even before a search, the request carries search_subfolders explicitly set to false rather than
// leaving it out; one click must then send exactly one request with the folder id and the box's
// state and nothing else.
TEST_F(FolderDocumentSearch, SendsTheFolderAndTheSubfolderChoice)
{
    EXPECT_TRUE(m_dialog.getSelectDocumentRequest().has_search_subfolders());
    EXPECT_FALSE(m_dialog.getSelectDocumentRequest().search_subfolders());
    m_dialog.findChild<QCheckBox*>()->setChecked(true);
    m_dialog.searchButton()->click();
    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].header.majorOpcode, 41);
    EXPECT_EQ(requests[0].header.minorOpcode, 1);
    brv::data::SelectDocumentRequest sent;
    ASSERT_TRUE(sent.ParseFromString(requests[0].payload));
    EXPECT_EQ(sent.document_folder_id(), REPORTS_FOLDER_ID);
    EXPECT_TRUE(sent.search_subfolders());
    EXPECT_FALSE(sent.has_document_id());
    EXPECT_FALSE(sent.has_select_deleted_documents());
}

// The pinned zone is one hour ahead of the stored times in winter and two in summer; the test
// checks that reply order is kept, that dates are shown in local time and that a refused search
// clears the table.
TEST_F(FolderDocumentSearch, ListsTheReplyInItsOrderWithLocalDatesAndEmptiesOnAFailedSearch)
{
    testsupport::PinnedTimeZone zone("Europe/Berlin");
    m_dialog.searchButton()->click();
    EXPECT_EQ(Column(results(), 0), (QStringList { "Zeta", "Alpha", "Mid" }));
    // Worked: creation 22:00:00 in May plus two hours gives 00:00:00 of the next day; 23:59:59 on
    // the last day of the year plus one gives 00:59:59 on New Year's Day; 08:15:30.250000 shows as
    // 10:15:30 without the fraction, and Alpha's missing modification date shows as an empty cell.
    EXPECT_EQ(
        Column(results(), 1), (QStringList { "2024-05-10 00:00:00", "2024-01-01 00:59:59", "2024-01-01 01:00:00" }));
    EXPECT_EQ(Column(results(), 2), (QStringList { "2024-05-10 10:15:30", "", "2024-01-01 01:00:01" }));

    // A search the server did not answer says so; it does not look like one that found nothing.
    m_refuse = true;
    // The driver is told to expect one message box, record its title and text into shown and
    // answer Ok; done() then confirms the box really appeared.
    testsupport::ModalDialogDriver driver;
    testsupport::ModalDialogDriver::ShownMessageBox shown;
    driver.expect(testsupport::ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
    m_dialog.searchButton()->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(results().rowCount(), 0);
    EXPECT_EQ(shown.title, m_dialog.windowTitle());
    EXPECT_TRUE(shown.text.startsWith("The search could not be run")) << shown.text.toStdString();
}

// Open is enabled only while rows are selected; the ids come back as 3 and 2 because row 0 holds
// Zeta, id 3, and row 2 holds Mid, id 2.
TEST_F(FolderDocumentSearch, OffersOpenWhileRowsAreSelectedAndHandsThemOnAfterClosing)
{
    m_dialog.searchButton()->click();
    ASSERT_EQ(results().rowCount(), 3);
    results().selectRow(2);
    EXPECT_TRUE(m_dialog.openButton()->isEnabled());
    results().selectRow(2); // a click toggles the row
    EXPECT_FALSE(m_dialog.openButton()->isEnabled());
    results().selectRow(0);
    results().selectRow(2);
    EXPECT_THAT(Ids(m_dialog.selectedDocuments()), testing::UnorderedElementsAre(3, 2));

    QSignalSpy opened(&m_dialog, &FolderDocumentSearchDialog::openDocument);
    ModalDialogDriver driver;
    // Runs inside the dialog's modal loop: the Open click happens while exec is still running, and
    // no signal may be sent before exec returns Accepted.
    driver.expect([this, &opened](QWidget* dialog) {
        EXPECT_EQ(dialog, &m_dialog);
        m_dialog.openButton()->click();
        EXPECT_EQ(opened.count(), 0) << "nothing opens while the dialog is still up";
    });
    EXPECT_EQ(m_dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(driver.done());
    std::vector<int> ids;
    // Each spy entry holds one signal's arguments, the first being the document, so ids gathers
    // the documents in the order they were sent.
    for (const QList<QVariant>& signal : opened) {
        ids.push_back(signal.at(0).value<brv::data::Document>().document_id());
    }
    EXPECT_EQ(ids, Ids(m_dialog.selectedDocuments())) << "once per selected row, in the selection's order";
    EXPECT_EQ(ids.size(), 2U);

    // Closing opens nothing, whatever is selected.
    FolderDocumentSearchDialog closed(m_folder, nullptr);
    QSignalSpy none(&closed, &FolderDocumentSearchDialog::openDocument);
    closed.searchButton()->click();
    closed.findChild<QTableWidget*>()->selectRow(0);
    driver.expect(ModalDialogDriver::ClickButtonBoxButton(QDialogButtonBox::Close));
    EXPECT_EQ(closed.exec(), QDialog::Rejected);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(none.count(), 0);
}

// Reset must shrink the criteria to one row with no text but still holding its editor widget,
// empty the results while keeping three columns, and leave the second radio button and the
// subfolder box as the user set them.
TEST_F(FolderDocumentSearch, ResetLeavesOneEmptyCriterionAndNoResultsAndKeepsTheChoices)
{
    auto* criteria = m_dialog.findChild<DocumentSearchTableView*>();
    criteria->addRow(0);
    criteria->getStandardItemModel()->setData(
        criteria->getStandardItemModel()->index(0, 0), QStringLiteral("x"), SearchTableView::TEXT_ROLE);
    m_dialog.findChildren<QRadioButton*>().at(1)->click();
    m_dialog.findChild<QCheckBox*>()->setChecked(true);
    m_dialog.searchButton()->click();
    ASSERT_EQ(results().rowCount(), 3);

    m_dialog.resetButton()->click();
    EXPECT_EQ(criteria->getStandardItemModel()->rowCount(), 1);
    EXPECT_FALSE(criteria->getStandardItemModel()->index(0, 0).data(SearchTableView::TEXT_ROLE).isValid());
    EXPECT_NE(criteria->indexWidget(criteria->getStandardItemModel()->index(0, 0)), nullptr);
    EXPECT_EQ(results().rowCount(), 0);
    EXPECT_EQ(results().columnCount(), 3);
    EXPECT_TRUE(m_dialog.findChildren<QRadioButton*>().at(1)->isChecked());
    EXPECT_TRUE(m_dialog.findChild<QCheckBox*>()->isChecked());
}

// A separate FakeServer holding the demo directory is made the dispatcher's target, so this search
// is answered from the directory's data; the pattern is expected to match exactly the two names
// beginning with "Quarterly Report".
TEST_F(FolderDocumentSearch, FindsTheQuarterlyReportsOfTheDemoDirectory)
{
    testsupport::FakeServer server;
    MessageDispatcher::setServerPort(server.port());
    testsupport::FakeDirectory directory;
    directory.addDemo();
    directory.teach(server);
    auto* criteria = m_dialog.findChild<DocumentSearchTableView*>();
    const QModelIndex row = criteria->getStandardItemModel()->index(0, 0);
    criteria->getStandardItemModel()->setData(row, 2, SearchTableView::PREDICATE_ROLE); // Like
    criteria->getStandardItemModel()->setData(row, QStringLiteral("Quarterly%"), SearchTableView::TEXT_ROLE);
    m_dialog.searchButton()->click();
    EXPECT_EQ(Column(results(), 0), (QStringList { "Quarterly Report Q1", "Quarterly Report Q2" }));
}
