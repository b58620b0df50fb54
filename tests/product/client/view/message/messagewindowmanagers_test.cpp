/*
 * Tests that open requests for a message editor or reader, emitted on the running client's bus by
 * a bare window, end in one window per message of the right kind, and that saving, deleting and
 * replying from those windows close them as expected. Each test builds a whole
 * ApplicationComponent over the message window fixture, whose fake server answers the server
 * requests, and connects a plain AbstractViewWindow as the sender. Windows are found among Qt's
 * top-level widgets, so set-up and teardown delete editors, readers and consoles explicitly and in
 * a fixed order.
 */
#include "product/client/view/message/messageeditormanager.h"
#include "product/client/view/message/messagereadermanager.h"

#include "library/gui/textdocument.h"
#include "product/client/component/buscodes.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "product/client/view/console/consoleview.h"
#include "product/client/view/message/messageeditorview.h"
#include "product/client/view/message/messagereaderview.h"
#include "schema/deletemessagerequest3.pb.h"
#include "schema/openmessagerequest3.pb.h"
#include "tests/product/client/view/message/messagewindowfixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::ModalDialogDriver;

// Major opcode of the delete request emitted on the bus; the test installs the fake server's
// handler for it under minor 1.
constexpr int DELETE_MESSAGE = 15;

// Finds windows by qobject_cast over every top-level widget, so it sees each window of the type
// whoever made it; an empty vector means none is open.
template <typename Window> std::vector<Window*> Windows()
{
    std::vector<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) {
            windows.push_back(window);
        }
    }
    return windows;
}

// Walks a copy taken by Windows, so deleting a window does not disturb the list being walked.
template <typename Window> void DeleteWindows()
{
    for (Window* window : Windows<Window>()) {
        delete window;
    }
}

// Wraps a message in the serialized OpenMessageRequest that the OPEN_MESSAGE_EDITOR and
// OPEN_MESSAGE_READER requests carry as payload.
std::string Open(const brv::data::Message& message)
{
    brv::data::OpenMessageRequest request;
    *request.mutable_message() = message;
    return request.SerializeAsString();
}

// The managers on the running client's bus, with the server component exchanging with the fake server.
class MessageWindowManagersTest : public testsupport::MessageWindowFixture
{
protected:
    void SetUp() override
    {
        MessageWindowFixture::SetUp();
        application = std::make_unique<ApplicationComponent>(nullptr);
        // The application opens a console when it is built; it is deleted so that the window
        // lookups see only what the tests open.
        DeleteWindows<ConsoleView>();
        // From here each deliverRequest the sender emits travels the application's bus to the
        // managers and on to the fake server.
        ASSERT_TRUE(application->connectAbstractViewWindow(&sender));
    }

    void TearDown() override
    {
        // Message windows are deleted before the application is reset, and the consoles after it.
        DeleteWindows<MessageEditorView>();
        DeleteWindows<MessageReaderView>();
        application.reset();
        DeleteWindows<ConsoleView>();
        MessageWindowFixture::TearDown();
    }

    std::unique_ptr<ApplicationComponent> application;
    AbstractViewWindow sender { nullptr };
};

TEST_F(MessageWindowManagersTest, EachMessageOpensInOneWindowOfItsKind)
{
    const std::string own = Open(ownMessage(MEETING_MESSAGE));
    const std::string received = Open(receivedCopy(WELCOME_MESSAGE));
    // Each kind is asked twice for the same message, handed the other kind's message, and the
    // reader also gets bytes that are no record; only one editor on the meeting message and one
    // reader on the welcome message may result.
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_EDITOR, 1, own);
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_EDITOR, 1, own);
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_EDITOR, 1, received);
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_READER, 1, received);
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_READER, 1, received);
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_READER, 1, own);
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_READER, 1, "not a record");

    const std::vector<MessageEditorView*> editors = Windows<MessageEditorView>();
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0]->getMessage().message_id(), MEETING_MESSAGE);
    EXPECT_TRUE(editors[0]->isVisible());
    const std::vector<MessageReaderView*> readers = Windows<MessageReaderView>();
    ASSERT_EQ(readers.size(), 1u);
    EXPECT_EQ(readers[0]->getMessage().message_id(), WELCOME_MESSAGE);
    // The managers' lookups by message id agree with the windows: the meeting message is known to
    // the editor manager only.
    EXPECT_TRUE(messageeditormanager::MessageEditorViewExists(MEETING_MESSAGE, 0));
    EXPECT_FALSE(messagereadermanager::MessageReaderViewExists(MEETING_MESSAGE, 0));
}

