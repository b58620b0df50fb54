/*
 * Tests for MessageReaderView, run against the fake server, message store and bus that
 * MessageWindowFixture provides. Each test builds the message it needs, opens a reader through
 * open() and then checks what the widgets show or which requests reach the bus and server. The
 * cases cover the displayed fields, the wrap mode, the permission bits behind the answer buttons,
 * a handed-over chain, the requests made by reply, reply to all and forward, and the failure
 * dialogs. The rest cover opening attachments by document key and the size reports for copy,
 * export and print.
 */
#include "product/client/view/message/messagereaderview.h"

#include "library/gui/textdocument.h"
#include "library/gui/textreader.h"
#include "product/client/component/buscodes.h"
#include "schema/insertmessagerequest3.pb.h"
#include "schema/logeventcopymessagetoclipboardrequest3.pb.h"
#include "schema/openmessagerequest3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "tests/product/client/view/message/messagewindowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextOption>
#include <QToolBar>

#include <memory>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testsupport::ModalDialogDriver;

// Major opcodes: the tests match them against sent requests or install fake server answers for
// them.
constexpr int INSERT_MESSAGE = 30;
constexpr int SELECT_MESSAGE_DOCUMENT = 48;
constexpr int SELECT_MESSAGE = 50;
constexpr int SELECT_MESSAGE_USER = 51;
// Offset from the demo base so this message does not take an id already used by the demo data.
constexpr int PLAN_MESSAGE = testsupport::demo::MESSAGE_ID_BASE + 10;
// Root folder ids passed for each user and recipient; the created reply is later checked for
// alice's own root folder.
constexpr int BOB_ROOT = 201;
constexpr int CAROL_ROOT = 301;
constexpr int DAVE_ROOT = 401;
// View, search, reply, reply to all and forward.
constexpr unsigned ANSWERABLE = testsupport::FakeMessages::DEFAULT_PERMISSIONS | (1U << 10);

// The fixture adds Dave and Bob's "Plan" to the demo store, so every test starts from the same
// four-user message.
class MessageReaderViewTest : public testsupport::MessageWindowFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, before the users and messages below are added to the store.
        MessageWindowFixture::SetUp();
        messages.addUser(DAVE, "Dave", "Dunmore", DAVE_ROOT);
        // Bob's "Plan" to alice and dave, carol in Cc; it may be answered in every way.
        brv::data::Message plan
            = messages.addMessage(PLAN_MESSAGE, BOB, BOB_ROOT, "Plan", "<p>The plan.</p>", "2026-12-04 09:00:00");
        // Alice is an addressee here, so the reader shows her received copy, and the addressee
        // line must leave her out.
        messages.addRecipient(PLAN_MESSAGE, ALICE, brv::data::Message_ufield_TO, ALICE_ROOT, false);
        messages.addRecipient(PLAN_MESSAGE, DAVE, brv::data::Message_ufield_TO, DAVE_ROOT, false);
        // Carol in Cc and Dave in To: reply to all must address both of them, each with field
        // value 1, as checked further down.
        messages.addRecipient(PLAN_MESSAGE, CAROL, brv::data::Message_ufield_CC, CAROL_ROOT, false);
    }

    // Each call replaces the view held by the fixture, which destroys the previous reader, so a
    // reference from an earlier call must not be used after this one.
    MessageReaderView& open(const brv::data::Message& message)
    {
        view = std::make_unique<MessageReaderView>(message, nullptr);
        // The unique_ptr owns the window; if Qt also deleted it on close, a reader that closes
        // itself after a reply would be deleted twice.
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        // Wiring connects the new view to the fixture's bus, so its requests can be seen through
        // sent().
        bus.wire(view.get());
        return *view;
    }

    // Alice's received copy with the permissions forced to ANSWERABLE, so reply, reply to all and
    // forward all start enabled; tests that need other bits overwrite them on the copy.
    brv::data::Message plan() const
    {
        brv::data::Message copy = receivedCopy(PLAN_MESSAGE);
        copy.mutable_message_security_descriptor()->set_permissions(ANSWERABLE);
        return copy;
    }

    // Holds the current reader between calls so the returned reference stays valid for the rest of
    // the test or until the next open().
    std::unique_ptr<MessageReaderView> view;
};

