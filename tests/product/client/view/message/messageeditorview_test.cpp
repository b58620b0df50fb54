/*
 * Exercises MessageEditorView against the fixture's fake server and message store. Each test opens
 * an editor over a stored message through open() and drives its widgets or slots. Modal dialogs
 * the view raises are answered in order by a ModalDialogDriver. The tests then check both the
 * requests captured on the bus, decoded by number through sent<>, and the store's state
 * afterwards. Refusals and transport faults are installed per request number through
 * server.handle, failWith and setFault, and messages.teach(server) is called to give the server
 * its normal answers again before a step that needs them to succeed.
 */
#include "product/client/view/message/messageeditorview.h"

#include "library/gui/selectdocumentswidget.h"
#include "library/gui/selectuserswidget.h"
#include "library/gui/textdocument.h"
#include "library/gui/textreader.h"
#include "product/client/wizard/createdocumentkeywizard.h"
#include "product/client/wizard/selectdocumentkeyuserwizardpage.h"
#include "schema/deletemessagedocumentrequest3.pb.h"
#include "schema/deletemessagereply3.pb.h"
#include "schema/deletemessagerequest3.pb.h"
#include "schema/deletemessageuserrequest3.pb.h"
#include "schema/insertdocumentkeyrequest3.pb.h"
#include "schema/insertmessagedocumentrequest3.pb.h"
#include "schema/insertmessageuserrequest3.pb.h"
#include "schema/logeventcopymessagetoclipboardrequest3.pb.h"
#include "schema/updatemessagereply3.pb.h"
#include "schema/updatemessagerequest3.pb.h"
#include "tests/product/client/view/message/messagewindowfixture.h"
#include "tests/support/refusedconnections.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>

#include <memory>
#include <optional>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testsupport::ModalDialogDriver;

// Request numbers as the bus and the fake server know them: sent<T>(n) decodes the captured
// requests of number n, and server.handle(n, 1, answer) replaces the server's answer to them.
constexpr int DELETE_MESSAGE_DOCUMENT = 13;
constexpr int DELETE_MESSAGE = 15;
constexpr int DELETE_MESSAGE_USER = 16;
constexpr int INSERT_MESSAGE_DOCUMENT = 28;
constexpr int INSERT_MESSAGE_USER = 31;
constexpr int SELECT_MESSAGE_DOCUMENT = 48;
constexpr int SELECT_MESSAGE = 50;
constexpr int SELECT_MESSAGE_USER = 51;
constexpr int UPDATE_MESSAGE = 65;
// The demo message whose chain reader shows "Welcome to the team", used where a message with a
// readable chain is needed.
constexpr int THANKS_MESSAGE = testsupport::demo::THANK_YOU_MESSAGE;
// A document id listed under the name "Welcome" once attached.
constexpr int WELCOME_DOCUMENT = 1000;
// OR'd into the default permissions of a message delivered from another window, so the next save
// can be checked to carry exactly that set.
constexpr unsigned PRINT_BIT = 1U << 6;
// The body limit in bytes of the body's HTML as UTF-8; the size test stores exactly this many
// bytes and is refused at one more.
constexpr std::size_t LIMIT = MessageEditorView::MAXIMUM_BODY_BYTES;
// The caption is the subject followed by a bracketed suffix; the marked form, shown while the text
// has unsaved changes, puts an asterisk straight after the subject.
const QString CAPTION = QStringLiteral("Team meeting notes [127.0.0.1]");
const QString MARKED_CAPTION = QStringLiteral("Team meeting notes* [127.0.0.1]");

// Collects item texts in row order, so ElementsAre on the result also checks the order in which
// the view lists them; an empty list gives an empty result.
QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// Returns the first exact match or nullptr; callers dereference the result at once, so a missing
// text crashes the test rather than failing an expectation.
QListWidgetItem* Item(const QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.first();
}

// Holds at most one editor at a time: open() replaces the view, so the previous editor is
// destroyed only after the new one is built.
class MessageEditorViewTest : public testsupport::MessageWindowFixture
{
protected:
    // Builds the editor over `message` with no parent and wires it to the fixture's bus, so its
    // requests reach the fake server and are recorded for sent<>, majors() and bus.requests().
    MessageEditorView& open(const brv::data::Message& message)
    {
        view = std::make_unique<MessageEditorView>(message, nullptr);
        // The unique_ptr owns the view; if Qt also deleted the widget on close, the tests that
        // call close() would leave the pointer dangling and it would be deleted twice.
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        bus.wire(view.get());
        return *view;
    }

    // Sends real key events to the editor widget, so typed text marks the document modified
    // through the same path a user would use.
    void type(const QString& text) const { QTest::keyClicks(view->getEditor(), text); }

    std::unique_ptr<MessageEditorView> view;
};

// The attachment is added to the store before open(), because the view reads its attachments when
// it is constructed.
TEST_F(MessageEditorViewTest, OpensWithTheRecipientsTheSubjectTheAttachmentsAndAnUnmarkedCaption)
{
    messages.addAttachment(MEETING_MESSAGE, document(TO_DO));
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    EXPECT_EQ(editor.getToLineEdit()->text(), "Marley, Bob");
    EXPECT_EQ(editor.getCcLineEdit()->text(), "Castillo, Carol");
    EXPECT_EQ(editor.getBccLineEdit()->text(), "");
    EXPECT_EQ(editor.getSubjectLineEdit()->text(), "Team meeting notes");
    EXPECT_THAT(Texts(editor.getDocumentsListWidget()), ElementsAre("To Do"));
    EXPECT_EQ(editor.windowTitle(), CAPTION);
    EXPECT_EQ(editor.getAddresseeToolBar()->windowTitle(), "Addressee Toolbar");
    EXPECT_TRUE(editor.getSendButton()->isEnabled());
    EXPECT_TRUE(editor.getRecipientsNotReadLabel()->isHidden());
    EXPECT_FALSE(editor.getTextDocument()->isModified());
    EXPECT_THAT(editor.getTextDocument()->toPlainText().toStdString(), HasSubstr("Minutes of the first meeting"));
}