TEST_F(MessageWindowManagersTest, AnEditorsSaveThroughTheServerComponentClearsItsMark)
{
    // The server component stamps every message update on its way, so the reply echoes other bytes than sent.
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_EDITOR, 1, Open(ownMessage(MEETING_MESSAGE)));
    MessageEditorView* editor = Windows<MessageEditorView>().at(0);
    QTest::keyClicks(editor->getEditor(), "Saved");
    // The save travels through the bus and the fake server; the modified mark must clear and the
    // stored body hold the typed text, though the reply echoes different bytes.
    editor->getSendButton()->click();
    EXPECT_FALSE(editor->getTextDocument()->isModified());
    EXPECT_THAT(messages.message(MEETING_MESSAGE)->message_body(), testing::HasSubstr("Saved"));
    // The editor closes after the save only later, so the test polls rather than checking at once.
    EXPECT_TRUE(Eventually([] { return Windows<MessageEditorView>().empty(); }));
}

TEST_F(MessageWindowManagersTest, AnAcceptedDeleteClosesTheMessagesWindowsWithoutAskingAndARefusedOneClosesNone)
{
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_EDITOR, 1, Open(ownMessage(MEETING_MESSAGE)));
    MessageEditorView* editor = Windows<MessageEditorView>().at(0);
    QTest::keyClicks(editor->getEditor(), "Unsaved");

    // This first delete, emitted by the bare window, is refused, so the editor must stay open with
    // its unsaved text.
    server.handle(DELETE_MESSAGE, 1, Refused);
    brv::data::DeleteMessageRequest refused;
    refused.set_message_id(MEETING_MESSAGE);
    emit sender.deliverRequest(DELETE_MESSAGE, 1, refused.SerializeAsString());
    EXPECT_TRUE(Eventually([] { return true; }));
    EXPECT_EQ(Windows<MessageEditorView>().size(), 1u);
    // The demo messages' handlers are taught to the fake server again, so the delete below is
    // accepted.
    messages.teach(server);

    // Alice's own delete from the editor: the question, then the window goes without the save question.
    ModalDialogDriver driver;
    // Exactly one box is answered with Ok; done() proves no further question, such as whether to
    // save the typed text, appeared.
    driver.expect(ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    editor->getDiscardButton()->click();
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(Eventually([] { return Windows<MessageEditorView>().empty(); }));
}

TEST_F(MessageWindowManagersTest, AReplyFromTheReaderOpensTheEditorOnTheNewMessageAndClosesTheReader)
{
    emit sender.deliverRequest(common::opcode::OPEN_MESSAGE_READER, 1, Open(receivedCopy(WELCOME_MESSAGE)));
    MessageReaderView* reader = Windows<MessageReaderView>().at(0);
    // The reply goes through the managers: the reader closes and an editor opens on a new message
    // whose parent is the welcome message.
    reader->getReplyButton()->click();
    ASSERT_TRUE(Eventually([] { return Windows<MessageReaderView>().empty(); }));
    const std::vector<MessageEditorView*> editors = Windows<MessageEditorView>();
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0]->getSubjectLineEdit()->text(), "RE: Welcome aboard");
    // The original sender is shown by the demo directory's display name.
    EXPECT_EQ(editors[0]->getToLineEdit()->text(), "Marley, Bob");
    EXPECT_EQ(editors[0]->getMessage().message_parent_id(), WELCOME_MESSAGE);
}

} // namespace
