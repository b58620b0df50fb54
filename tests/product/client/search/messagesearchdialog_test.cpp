/*
 * Drives the message search dialog against the fixture's fake server, which answers the two
 * requests that one search sends for folder FOLDER_ID. Each test gets a new dialog from the
 * MessageSearch fixture, fills row 0 of the criteria model through its roles, and clicks Search.
 * It then reads back the requests the server recorded, the result table's columns, the failure
 * label and the messages handed on once the dialog closes. The handlers the constructor registers
 * answer every request to their opcode pair for the fixture's whole life. m_refuseOwn switches the
 * first answer to a refusal in the middle of a test.
 */
#include "product/client/search/messagesearchdialog.h"
#include "schema/selectmessagereply3.pb.h"
#include "schema/selectmessageuserreply3.pb.h"
#include "tests/product/client/search/searchdialogtest.h"
#include "tests/support/modaldialogdriver.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gmock/gmock.h>

#include <atomic>

namespace {

using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::ModalDialogDriver;

// Passed to the dialog; both requests must carry it back in their folder fields.
constexpr int FOLDER_ID = 102;
constexpr int SUBJECT = 1; // the message search editor's subject "Message Subject"
// Predicate index paired with SUBJECT in the tests; with it, both requests carry the text in their
// message_subject_like fields.
constexpr int LIKE = 2;
// The subject limit in bytes. A subject one character longer reaches the server cut back to
// exactly this many 'a's.
constexpr std::size_t SUBJECT_MAX_BYTES = 256;

// Builds one reply row. An empty lastName leaves the sender unset, which the table shows as an
// empty From cell. A set one is shown as last name, comma, first name.
brv::data::Message MakeMessage(int id, const std::string& subject, const std::string& lastName)
{
    brv::data::Message message;
    message.set_message_id(id);
    message.set_message_subject(subject);
    message.set_message_creation_date("2026-12-01 09:00:00");
    // The fraction of a second here never reaches the table: column 3 shows the value cut to whole
    // seconds.
    message.set_message_modification_date("2026-12-02 10:30:00.500000");
    if (!lastName.empty()) {
        message.mutable_message_sender()->set_user_first_name("Bob");
        message.mutable_message_sender()->set_user_last_name(lastName);
    }
    return message;
}

// The search in message folder FOLDER_ID: the server answers the own messages (50, 1) with two and the received
// copies (51, 1) with three, the last of which is also one of the own messages; either may refuse.
class MessageSearch : public SearchDialogTest
{
protected:
    // Both handlers are in place before any test clicks Search. The own-message handler reads
    // m_refuseOwn each time it runs, so a test can flip it between two searches.
    MessageSearch()
    {
        // Message 1 comes back again as the last received copy. A search therefore lists five
        // rows, with the subject Plan twice.
        m_server.handle(50, 1, [this](const FakeRequest&) {
            brv::data::SelectMessageReply reply;
            *reply.add_message() = MakeMessage(1, "Plan", "Marley");
            *reply.add_message() = MakeMessage(2, "Budget", "");
            // A refusal carries major error code 3 and no payload, which the dialog must treat as
            // a failed first answer.
            return m_refuseOwn ? FakeReply { 3, 0, {} } : FakeReply { 0, 0, reply.SerializeAsString() };
        });
        // This handler never refuses; the tests expect it to be reached only when the first answer
        // succeeded.
        m_server.handle(51, 1, [](const FakeRequest&) {
            brv::data::SelectMessageUserReply reply;
            *reply.add_message() = MakeMessage(3, "Welcome", "Marley");
            *reply.add_message() = MakeMessage(4, "Minutes", "Castillo");
            *reply.add_message() = MakeMessage(1, "Plan", "Marley");
            return FakeReply { 0, 0, reply.SerializeAsString() };
        });
    }

    // findChild returns the first QTableWidget under the dialog. The result list is therefore
    // assumed to be the dialog's only table widget.
    QTableWidget& results() { return *m_dialog.findChild<QTableWidget*>(); }

    // Writes row 0 of the criteria model directly by role, without going through the row's editor.
    // The row exists from the start, as ReadsAsEnglishWithOneEmptyCriterion checks.
    void addCriterion(int subject, int predicate, const QString& text)
    {
        QStandardItemModel* model = m_dialog.findChild<MessageSearchTableView*>()->getStandardItemModel();
        const QModelIndex index = model->index(0, 0);
        model->setData(index, subject, SearchTableView::SUBJECT_ROLE);
        model->setData(index, predicate, SearchTableView::PREDICATE_ROLE);
        model->setData(index, text, SearchTableView::TEXT_ROLE);
    }

    // Read inside the server handler and written by the test body. It is atomic so that the two
    // may run on different threads.
    std::atomic<bool> m_refuseOwn = false;
    // Members are built after the base class, so the server, translator and registry user exist
    // before the dialog is made. The null parent makes it a top-level window.
    MessageSearchDialog m_dialog { FOLDER_ID, USER_ID, nullptr };
};

// Keeps the ids in order with duplicates, so a message chosen twice shows up twice.
std::vector<int> Ids(const brv::data::Messages& messages)
{
    std::vector<int> ids;
    for (const brv::data::Message& message : messages.message()) {
        ids.push_back(message.message_id());
    }
    return ids;
}

} // namespace