// Message 20 is created with no recipients, so Send starts disabled; filling only the Cc line is
// enough to enable it.
TEST_F(MessageEditorViewTest, SendStaysDisabledUntilTheMessageHasARecipient)
{
    const brv::data::Message lonely = messages.addMessage(20, ALICE, ALICE_ROOT, "Draft", "", "2026-12-05 10:00:00");
    MessageEditorView& editor = open(lonely);
    EXPECT_FALSE(editor.getSendButton()->isEnabled());
    editor.getCcLineEdit()->setText("Castillo, Carol");
    EXPECT_TRUE(editor.getSendButton()->isEnabled());
}

// The bus is not cleared between the two saves, so the second count of 2 shows that an unchanged
// document is still sent as a full update.
TEST_F(MessageEditorViewTest, TypingMarksTheCaptionAndSaveStoresTheWholeMessageAndClearsTheMark)
{
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    type("Hello");
    EXPECT_EQ(editor.windowTitle(), MARKED_CAPTION);

    editor.getSaveAction()->trigger();
    // sent<> returns every captured request of this number since the bus was last cleared, in
    // sending order.
    const auto updates = sent<brv::data::UpdateMessageRequest>(UPDATE_MESSAGE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].message().message_id(), MEETING_MESSAGE);
    EXPECT_EQ(updates[0].message().message_subject(), "Team meeting notes");
    EXPECT_THAT(updates[0].message().message_body(), HasSubstr("Hello"));
    EXPECT_FALSE(editor.getTextDocument()->isModified());
    EXPECT_EQ(editor.windowTitle(), CAPTION);
    EXPECT_THAT(messages.message(MEETING_MESSAGE)->message_body(), HasSubstr("Hello"));

    // Saving without a change still stores the message as held.
    editor.getSaveAction()->trigger();
    EXPECT_EQ(sent<brv::data::UpdateMessageRequest>(UPDATE_MESSAGE).size(), 2u);
}

// Two replies are injected as if other windows had saved this message: one with changed
// permissions and one with the same subject in folder ALICE_ROOT. The editor must take their
// fields into its held message without touching the typed text or the mark.
TEST_F(MessageEditorViewTest, AnotherWindowsUpdateKeepsTheMarkAndItsPermissionsAndFolderReachTheNextSave)
{
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    type("Draft");
    brv::data::UpdateMessageRequest permissions;
    *permissions.mutable_message() = ownMessage(MEETING_MESSAGE);
    permissions.mutable_message()->mutable_message_security_descriptor()->set_permissions(
        testsupport::FakeMessages::DEFAULT_PERMISSIONS | PRINT_BIT);
    brv::data::UpdateMessageRequest move;
    move.mutable_message()->set_message_id(MEETING_MESSAGE);
    move.mutable_message()->set_message_folder_id(ALICE_ROOT);
    move.mutable_message()->set_message_subject("Team meeting notes");
    brv::data::UpdateMessageReply done;
    done.set_return_code(1);
    // The request payload carries the message the view reads; both replies use the same return
    // code, and the view must accept them without clearing the typed text.
    emit bus.deliverReply(UPDATE_MESSAGE, 1, permissions.SerializeAsString(), 0, 0, done.SerializeAsString());
    emit bus.deliverReply(UPDATE_MESSAGE, -25, move.SerializeAsString(), 0, 0, done.SerializeAsString());
    EXPECT_TRUE(editor.getTextDocument()->isModified());
    EXPECT_EQ(editor.windowTitle(), MARKED_CAPTION);

    editor.getSaveAction()->trigger();
    const auto updates = sent<brv::data::UpdateMessageRequest>(UPDATE_MESSAGE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].message().message_security_descriptor().permissions(),
        testsupport::FakeMessages::DEFAULT_PERMISSIONS | PRINT_BIT);
    EXPECT_EQ(updates[0].message().message_folder_id(), ALICE_ROOT);
    EXPECT_THAT(updates[0].message().message_body(), HasSubstr("Draft"));
}

// Fills the document until its HTML holds exactly `bytes` bytes of UTF-8: short paragraphs of words, which lay
// out quickly, and the last one stretched by words of one letter.
void FillTo(TextDocument* text, std::size_t bytes)
{
    // Worked size: each paragraph is 16 copies of "word" joined by single spaces, 79 characters,
    // plus its HTML markup, and 250 bytes are counted per paragraph. For bytes = 1000 this gives 4
    // paragraphs, and ASSERT_LE checks that the estimate did not overshoot.
    constexpr std::size_t BYTES_PER_PARAGRAPH = 250;
    const QStringList paragraphs(
        static_cast<qsizetype>(bytes / BYTES_PER_PARAGRAPH), QStringLiteral("word ").repeated(16).trimmed());
    text->setPlainText(paragraphs.join(QLatin1Char('\n')));
    const auto size = static_cast<std::size_t>(text->toHtml().toUtf8().size());
    ASSERT_LE(size, bytes);
    // Each " x" adds two bytes of HTML and a lone "x" adds one, so missing = 7 appends three pairs
    // and one "x"; the ASSERT_EQ below checks that the HTML came out exactly `bytes` long.
    const std::size_t missing = bytes - size;
    QTextCursor cursor(text);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" x").repeated(static_cast<qsizetype>(missing / 2))
        + (missing % 2 == 0 ? QString() : QStringLiteral("x")));
    ASSERT_EQ(static_cast<std::size_t>(text->toHtml().toUtf8().size()), bytes);
    // Marks the document as changed, as typing would, so that save and send treat it as unsaved
    // text.
    text->setModified(true);
}