TEST_F(MessageReaderViewTest, ShowsTheSenderTheOtherAddresseesTheSubjectTheAttachmentsAndTheText)
{
    messages.addAttachment(PLAN_MESSAGE, document(NOTES));
    MessageReaderView& reader = open(plan());
    // The window title is the subject followed by the server address in brackets.
    EXPECT_EQ(reader.windowTitle(), "Plan [127.0.0.1]");
    EXPECT_EQ(reader.getSenderLineEdit()->text(), "Marley, Bob");
    // The sender first, then To and Cc without alice herself.
    EXPECT_EQ(reader.getAddresseesLineEdit()->text(), "Marley, Bob; Dunmore, Dave; Castillo, Carol");
    EXPECT_EQ(reader.getSubjectLineEdit()->text(), "Plan");
    EXPECT_EQ(reader.getAddresseeToolBar()->windowTitle(), "Addressee Toolbar");
    // The Notes attachment was read, so it is listed and the "not read" label stays hidden.
    ASSERT_EQ(reader.getDocumentsListWidget()->count(), 1);
    EXPECT_EQ(reader.getDocumentsListWidget()->item(0)->text(), "Notes");
    EXPECT_TRUE(reader.getAttachmentsNotReadLabel()->isHidden());
    EXPECT_THAT(reader.getMessageTextReader()->toPlainText().toStdString(), HasSubstr("The plan."));
    // While neither the copy box nor the print box is ticked, these actions start disabled; find
    // is the only one checked as enabled.
    for (QAction* action : { reader.getCopyAction(), reader.getSelectAllAction(), reader.getExportToTextFileAction(),
             reader.getExportToPdfFileAction(), reader.getPrintAction(), reader.getPrintPreviewAction() }) {
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_TRUE(reader.getFindAction()->isEnabled());
}

// A body without break opportunities wraps anywhere, which Qt lays out in linear time; the reader opens it at once.
TEST_F(MessageReaderViewTest, ABodyWithoutBreakOpportunitiesWrapsAnywhere)
{
    // The loop appends 8 characters at a time until the body is longer than twice the limit; with
    // a limit of 100 it stops at 208 characters, after 26 appends.
    constexpr int LOG_MESSAGE = 11;
    std::string unbroken;
    while (unbroken.size() <= 2 * static_cast<std::size_t>(TextDocument::MAXIMUM_WORD_WRAPPED_RUN)) {
        unbroken += "08:30:00";
    }
    messages.addMessage(LOG_MESSAGE, BOB, BOB_ROOT, "Log", "<p>" + unbroken + "</p>", "2026-12-04 10:00:00");
    messages.addRecipient(LOG_MESSAGE, ALICE, brv::data::Message_ufield_TO, ALICE_ROOT, false);
    MessageReaderView& reader = open(receivedCopy(LOG_MESSAGE));
    QTextDocument* text = reader.getMessageTextReader()->document();
    EXPECT_THAT(text->toPlainText().toStdString(), HasSubstr(unbroken));
    // A run past the limit switches the whole document to WrapAnywhere.
    EXPECT_EQ(text->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);

    // Opening Plan destroys the first reader, so only the new reference is used from here; an
    // ordinary body keeps word-boundary wrapping.
    MessageReaderView& other = open(plan());
    EXPECT_EQ(other.getMessageTextReader()->document()->defaultTextOption().wrapMode(),
        QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(MessageReaderViewTest, TheButtonsFollowTheirOwnPermissionBits)
{
    // Each row keeps bit 1 and adds at most one of bits 8, 9 and 10; the row with bit 1 alone
    // shows that it enables no answer button.
    const struct
    {
        unsigned permissions;
        bool reply;
        bool replyToAll;
        bool forward;
    } cases[] = {
        { 1U, false, false, false },
        { 1U | (1U << 8), true, false, false },
        { 1U | (1U << 9), false, true, false },
        { 1U | (1U << 10), false, false, true },
    };
    for (const auto& entry : cases) {
        // The trace prints the permission value, so a failure names the row that caused it.
        SCOPED_TRACE(entry.permissions);
        brv::data::Message message = plan();
        message.mutable_message_security_descriptor()->set_permissions(entry.permissions);
        MessageReaderView& reader = open(message);
        EXPECT_EQ(reader.getReplyButton()->isEnabled(), entry.reply);
        EXPECT_EQ(reader.getReplyToAllButton()->isEnabled(), entry.replyToAll);
        EXPECT_EQ(reader.getForwardButton()->isEnabled(), entry.forward);
    }
}

TEST_F(MessageReaderViewTest, AHandedOverChainIsShownOnceAndATickedBoxHidesWhatItForbids)
{
    brv::data::Message message = plan();
    // The chain handed to the reader is shown as the text in place of one the reader would build.
    message.set_message_chain_cache("<p>Built by the browser</p>");
    // Cleared first, so the loop below sees only requests made while the reader opens.
    server.clearRequests();
    MessageReaderView& reader = open(message);
    EXPECT_EQ(reader.getMessageTextReader()->toPlainText(), "Built by the browser");
    for (const testsupport::FakeRequest& request : server.requests()) {
        // A handed-over chain means no message select is sent to the server.
        EXPECT_NE(request.header.majorOpcode, SELECT_MESSAGE);
    }
    // The reader drops the cached chain from its own copy once it has been shown.
    EXPECT_FALSE(reader.getMessage().has_message_chain_cache());

    // "Plan" may not be copied: with the copy box ticked nothing is shown, and the text may be selected.
    reader.getCopyCheckBox()->setChecked(true);
    // Ticking the copy box for a message that may not be copied empties the text, even though copy
    // and select all become enabled.
    EXPECT_EQ(reader.getMessageTextReader()->toPlainText(), "");
    EXPECT_TRUE(reader.getCopyAction()->isEnabled());
    EXPECT_TRUE(reader.getSelectAllAction()->isEnabled());
    EXPECT_TRUE(reader.getMessageTextReader()->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Unticking brings the text back, turns copy off again and leaves no text interaction at all.
    reader.getCopyCheckBox()->setChecked(false);
    EXPECT_THAT(reader.getMessageTextReader()->toPlainText().toStdString(), HasSubstr("The plan."));
    EXPECT_FALSE(reader.getCopyAction()->isEnabled());
    EXPECT_EQ(reader.getMessageTextReader()->textInteractionFlags(), Qt::NoTextInteraction);

    // Ticking print enables print and preview only; PDF export stays off.
    reader.getPrintCheckBox()->setChecked(true);
    EXPECT_TRUE(reader.getPrintAction()->isEnabled());
    EXPECT_TRUE(reader.getPrintPreviewAction()->isEnabled());
    EXPECT_FALSE(reader.getExportToPdfFileAction()->isEnabled());
}

TEST_F(MessageReaderViewTest, ReplyReplyToAllAndForwardAddressTheNewMessageAndOpenItInTheEditor)
{
    const struct
    {
        const char* name;
        // A pointer to the getter of the button each case clicks, called on the current reader.
        QPushButton* (MessageReaderView::*button)() const;
        brv::data::Message_rfield relation;
        // One tuple per recipient row of the new message; forward expects none.
        std::vector<std::tuple<int, int, int>> rows; // user, field, folder
    } cases[] = {
        { "reply", &MessageReaderView::getReplyButton, brv::data::Message_rfield_PARENT_RELATION_REPLY,
            { { BOB, 0, BOB_ROOT } } },
        { "reply to all", &MessageReaderView::getReplyToAllButton, brv::data::Message_rfield_PARENT_RELATION_REPLY_ALL,
            { { BOB, 0, BOB_ROOT }, { DAVE, 1, DAVE_ROOT }, { CAROL, 1, CAROL_ROOT } } },
        { "forward", &MessageReaderView::getForwardButton, brv::data::Message_rfield_PARENT_RELATION_FORWARD, {} },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Cleared per case so sent() sees only the requests of this click.
        bus.clear();
        MessageReaderView& reader = open(plan());
        reader.show();
        (reader.*entry.button)()->click();

        // Exactly one insert is expected for each button, and each of the three gives the new
        // message the subject "RE: Plan".
        const auto inserts = sent<brv::data::InsertMessageRequest>(INSERT_MESSAGE);
        ASSERT_EQ(inserts.size(), 1u);
        const brv::data::Message& created = inserts[0].message();
        EXPECT_EQ(created.message_subject(), "RE: Plan");
        EXPECT_EQ(created.message_parent_id(), PLAN_MESSAGE);
        EXPECT_EQ(created.message_parent_relation(), entry.relation);
        // The new message belongs to alice, the reader of Plan, and is put in her root folder,
        // with Plan's permissions.
        EXPECT_EQ(created.message_folder_id(), ALICE_ROOT);
        EXPECT_EQ(created.message_user_id(), ALICE);
        EXPECT_EQ(created.message_security_descriptor().permissions(), ANSWERABLE);
        EXPECT_EQ(created.message_sender().user_id(), ALICE);
        EXPECT_FALSE(created.message_sender().has_user_name());
        EXPECT_THAT(inserts[0].message_document(), IsEmpty());
        std::vector<std::tuple<int, int, int>> rows;
        for (const brv::data::Message& row : inserts[0].message_user()) {
            rows.emplace_back(
                row.message_user_user_id(), row.message_user_field(), row.message_user_message_folder_id());
        }
        EXPECT_EQ(rows, entry.rows);

        // The editor is asked for once the reply handling is over, then the reader goes.
        ASSERT_TRUE(Eventually([&reader] { return !reader.isVisible(); }));
        const auto opens = sent<brv::data::OpenMessageRequest>(common::opcode::OPEN_MESSAGE_EDITOR);
        ASSERT_EQ(opens.size(), 1u);
        EXPECT_EQ(opens[0].message().message_subject(), "RE: Plan");
        // The store holds the inserted message under the id sent to the editor.
        EXPECT_EQ(messages.message(opens[0].message().message_id())->message_subject(), "RE: Plan");
    }
}

// A reply the server refused, or made without an id, says that it was not made; one whose answer was lost says
// that it may or may not have been. Either way the reader stays open and no editor opens.
TEST_F(MessageReaderViewTest, AReplyTheServerDidNotCreateKeepsTheReaderOpenAndSaysSo)
{
    using Fault = testsupport::FakeFault;
    const std::string refused = "The server refused to create the new message.";
    const std::string unconfirmed
        = "The server's answer did not arrive or could not be read, so the new message may or may not have been "
          "created.";
    const struct
    {
        const char* name;
        // An empty handler leaves the demo server's answer in place; the fault, if set, acts on
        // the connection.
        testsupport::FakeServer::Handler answer; // none: the demo server's
        Fault fault;
        std::string said;
    } cases[] = {
        { "refused", Refused, {}, refused },
        // An empty reply: no id.
        { "made without an id",
            [](const testsupport::FakeRequest&) {
                // An answer with no payload carries no new id, so it counts as refused, not as
                // unconfirmed.
                return testsupport::FakeReply { 0, 0, std::string() };
            },
            {}, refused },
        { "reply unreadable", Unreadable, {}, unconfirmed },
        { "connection closed", {}, Fault::of(Fault::Kind::CloseBeforeAnswer), unconfirmed },
    };
    // One reader serves every case, because each failing case leaves it open.
    MessageReaderView& reader = open(plan());
    reader.show();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Installs this case's answer and fault for the insert opcode only.
        failWith(INSERT_MESSAGE, each.answer, each.fault);
        QString shown;
        ModalDialogDriver driver;
        // The driver answers the message box with Ok and keeps its text in shown.
        driver.expect(Answer(&shown, QMessageBox::Ok));
        reader.getReplyButton()->click();
        EXPECT_TRUE(driver.done());
        EXPECT_THAT(shown.toStdString(), HasSubstr(each.said));
        // Lets queued events run, so a reader that was going to close would already be hidden by
        // the next check.
        QCoreApplication::processEvents();
        EXPECT_TRUE(reader.isVisible());
        EXPECT_THAT(sent<brv::data::OpenMessageRequest>(common::opcode::OPEN_MESSAGE_EDITOR), IsEmpty());
        // Clears the fault and lets the store answer the server again, so the next case starts
        // from the demo answers.
        server.setFault({});
        messages.teach(server);
    }
}

TEST_F(MessageReaderViewTest, UnreadableRecipientsAndChainAreSaidAndReplyToAllSendsNothing)
{
    constexpr int ANSWER_MESSAGE = PLAN_MESSAGE + 1;
    messages.addMessage(ANSWER_MESSAGE, BOB, BOB_ROOT, "RE: Plan", "<p>Agreed.</p>", "2026-12-04 10:00:00",
        PLAN_MESSAGE, brv::data::Message_rfield_PARENT_RELATION_REPLY);
    messages.addRecipient(ANSWER_MESSAGE, ALICE, brv::data::Message_ufield_TO, ALICE_ROOT, false);
    messages.addAttachment(ANSWER_MESSAGE, document(NOTES));
    brv::data::Message answer = receivedCopy(ANSWER_MESSAGE);
    answer.mutable_message_security_descriptor()->set_permissions(ANSWERABLE);
    // The message, recipient and document selects are refused, so the reader has to open with what
    // it could not read.
    server.handle(SELECT_MESSAGE, 1, Refused);
    server.handle(SELECT_MESSAGE_USER, 1, Refused);
    server.handle(SELECT_MESSAGE_DOCUMENT, 1, Refused);

    MessageReaderView& reader = open(answer);
    reader.show();
    // Neither an empty list of addressees nor a message without a chain: the window says what it could not read.
    EXPECT_EQ(reader.getAddresseesLineEdit()->text(), QStringLiteral("Marley, Bob; ") + RECIPIENTS_NOT_READ);
    const std::string text = reader.getMessageTextReader()->toPlainText().toStdString();
    EXPECT_THAT(text, HasSubstr("Agreed."));
    EXPECT_THAT(text, HasSubstr(std::string("To: ") + RECIPIENTS_NOT_READ));
    EXPECT_THAT(text, HasSubstr(CHAIN_NOT_READ));
    // No attachment could be listed, so the label takes the place of the list.
    EXPECT_EQ(reader.getDocumentsListWidget()->count(), 0);
    EXPECT_FALSE(reader.getAttachmentsNotReadLabel()->isHidden());
    EXPECT_EQ(reader.getAttachmentsNotReadLabel()->text(), ATTACHMENTS_NOT_READ);

    // Reply to all would reach only the sender: nothing is sent, the user is told, the reader stays.
    QString shown;
    ModalDialogDriver driver;
    driver.expect(Answer(&shown, QMessageBox::Ok));
    // With no readable recipients, reply to all would reach only Bob, so no insert is sent and the
    // dialog shows the marker text.
    reader.getReplyToAllButton()->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown, RECIPIENTS_NOT_READ);
    EXPECT_THAT(sent<brv::data::InsertMessageRequest>(INSERT_MESSAGE), IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(reader.isVisible());
}

TEST_F(MessageReaderViewTest, AnAttachmentOpensThroughTheOneKeyOfTheUserAndOtherwiseAccessIsDenied)
{
    messages.addAttachment(PLAN_MESSAGE, document(NOTES));
    MessageReaderView& reader = open(plan());
    QListWidgetItem* notes = reader.getDocumentsListWidget()->item(0);

    ModalDialogDriver::ShownMessageBox shown;
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
    // Alice has no key for Notes yet, so the double click gives an access-denied box naming the
    // document.
    reader.documentItemDoubleClicked(notes);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown.seenText + "|" + shown.seenInformativeText,
        "Access denied: Notes|You do not have a document key for this document ('Notes'). In order for you to have "
        "access to this document, the owner of 'Notes' must create a document key for you.");

    // Keys that cannot be read say nothing about access: the attachment did not open, and the user is told.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    driver.expect(ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
    reader.documentItemDoubleClicked(notes);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown.seenText,
        "The attachment could not be opened: the server did not answer, or its answer could not be read.");
    server.setFault({});

    // Bob's key does not count: only alice's.
    giveKey(BOB, NOTES);
    giveKey(ALICE, NOTES);
    bus.clear();
    reader.documentItemDoubleClicked(notes);
    // The request is matched by its major opcode 40 and a minor value of -35.
    const auto opens = sent<brv::data::SelectDocumentKeyRequest>(40, -35);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].document_key_document_id(), NOTES);
    EXPECT_EQ(opens[0].document_key_user_id(), ALICE);

    // Two keys of hers are one too many.
    giveKey(ALICE, NOTES);
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    reader.documentItemDoubleClicked(notes);
    EXPECT_TRUE(driver.done());
}

TEST_F(MessageReaderViewTest, EveryCopyExportAndPrintIsReportedWithTheSize)
{
    MessageReaderView& reader = open(plan());
    TextReader* text = reader.getMessageTextReader();
    const struct
    {
        const char* name;
        // Emits the text reader's signal for 7 bytes, as the matching copy, export or print would.
        std::function<void()> action;
        // The major opcode the size report is expected under.
        int major;
    } cases[] = {
        { "copy", [text] { emit text->copyBytesToClipboard(7); }, -13 },
        { "text file", [text] { emit text->exportBytesToTextFile(7); }, -17 },
        { "PDF file", [text] { emit text->exportBytesToPdfFile(7); }, -16 },
        { "print", [text] { emit text->printBytes(7); }, -21 },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Cleared per case, so each signal must produce exactly one report of its own.
        bus.clear();
        entry.action();
        const auto reports = sent<brv::data::LogEventCopyMessageToClipboardRequest>(entry.major);
        ASSERT_EQ(reports.size(), 1u);
        // The report carries the byte count from the signal and the id of the message being read.
        EXPECT_EQ(reports[0].size(), 7);
        EXPECT_EQ(reports[0].message().message_id(), PLAN_MESSAGE);
    }
}

} // namespace