// The English texts come from the translator the base class installs. Column 2 is not checked
// here.
TEST_F(MessageSearch, ReadsAsEnglishWithOneEmptyCriterion)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Search for Messages"));
    EXPECT_EQ(results().horizontalHeaderItem(0)->text(), QStringLiteral("Message From"));
    EXPECT_EQ(results().horizontalHeaderItem(1)->text(), QStringLiteral("Message Subject"));
    EXPECT_EQ(results().horizontalHeaderItem(3)->text(), QStringLiteral("Modification Date"));
    EXPECT_EQ(m_dialog.findChild<MessageSearchTableView*>()->getStandardItemModel()->rowCount(), 1);
}

TEST_F(MessageSearch, AsksForTheFoldersOwnMessagesThenItsReceivedCopiesWithTheSameCriteria)
{
    // 257 characters, one past the limit, so the requests must show the cut to 256 'a's.
    const QString longSubject = QString(SUBJECT_MAX_BYTES, QChar('a')) + QStringLiteral("z");
    addCriterion(SUBJECT, LIKE, longSubject);
    m_dialog.searchButton()->click();
    const auto requests = m_server.requests();
    // Exactly two requests from one click, own messages first and received copies second.
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].header.majorOpcode, 50);
    EXPECT_EQ(requests[1].header.majorOpcode, 51);
    brv::data::SelectMessageRequest own;
    ASSERT_TRUE(own.ParseFromString(requests[0].payload));
    EXPECT_EQ(own.message_folder_id(), FOLDER_ID);
    EXPECT_EQ(own.message_user_id(), USER_ID);
    // The criterion names only a subject. The own request therefore carries a logical operator but
    // no id or chain id filter.
    EXPECT_TRUE(own.has_logical_operator());
    EXPECT_FALSE(own.has_message_id());
    EXPECT_FALSE(own.has_message_chain_id());
    EXPECT_THAT(own.message_subject_like(), testing::ElementsAre(std::string(SUBJECT_MAX_BYTES, 'a')));
    brv::data::SelectMessageUserRequest received;
    ASSERT_TRUE(received.ParseFromString(requests[1].payload));
    EXPECT_EQ(received.message_user_message_folder_id(), FOLDER_ID);
    EXPECT_EQ(received.message_user_user_id(), USER_ID);
    // Likewise, the received request has no message id or field filter, only the subject and the
    // folder and user fields.
    EXPECT_FALSE(received.has_message_user_message_id());
    EXPECT_FALSE(received.has_message_user_field());
    EXPECT_THAT(received.message_subject_like(), testing::ElementsAre(std::string(SUBJECT_MAX_BYTES, 'a')));
}

// A search lists both answers in their order; when the first fails, half an answer is not shown as the whole: the
// second is not asked, nothing is listed and the failure line says so.
TEST_F(MessageSearch, ListsBothAnswersInTheirOrderAndNothingButTheFailureWhenTheFirstFails)
{
    // First search with both answers succeeding: five rows, own messages before received copies,
    // and the repeated message is not merged.
    m_dialog.searchButton()->click();
    EXPECT_EQ(Column(results(), 1), (QStringList { "Plan", "Budget", "Welcome", "Minutes", "Plan" }));
    EXPECT_EQ(Column(results(), 0), (QStringList { "Marley, Bob", "", "Marley, Bob", "Castillo, Bob", "Marley, Bob" }));
    // Only the first row's modification date is checked; its fractional seconds are dropped.
    EXPECT_EQ(Column(results(), 3).at(0), QStringLiteral("2026-12-02 10:30:00"));
    EXPECT_TRUE(m_dialog.failureLabel()->isHidden());

    // Refuses the first answer from here on, and clears the record so that the count below sees
    // only this search.
    m_refuseOwn = true;
    m_server.clearRequests();
    m_dialog.searchButton()->click();
    EXPECT_EQ(results().rowCount(), 0);
    // One request only: once the first answer is refused, the second is not sent.
    EXPECT_EQ(m_server.requestCount(), 1U);
    EXPECT_FALSE(m_dialog.failureLabel()->isHidden());
}

TEST_F(MessageSearch, HandsOnEveryChosenRowOnceTheDialogClosed)
{
    m_dialog.searchButton()->click();
    // Rows 0 and 4 both hold message 1. The two ids expected below show that both choices are
    // kept.
    results().selectRow(0);
    results().selectRow(4);
    EXPECT_THAT(Ids(m_dialog.selectedMessages()), testing::ElementsAre(1, 1));
    QSignalSpy opened(&m_dialog, &MessageSearchDialog::openMessage);
    // The driver answers the modal exec below from inside it by clicking Open, which closes the
    // dialog accepted.
    ModalDialogDriver driver;
    driver.expect([this](QWidget*) { m_dialog.openButton()->click(); });
    EXPECT_EQ(m_dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(driver.done());
    // openMessage fires once per chosen row, duplicates included, after the dialog has closed.
    EXPECT_EQ(opened.count(), 2);
}