TEST_F(MessageEditorViewTest, ABodyOfTheLimitIsStoredAndOneByteMoreIsRefusedWithTheCount)
{
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    TextDocument* text = editor.getTextDocument();
    // FillTo's ASSERTs only return from FillTo itself, so ASSERT_NO_FATAL_FAILURE is needed to
    // stop the test when the fill size is wrong.
    ASSERT_NO_FATAL_FAILURE(FillTo(text, LIMIT));
    editor.saveMessage();
    const auto updates = sent<brv::data::UpdateMessageRequest>(UPDATE_MESSAGE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].message().message_body().size(), LIMIT);

    // Clears the first save's request, so the emptiness check after the refused send sees only
    // what send() produced.
    bus.clear();
    ASSERT_NO_FATAL_FAILURE(FillTo(text, LIMIT + 1));
    QString shown;
    ModalDialogDriver driver;
    driver.expect(Answer(&shown, QMessageBox::Ok));
    editor.send();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown, "Message contains excess characters: the text is 1 byte(s) too long.");
    EXPECT_THAT(bus.requests(), IsEmpty());
    EXPECT_TRUE(text->isModified());
    // The held message keeps the body stored by the first save: the refused send changes neither
    // the held message nor the mark.
    EXPECT_EQ(editor.getMessage().message_body().size(), LIMIT);
}

// Whether the server refuses the save, drops the connection or stalls, the user is told in a box: a refusal as
// one, a lost answer as a save that may or may not have been made. The window, its text and its mark stay, and
// the message as the window holds it is what the server holds.
TEST_F(MessageEditorViewTest, ARefusedOrFailedSaveKeepsTheMarkAndTheWindowAndSaysSoInABox)
{
    const testsupport::ShortStalls shortStalls;
    using Fault = testsupport::FakeFault;
    const QString sendUnconfirmed
        = "The sending of this message could not be confirmed: the server's answer did not arrive or could not be "
          "read, so the message may or may not have been sent, and its recipients may already have it. The message "
          "browser lists the messages that the server holds; choose Refresh there to see this one as the server has "
          "it. Your changes are kept here.";
    const QString sendRefused = "The message was not sent: the server refused to store it. Your changes are kept here.";
    const QString saveRefused = "The server refused to save this message; your changes are kept here.";
    const QString saveUnconfirmed = "The save of this message could not be confirmed: the server's answer did not "
                                    "arrive or could not be read, so it may or may not have been saved. Your changes "
                                    "are kept here; save again to be sure.";
    // `answer` empty keeps the demo server's handler. `fault` is applied to the transport,
    // `sending` chooses send() over the Save action, `said` is the expected box text, and `stored`
    // marks the cases whose request the server stored before its answer was lost.
    const struct
    {
        const char* name;
        testsupport::FakeServer::Handler answer; // none: the demo server's
        Fault fault;
        bool sending;
        QString said;
        bool stored; // the server stored the message before its answer was lost
        bool connectionRefused = false; // as when the server is not running: nothing reaches it
    } cases[] = {
        { "send refused", Refused, Fault {}, true, sendRefused, false },
        { "send, nothing made", MadeNothing, Fault {}, true, sendRefused, false },
        { "send, connection refused", {}, Fault {}, true, sendUnconfirmed, false, true },
        { "send, connection closed", {}, Fault::of(Fault::Kind::CloseBeforeAnswer), true, sendUnconfirmed, false },
        { "send, server stalled", {}, Fault::of(Fault::Kind::StallBeforeAnswer), true, sendUnconfirmed, false },
        { "send, reply garbled", {}, Fault::of(Fault::Kind::WrongTag), true, sendUnconfirmed, true },
        { "send, answer cut after the server stored it", {}, Fault::closeInsidePart(1), true, sendUnconfirmed, true },
        { "send, reply unreadable", Unreadable, Fault {}, true, sendUnconfirmed, false },
        { "save refused", Refused, Fault {}, false, saveRefused, false },
        { "save, nothing made", MadeNothing, Fault {}, false, saveRefused, false },
        { "save, connection refused", {}, Fault {}, false, saveUnconfirmed, false, true },
        { "save, connection closed", {}, Fault::of(Fault::Kind::CloseBeforeAnswer), false, saveUnconfirmed, false },
        { "save, reply unreadable", Unreadable, Fault {}, false, saveUnconfirmed, false },
    };
    // One shown editor serves every case and is typed into once, so each failure in turn must
    // leave "Unsaved" and the mark in place for the next case.
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    editor.show();
    type("Unsaved");
    ModalDialogDriver driver;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Installs this case's answer and fault for UPDATE_MESSAGE only; other request numbers
        // keep their answers.
        failWith(UPDATE_MESSAGE, each.answer, each.fault);
        QString said;
        driver.expect(Answer(&said, QMessageBox::Ok));
        // Taken before the attempt, so the connection-refused cases can check that no request
        // reached the server at all.
        const std::size_t requestsBefore = server.requestCount();
        {
            // The optional makes RefusedConnections exist only in its cases, and the inner block
            // destroys it before the checks and before the next case runs.
            std::optional<testsupport::RefusedConnections> refused;
            if (each.connectionRefused) {
                refused.emplace();
            }
            each.sending ? editor.send() : editor.getSaveAction()->trigger();
        }
        EXPECT_TRUE(driver.done());
        if (each.connectionRefused) {
            EXPECT_EQ(server.requestCount(), requestsBefore);
        }
        EXPECT_EQ(said, each.said);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_TRUE(editor.getTextDocument()->isModified());
        EXPECT_EQ(editor.windowTitle(), MARKED_CAPTION);
        EXPECT_THAT(editor.getTextDocument()->toPlainText().toStdString(), HasSubstr("Unsaved"));
        // The window's held message takes a body only from a confirmed save, so after every
        // failure it still lacks the typed text, even where the server did store it.
        EXPECT_THAT(editor.getMessage().message_body(), testing::Not(HasSubstr("Unsaved")));
        if (each.stored) {
            // What the window says is no guess: the server does hold it, for the recipients to read.
            EXPECT_THAT(messages.message(MEETING_MESSAGE)->message_body(), HasSubstr("Unsaved"));
        }
        // Clears the fault and restores the normal handlers, so each case starts from a working
        // server with only its own failure installed.
        server.setFault(Fault {});
        messages.teach(server);
    }

    // With the server working again, send() succeeds and hides the window, and the store then
    // holds the text that survived every failed attempt.
    editor.send();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_THAT(messages.message(MEETING_MESSAGE)->message_body(), HasSubstr("Unsaved"));
}

// The driver answers three subject prompts in order: blanks accepted, a cancel, and padded text.
// The first two calls send nothing; the third stores "Agenda" trimmed and updates the line and the
// caption, which stays unmarked since nothing was typed.
TEST_F(MessageEditorViewTest, TheSubjectIsStoredTrimmedAndBlanksOrCancelChangeNothing)
{
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::TypeAndAccept("   "));
    driver.expect(ModalDialogDriver::Reject());
    driver.expect(ModalDialogDriver::TypeAndAccept("  Agenda  "));
    editor.editSubject();
    editor.editSubject();
    EXPECT_THAT(bus.requests(), IsEmpty());
    editor.editSubject();
    EXPECT_TRUE(driver.done());
    const auto updates = sent<brv::data::UpdateMessageRequest>(UPDATE_MESSAGE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].message().message_subject(), "Agenda");
    EXPECT_EQ(editor.getSubjectLineEdit()->text(), "Agenda");
    EXPECT_EQ(editor.windowTitle(), "Agenda [127.0.0.1]");
    EXPECT_EQ(messages.message(MEETING_MESSAGE)->message_subject(), "Agenda");
}

// Answers the users dialog: checks who is offered, then chooses `chosen` in place of the selection.
ModalDialogDriver::Handler ChooseUsers(const std::vector<brv::data::User>& chosen, std::vector<int>* offered)
{
    // Captures `chosen` by value and `offered` by pointer. It includes groups 1 and 2 in the
    // picker, records each of user ids 1 to 5 that the picker counts as included or added,
    // replaces the selected list with `chosen`, and presses Ok.
    return [chosen, offered](QWidget* dialog) {
        auto* picker = dialog->findChild<SelectUsersWidget*>();
        ASSERT_NE(picker, nullptr);
        for (const int groupId : { 1, 2 }) {
            brv::data::Group group;
            group.set_group_id(groupId);
            picker->includeGroup(group);
        }
        for (int userId = 1; userId <= 5; ++userId) {
            brv::data::User user;
            user.set_user_id(userId);
            if (picker->isUserIncluded(user) || picker->isUserAdded(user)) {
                offered->push_back(userId);
            }
        }
        // Reaches the picker's list of selected users through the widget's layout positions, so a
        // change to that layout makes this ASSERT fail rather than silently choosing nobody.
        auto* selected = qobject_cast<QListWidget*>(picker->getLayout()->itemAt(2)->layout()->itemAt(1)->widget());
        ASSERT_NE(selected, nullptr);
        selected->clear();
        for (const brv::data::User& user : chosen) {
            picker->addUser(user);
        }
        ModalDialogDriver::ClickButtonBoxButton(QDialogButtonBox::Ok)(dialog);
    };
}

// A user with id 4 and message folder 401; the swap test expects this id as DAVE and this folder
// on the inserted recipient.
brv::data::User Dave()
{
    brv::data::User dave;
    dave.set_user_id(4);
    dave.set_user_first_name("Dave");
    dave.set_user_last_name("Dunmore");
    dave.set_user_message_folder_id(401);
    return dave;
}

// Choosing only the Dave() user for To must send one insert for the new user, then one delete for
// BOB, in that order. The insert must carry the message id, the new user's folder, the TO field,
// and a sender given by id with no user name.
TEST_F(MessageEditorViewTest, SwappingARecipientInsertsTheNewOneBeforeDeletingTheOldOneAndOffersNoCcUserForTo)
{
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    std::vector<int> offered;
    ModalDialogDriver driver;
    driver.expect(ChooseUsers({ Dave() }, &offered));
    editor.getToButton()->click();
    EXPECT_TRUE(driver.done());
    // Carol is in Cc: To does not offer her.
    EXPECT_THAT(offered, testing::Contains(BOB));
    EXPECT_THAT(offered, testing::Not(testing::Contains(CAROL)));

    // majors() lists the captured request numbers in sending order, so this also checks that no
    // other request was sent.
    ASSERT_THAT(majors(), ElementsAre(INSERT_MESSAGE_USER, DELETE_MESSAGE_USER));
    const auto inserted = sent<brv::data::InsertMessageUserRequest>(INSERT_MESSAGE_USER).at(0).message();
    EXPECT_EQ(inserted.message_user_message_id(), MEETING_MESSAGE);
    EXPECT_EQ(inserted.message_user_user_id(), DAVE);
    EXPECT_EQ(inserted.message_user_message_folder_id(), 401);
    EXPECT_EQ(inserted.message_user_field(), brv::data::Message_ufield_TO);
    EXPECT_EQ(inserted.message_recipient().user_id(), DAVE);
    EXPECT_EQ(inserted.message_sender().user_id(), ALICE);
    EXPECT_FALSE(inserted.message_sender().has_user_name());
    EXPECT_EQ(sent<brv::data::DeleteMessageUserRequest>(DELETE_MESSAGE_USER).at(0).message_user_user_id(), BOB);
    EXPECT_EQ(editor.getToLineEdit()->text(), "Dunmore, Dave");
    EXPECT_THAT(messages.recipients(MEETING_MESSAGE, brv::data::Message_ufield_TO), ElementsAre(DAVE));
    // The store names the new recipient when asked again, as the next window over the message asks.
    view.reset();
    EXPECT_EQ(open(ownMessage(MEETING_MESSAGE)).getToLineEdit()->text(), "Dunmore, Dave");
}

// A recipient the server refuses, or whose answer was lost, is reported once, each as what it is, and the lines
// show what the server holds.
TEST_F(MessageEditorViewTest, ARefusedRecipientIsReportedOnceAndTheLineShowsWhatTheServerHolds)
{
    // Each case opens a fresh editor over the unchanged message and makes only the insert fail, so
    // the delete of BOB still succeeds and the To line ends up empty.
    const struct
    {
        const char* name;
        testsupport::FakeServer::Handler answer;
        const char* said;
    } cases[] = {
        { "refused", Refused, "The server refused a change of the recipients." },
        { "made nothing", MadeNothing, "The server refused a change of the recipients." },
        { "answer unreadable", Unreadable,
            "The server's answer did not arrive or could not be read, so a change of the recipients may or may not "
            "have been made." },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
        server.handle(INSERT_MESSAGE_USER, 1, each.answer);
        std::vector<int> offered;
        QString shown;
        ModalDialogDriver driver;
        driver.expect(ChooseUsers({ Dave() }, &offered));
        driver.expect(Answer(&shown, QMessageBox::Ok));
        editor.getToButton()->click();
        EXPECT_TRUE(driver.done());
        EXPECT_THAT(shown.toStdString(), HasSubstr(each.said));
        // Bob was taken off, Dave was not added; Carol stays in Cc.
        EXPECT_EQ(editor.getToLineEdit()->text(), "");
        EXPECT_EQ(editor.getCcLineEdit()->text(), "Castillo, Carol");
        EXPECT_TRUE(editor.getRecipientsNotReadLabel()->isHidden());
        // Restores the normal answers and puts BOB back in To, so the next case starts from the
        // same recipients.
        messages.teach(server);
        messages.addRecipient(MEETING_MESSAGE, BOB, brv::data::Message_ufield_TO, 201, true);
    }
}

// Recipients that cannot be read leave the address lines empty, with a note under them instead of a text in a
// recipient's place; Send waits until they are read, so that nothing goes to recipients the user has not seen.
// Saving the text stays possible: it adds no recipient and keeps the user's work.
TEST_F(MessageEditorViewTest, UnreadableRecipientsAndChainAreSaidAndNoChoiceOfRecipientsIsOffered)
{
    // Refusing the three select requests before open() leaves the recipients, the chain and the
    // attachments unread when the view is built.
    server.handle(SELECT_MESSAGE, 1, Refused);
    server.handle(SELECT_MESSAGE_USER, 1, Refused);
    server.handle(SELECT_MESSAGE_DOCUMENT, 1, Refused);
    MessageEditorView& editor = open(ownMessage(THANKS_MESSAGE));
    for (const QLineEdit* line : { editor.getToLineEdit(), editor.getCcLineEdit(), editor.getBccLineEdit() }) {
        EXPECT_EQ(line->text(), "");
        EXPECT_TRUE(line->isReadOnly());
    }
    EXPECT_FALSE(editor.getRecipientsNotReadLabel()->isHidden());
    EXPECT_THAT(editor.getRecipientsNotReadLabel()->text().toStdString(),
        testing::AllOf(HasSubstr(RECIPIENTS_NOT_READ), HasSubstr("Send waits until they are read")));
    EXPECT_FALSE(editor.getSendButton()->isEnabled());
    EXPECT_TRUE(editor.getSaveAction()->isEnabled());
    EXPECT_EQ(editor.getMessageTextReader()->toPlainText(), CHAIN_NOT_READ);
    EXPECT_FALSE(editor.getAttachmentsNotReadLabel()->isHidden());
    editor.show();
    // With recipients unread, send() neither hides the window nor sends an update.
    editor.send();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_THAT(sent<brv::data::UpdateMessageRequest>(UPDATE_MESSAGE), IsEmpty());

    // A choice made without the present recipients would add them again: the dialog does not open.
    QString shown;
    ModalDialogDriver driver;
    driver.expect(Answer(&shown, QMessageBox::Ok));
    editor.getToButton()->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown, RECIPIENTS_NOT_READ);
    EXPECT_THAT(sent<brv::data::InsertMessageUserRequest>(INSERT_MESSAGE_USER), IsEmpty());
    EXPECT_THAT(sent<brv::data::DeleteMessageUserRequest>(DELETE_MESSAGE_USER), IsEmpty());
    EXPECT_EQ(editor.getToLineEdit()->text(), "");
    EXPECT_FALSE(editor.getSendButton()->isEnabled());

    // Once the server answers again, choosing recipients reads them: the lines show them, the note goes, and Send
    // may go to them, even when the choice itself is cancelled.
    messages.teach(server);
    // Clicking Cc first reads the recipients now that the server answers; the rejected dialog then
    // changes nothing, yet the lines are filled and Send is enabled.
    driver.expect(ModalDialogDriver::Reject());
    editor.getCcButton()->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(editor.getToLineEdit()->text(), "Marley, Bob");
    EXPECT_EQ(editor.getCcLineEdit()->text(), "");
    EXPECT_TRUE(editor.getRecipientsNotReadLabel()->isHidden());
    EXPECT_TRUE(editor.getSendButton()->isEnabled());
}

// Answers the documents dialog: tells whether each document is offered, then chooses `chosen`.
ModalDialogDriver::Handler ChooseDocuments(
    const std::vector<brv::data::Document>& chosen, const std::vector<brv::data::Document>& asked, QStringList* offered)
{
    // Records, by name, each document in `asked` that the picker includes, then adds `chosen` and
    // presses Ok; `offered` is thereby the part of `asked` the dialog offers.
    return [chosen, asked, offered](QWidget* dialog) {
        auto* picker = dialog->findChild<SelectDocumentsWidget*>();
        ASSERT_NE(picker, nullptr);
        for (const brv::data::Document& document : asked) {
            if (picker->isDocumentIncluded(document)) {
                *offered << QString::fromStdString(document.document_name());
            }
        }
        for (const brv::data::Document& document : chosen) {
            picker->addDocument(document);
        }
        ModalDialogDriver::ClickButtonBoxButton(QDialogButtonBox::Ok)(dialog);
    };
}

TEST_F(MessageEditorViewTest, AttachingListsTheDocumentOnceTheServerTookItAndRemovingWaitsForTheReply)
{
    // WELCOME_DOCUMENT is attached before open(), so the dialog must leave it out of what it
    // offers.
    messages.addAttachment(MEETING_MESSAGE, document(WELCOME_DOCUMENT));
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    QStringList offered;
    ModalDialogDriver driver;
    driver.expect(ChooseDocuments({ document(TO_DO) }, { document(WELCOME_DOCUMENT), document(TO_DO) }, &offered));
    editor.getAttachDocumentAction()->trigger();
    EXPECT_TRUE(driver.done());
    // The attached document is not offered again.
    EXPECT_THAT(offered, ElementsAre("To Do"));
    const auto inserted = sent<brv::data::InsertMessageDocumentRequest>(INSERT_MESSAGE_DOCUMENT);
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted[0].message_document().message_document_message_id(), MEETING_MESSAGE);
    EXPECT_EQ(inserted[0].message_document().message_document_document_id(), TO_DO);
    // The list shows the new document before "Welcome", while the store keeps the order of
    // attachment.
    EXPECT_THAT(Texts(editor.getDocumentsListWidget()), ElementsAre("To Do", "Welcome"));
    EXPECT_THAT(messages.attachments(MEETING_MESSAGE), ElementsAre(WELCOME_DOCUMENT, TO_DO));

    Item(editor.getDocumentsListWidget(), "To Do")->setSelected(true);
    // The removal is sent for the selected item, and the item leaves the list only after the
    // server answered.
    editor.getRemoveButton()->click();
    const auto removed = sent<brv::data::DeleteMessageDocumentRequest>(DELETE_MESSAGE_DOCUMENT);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].message_document_document_id(), TO_DO);
    EXPECT_THAT(Texts(editor.getDocumentsListWidget()), ElementsAre("Welcome"));

    // A removal the server refuses leaves the item and says so.
    server.handle(DELETE_MESSAGE_DOCUMENT, 1, Refused);
    QString shown;
    driver.expect(Answer(&shown, QMessageBox::Ok));
    Item(editor.getDocumentsListWidget(), "Welcome")->setSelected(true);
    editor.getRemoveButton()->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown, "The server refused to remove the attachment Welcome.");
    EXPECT_THAT(Texts(editor.getDocumentsListWidget()), ElementsAre("Welcome"));
}

// An attachment the server refuses, or whose answer was lost, is not listed; each is said as what it is.
TEST_F(MessageEditorViewTest, AnAttachmentTheServerRefusesIsNotListed)
{
    // One editor serves both cases; nothing is attached beforehand, so `asked` is empty and the
    // list must stay empty after each failed attach.
    const struct
    {
        const char* name;
        testsupport::FakeServer::Handler answer;
        QString said;
    } cases[] = {
        { "refused", Refused, "The server refused to attach: To Do" },
        { "answer unreadable", Unreadable,
            "The server's answer did not arrive or could not be read, so these may or may not have been attached: "
            "To Do. Open the message again to see its attachments." },
    };
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.handle(INSERT_MESSAGE_DOCUMENT, 1, each.answer);
        QStringList offered;
        QString shown;
        ModalDialogDriver driver;
        driver.expect(ChooseDocuments({ document(TO_DO) }, {}, &offered));
        driver.expect(Answer(&shown, QMessageBox::Ok));
        editor.attachDocument();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(shown, each.said);
        EXPECT_EQ(editor.getDocumentsListWidget()->count(), 0);
    }
}

// Finishes the key wizard after noting whom it offers keys to.
ModalDialogDriver::Handler FinishKeyWizard(std::vector<int>* chosen)
{
    // Casts the dialog to the key wizard, records the ids of the users its user page has selected,
    // and accepts the wizard.
    return [chosen](QWidget* dialog) {
        auto* wizard = qobject_cast<CreateDocumentKeyWizard*>(dialog);
        ASSERT_NE(wizard, nullptr);
        const brv::data::Users users
            = wizard->getSelectDocumentKeyUserWizardPage()->m_selectUsersWidget->selectedUsers();
        for (const brv::data::User& user : users.user()) {
            chosen->push_back(user.user_id());
        }
        wizard->accept();
    };
}

TEST_F(MessageEditorViewTest, VerifyDocumentKeysOffersKeysOnlyForRecipientsWhoLackOne)
{
    // The first block runs with a driver expecting no dialog and a message with no attachment.
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    {
        // No attachment: nothing at all.
        ModalDialogDriver driver;
        editor.getVerifyDocumentKeysAction()->trigger();
    }

    messages.addAttachment(MEETING_MESSAGE, document(WELCOME_DOCUMENT));
    // Opened again so the new view reads the attachment added just before; the returned reference
    // is not kept and `view` is used instead.
    open(ownMessage(MEETING_MESSAGE));
    giveKey(BOB, WELCOME_DOCUMENT);
    giveKey(CAROL, WELCOME_DOCUMENT);
    QString shown;
    ModalDialogDriver driver;
    driver.expect(Answer(&shown, QMessageBox::Ok));
    view->getVerifyButton()->click();
    EXPECT_TRUE(driver.done());
    // Both recipients hold a key to the only attachment, so verification reports that all keys are
    // verified.
    EXPECT_EQ(shown, "All document keys have been verified.");

    // Carol lacks a key to "To Do": No asks nothing more; Yes runs the wizard for her alone, which makes her key.
    messages.addAttachment(MEETING_MESSAGE, document(TO_DO));
    // A second attachment to which only BOB gets a key leaves CAROL as the one recipient without a
    // key.
    open(ownMessage(MEETING_MESSAGE));
    giveKey(BOB, TO_DO);
    driver.expect(Answer(&shown, QMessageBox::No));
    view->verifyDocumentKeys();
    EXPECT_TRUE(driver.done());
    EXPECT_THAT(shown.toStdString(), HasSubstr("lack document keys for the attached document"));
    // Answering No sends no key request, so the document's holders are unchanged.
    EXPECT_THAT(holders(TO_DO), ElementsAre(BOB));

    std::vector<int> chosen;
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Yes));
    driver.expect(FinishKeyWizard(&chosen));
    view->verifyDocumentKeys();
    EXPECT_TRUE(driver.done());
    // The wizard preselects only the recipient who lacks a key, and accepting it sends one key
    // request for that user and document.
    EXPECT_THAT(chosen, ElementsAre(CAROL));
    const auto keys = sent<brv::data::InsertDocumentKeyRequest>(INSERT_DOCUMENT_KEY);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].document_key().document_key_user().user_id(), CAROL);
    EXPECT_EQ(keys[0].document_key().document_key_document().document_id(), TO_DO);
    EXPECT_THAT(holders(TO_DO), ElementsAre(BOB, CAROL));

    driver.expect(Answer(&shown, QMessageBox::Ok));
    // Once every recipient holds a key to every attachment, verification again reports all keys
    // verified.
    view->verifyDocumentKeys();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown, "All document keys have been verified.");
}

TEST_F(MessageEditorViewTest, ClosingChecksTheKeysBeforeAskingToSaveAndCancelKeepsTheWindow)
{
    // An attachment with no keys and unsaved text make closing ask two questions, keys first.
    messages.addAttachment(MEETING_MESSAGE, document(TO_DO));
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    editor.show();
    type("Unsaved");
    QString first;
    QString second;
    ModalDialogDriver driver;
    driver.expect(Answer(&first, QMessageBox::No));
    driver.expect(Answer(&second, QMessageBox::Cancel));
    // Answering No to the keys question goes on to the save question, and Cancel there keeps the
    // window open.
    editor.close();
    EXPECT_TRUE(driver.done());
    EXPECT_THAT(first.toStdString(), HasSubstr("lack document keys"));
    EXPECT_EQ(second, "Do you want to save changes you made to Team meeting notes?");
    EXPECT_TRUE(editor.isVisible());

    // Everybody holds keys now: closing asks only about the changes, and Discard closes without a request.
    giveKey(BOB, TO_DO);
    giveKey(CAROL, TO_DO);
    // Cleared so the emptiness check covers only this close; Discard closes the window without
    // sending any request.
    bus.clear();
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Discard));
    editor.close();
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_THAT(bus.requests(), IsEmpty());
}

// The subject is the user's text: the questions that name it show it as typed, not as markup.
TEST_F(MessageEditorViewTest, TheQuestionsShowTheSubjectAsTyped)
{
    // A subject with markup characters and quotes, which the close and discard questions must show
    // exactly as stored.
    const std::string subject = "Project <b>update</b> & \"Q4\"";
    MessageEditorView& editor
        = open(messages.addMessage(20, ALICE, ALICE_ROOT, subject, "<p>body</p>", "2026-12-05 10:00:00"));
    editor.show();
    type("More");
    ModalDialogDriver driver;
    ModalDialogDriver::ShownMessageBox closing;
    ModalDialogDriver::ShownMessageBox discarding;
    driver.expect(ModalDialogDriver::ReadMessageBox(&closing, QMessageBox::Cancel));
    editor.close();
    driver.expect(ModalDialogDriver::ReadMessageBox(&discarding, QMessageBox::Cancel));
    editor.discard();
    EXPECT_TRUE(driver.done());
    // The close question carries the subject in its main text, the discard question in its
    // informative text; both answered with Cancel, so the window stays.
    EXPECT_EQ(closing.seenText.toStdString(), "Do you want to save changes you made to " + subject + "?");
    EXPECT_EQ(discarding.seenInformativeText.toStdString(), subject);
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(MessageEditorViewTest, DiscardClearsTheMarkOnlyOnceTheServerDeletedTheMessage)
{
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    type("Gone");
    // A custom delete answer whose reply carries a diagnostic state; the view turns it into the
    // message-chain box instead of a plain refusal.
    server.handle(DELETE_MESSAGE, 1, [](const testsupport::FakeRequest&) {
        brv::data::DeleteMessageReply reply;
        reply.mutable_sql_diag_rec()->set_sqls("23504");
        return testsupport::FakeReply { 2, 0, reply.SerializeAsString() };
    });
    QString shown;
    ModalDialogDriver driver;
    driver.expect(Answer(&shown, QMessageBox::Ok));
    QString refused;
    driver.expect(Answer(&refused, QMessageBox::Ok));
    // The button asks for confirmation first; Ok sends the delete, and the refusal leaves the text
    // modified.
    editor.getDiscardButton()->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown, "Are you sure you want to delete this message?");
    EXPECT_TRUE(editor.getTextDocument()->isModified());
    EXPECT_EQ(refused, "This message is part of a message chain and cannot be deleted at this time.");

    // A refusal says so; a lost answer says that the message may or may not be gone.
    const struct
    {
        const char* name;
        testsupport::FakeFault fault;
        QString said;
    } failures[] = {
        { "refused", {}, "The server refused to delete this message." },
        { "answer lost", testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer),
            "The server's answer did not arrive or could not be read, so this message may or may not have been "
            "deleted. The message browser's Refresh shows whether it is still there." },
    };
    // Each failure case sets a plain refusal as the answer plus its own transport fault, and the
    // fault is cleared after the case.
    server.handle(DELETE_MESSAGE, 1, Refused);
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        server.setFault(failure.fault);
        driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
        driver.expect(Answer(&refused, QMessageBox::Ok));
        editor.discard();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(refused, failure.said);
        EXPECT_TRUE(editor.getTextDocument()->isModified());
        server.setFault({});
    }

    // With the normal answers back and the bus cleared, the confirmed discard sends exactly one
    // delete naming the message, its user and its subject.
    messages.teach(server);
    bus.clear();
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    editor.discard();
    EXPECT_TRUE(driver.done());
    const auto deleted = sent<brv::data::DeleteMessageRequest>(DELETE_MESSAGE);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].message_id(), MEETING_MESSAGE);
    EXPECT_EQ(deleted[0].message_user_id(), ALICE);
    EXPECT_EQ(deleted[0].message_subject(), "Team meeting notes");
    // The mark is cleared only after the server deleted the message, and the store no longer has
    // it.
    EXPECT_FALSE(editor.getTextDocument()->isModified());
    EXPECT_FALSE(messages.message(MEETING_MESSAGE).has_value());
}

// After clearing the body, discard() sends the delete at once while a driver expecting no dialog
// is in scope.
TEST_F(MessageEditorViewTest, DiscardingAnEmptyBodyAsksNothing)
{
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    editor.getTextDocument()->clear();
    ModalDialogDriver driver;
    editor.discard();
    EXPECT_EQ(sent<brv::data::DeleteMessageRequest>(DELETE_MESSAGE).size(), 1u);
}

// Each case emits one of the editor's or the chain reader's signals with a size of 5 and expects
// one audit request of its number.
TEST_F(MessageEditorViewTest, EveryCopyCutPasteExportAndPrintIsReportedWithTheSizeAndTheMessageAsStored)
{
    MessageEditorView& editor = open(ownMessage(MEETING_MESSAGE));
    type("Unsaved");
    const struct
    {
        const char* name;
        std::function<void()> action;
        int major;
    } cases[] = {
        { "copy", [&editor] { emit editor.getEditor()->copyBytesToClipboard(5); }, -13 },
        { "cut", [&editor] { emit editor.getEditor()->cutBytesToClipboard(5); }, -13 },
        { "paste", [&editor] { emit editor.getEditor()->pasteBytesFromClipboard(5); }, -19 },
        { "text file", [&editor] { emit editor.getEditor()->exportBytesToTextFile(5); }, -17 },
        { "PDF file", [&editor] { emit editor.getEditor()->exportBytesToPdfFile(5); }, -16 },
        { "print", [&editor] { emit editor.getEditor()->printBytes(5); }, -21 },
        { "chain copy", [&editor] { emit editor.getMessageTextReader()->copyBytesToClipboard(5); }, -13 },
        { "chain print", [&editor] { emit editor.getMessageTextReader()->printBytes(5); }, -21 },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        bus.clear();
        // The bus is cleared per case, so exactly one report must come from this single emit.
        entry.action();
        // Every audit record has the size and the message at the same place.
        const auto reports = sent<brv::data::LogEventCopyMessageToClipboardRequest>(entry.major);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].size(), 5);
        EXPECT_EQ(reports[0].message().message_id(), MEETING_MESSAGE);
        // The report carries the message as stored, not the unsaved typed text.
        EXPECT_THAT(reports[0].message().message_body(), testing::Not(HasSubstr("Unsaved")));
    }
}

TEST_F(MessageEditorViewTest, TheChainReaderTakesTheActionsWhileItHasTheFocusAndTheBoxesAllowThem)
{
    // The chain reader starts with the chain text and, while the editor has the focus, the copy
    // check box is disabled.
    MessageEditorView& editor = open(ownMessage(THANKS_MESSAGE));
    EXPECT_THAT(editor.getMessageTextReader()->toPlainText().toStdString(), HasSubstr("Welcome to the team"));
    EXPECT_FALSE(editor.getCopyCheckBox()->isEnabled());

    // With the reader focused, editing and export actions are disabled and only Find stays on,
    // while the check boxes become usable.
    editor.focusInMessageReader();
    for (QAction* action : { editor.getSaveAction(), editor.getCutAction(), editor.getPasteAction(),
             editor.getReplaceAction(), editor.getCopyAction(), editor.getSelectAllAction(),
             editor.getExportToTextFileAction(), editor.getPrintAction() }) {
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_TRUE(editor.getFindAction()->isEnabled());
    EXPECT_TRUE(editor.getCopyCheckBox()->isEnabled());
    // Checking Print enables printing and preview but not copying, and the reader then shows no
    // text because the parent message lacks the print permission.
    editor.getPrintCheckBox()->setChecked(true);
    EXPECT_TRUE(editor.getPrintAction()->isEnabled());
    EXPECT_TRUE(editor.getPrintPreviewAction()->isEnabled());
    EXPECT_FALSE(editor.getCopyAction()->isEnabled());
    // The parent has no print permission: the chain shows nothing that may be printed.
    EXPECT_EQ(editor.getMessageTextReader()->toPlainText(), "");

    // Focusing the editor again restores the editing actions and disables the reader's copy check
    // box.
    editor.focusInTextEditor();
    for (QAction* action : { editor.getSaveAction(), editor.getCutAction(), editor.getPasteAction(),
             editor.getReplaceAction(), editor.getCopyAction(), editor.getSelectAllAction() }) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_FALSE(editor.getCopyCheckBox()->isEnabled());
}

} // namespace
