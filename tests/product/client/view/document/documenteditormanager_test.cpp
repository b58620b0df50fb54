#include "product/client/view/document/documenteditormanager.h"

#include "library/core/lib/registry.h"
#include "library/gui/abstractviewwindow.h"
#include "library/gui/textdocument.h"
#include "library/network/messagechannel.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "product/client/component/executiveconnector.h"
#include "product/client/dialog/urldockwidget.h"
#include "product/client/view/console/consoleview.h"
#include "product/client/view/document/documenteditorview.h"
#include "product/client/view/shared/applicationcomponent.h"
#include "schema/deletedocumentrequest3.pb.h"
#include "schema/logeventcopydocumenttoclipboardrequest3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/updatedocumentreply3.pb.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakedocumentcontents.h"
#include "tests/support/fakedocumentkeys.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/shortstalls.h"
#include "tests/support/temporarysettings.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextCursor>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

using testsupport::FakeFault;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;

// User id that the fixture puts in the registry, and the owner of every document MakeDocument
// builds.
constexpr int ALICE = 1;

// Tests count windows with this, so a window closed with deleteLater still counts until the
// deferred deletes are flushed; that is why the tests call sendPostedEvents(DeferredDelete) before
// counting after a close.
template <typename Window> std::vector<Window*> TopLevel()
{
    std::vector<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) {
            windows.push_back(window);
        }
    }
    return windows;
}

// The session-duration countdown as the status bar shows it.
QString CountdownText(const QMainWindow* window)
{
    // Concatenates the text of every QLabel under the status bar, so the comparison in the key
    // test fails if any other label there holds text.
    QString text;
    for (const QLabel* label : window->statusBar()->findChildren<QLabel*>()) {
        text += label->text();
    }
    return text;
}

// Permissions default to 0xFFF. Tests pass another value, such as 0x1, to tell a later descriptor
// from the one a window was opened with.
brv::data::Document MakeDocument(int id, const std::string& name, unsigned permissions = 0xFFF)
{
    brv::data::Document document;
    document.set_document_id(id);
    document.set_document_user_id(ALICE);
    document.set_document_name(name);
    document.set_document_body("<p>" + name + "</p>");
    document.mutable_document_security_descriptor()->set_permissions(permissions);
    return document;
}

std::string OpenReply(const std::vector<brv::data::Document>& documents, int sqlc = 0)
{
    brv::data::SelectDocumentReply reply;
    reply.mutable_sql_diag_rec()->set_sqlc(sqlc);
    for (const brv::data::Document& document : documents) {
        *reply.add_document() = document;
    }
    return reply.SerializeAsString();
}

std::string KeyReply(int keys, int sqlc = 0)
{
    brv::data::SelectDocumentKeyReply reply;
    reply.mutable_sql_diag_rec()->set_sqlc(sqlc);
    for (int i = 0; i < keys; ++i) {
        brv::data::DocumentKey& key = *reply.add_document_key();
        *key.mutable_document_key_document() = MakeDocument(40 + i, "Through a key", 0xFFF);
        key.mutable_document_key_security_descriptor()->set_permissions(0x101);
        key.mutable_document_key_security_descriptor()->set_session_duration(3600);
    }
    return reply.SerializeAsString();
}

// These texts are compared verbatim with the shown box text, so they depend on the client_en
// translation the fixture loads.
const QString NOT_OPENED = QStringLiteral("The document could not be opened: no answer came from the server, or its "
                                          "answer could not be read or did not hold the document asked for. Open it "
                                          "again to retry.");
const QString OPEN_REFUSED = QStringLiteral("The document could not be opened: the server refused to open it.");
const QString NO_LONGER_EXISTS
    = QStringLiteral("The document no longer exists: it was deleted, perhaps in another window or by another user.");
const QString KEY_NO_LONGER_EXISTS = QStringLiteral("The document could not be opened: the server holds no such key "
                                                    "any more. The key or its document may have been deleted.");
const QString SAVE_OF_WELCOME_UNCONFIRMED = QStringLiteral(
    "The save of the document \"Welcome\" could not be confirmed: the server's answer did not arrive or could not be "
    "read, so the document may or may not have been saved. Your text is kept in this window, still marked as changed. "
    "To check, look in View > Revision History for a revision made just now, or save again.");
const QString WELCOME_NO_LONGER_EXISTS = QStringLiteral(
    "The server refused to save the document \"Welcome\": the document no longer exists (it may have been deleted "
    "meanwhile). Your text is kept in this window, still marked as changed; copy it into another document to keep it.");

// A select of one document, as a window opens it.
std::string SelectRequest(int documentId)
{
    brv::data::SelectDocumentRequest select;
    select.set_document_id(documentId);
    return select.SerializeAsString();
}

// The demo server's documents on a fake server that the dispatcher talks to, and a window that asks for them once
// the test has wired it to the bus.
struct DemoDocuments
{
    // The stores are filled before contents teaches the server, and the cryptographer and
    // dispatcher are reset before any window sends a request, so the first request reaches this
    // server.
    DemoDocuments()
    {
        directory.addDemo();
        keys.addDemo();
        contents.addDemo();
        contents.teach(server);
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
    }

    testsupport::FakeDirectory directory;
    testsupport::FakeDocumentKeys keys;
    // The lambdas capture this and read directory and keys on each request. This relies on those
    // two members being declared, and so built, before contents, and on DemoDocuments never being
    // copied or moved.
    testsupport::FakeDocumentContents contents { [this](int id) { return directory.document(id); },
        [this](int user, int document) { return keys.documentKey(user, document); } };
    // Stopped before the stores it answers from go.
    FakeServer server;
    // Declared last, so it is destroyed first, while the server it sends to still runs.
    AbstractViewWindow sender { nullptr };
};

class DocumentEditorManagerTest : public testing::Test
{
protected:
    DocumentEditorManagerTest()
    {
        // Loaded before any window is built, so that the expected message texts match the English
        // strings.
        EXPECT_TRUE(translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&translator);
        // Only DocumentEditorView windows should be top level during a test, since the tests count
        // them.
        for (ConsoleView* console : TopLevel<ConsoleView>()) {
            delete console;
        }
        // May be null; each test that relies on it is guarded by the ASSERT in the first test, or
        // fails when it uses it.
        manager = application.findChild<DocumentEditorManager*>();
        brv::data::User user;
        user.set_user_id(ALICE);
        RegistrySingleton::instance()->setUser(user);
    }
    ~DocumentEditorManagerTest() override
    {
        // Restores the time-out in case a test left it shortened.
        MessageChannel::setStallTimeout(MessageChannel::STALL_TIMEOUT);
        QCoreApplication::removeTranslator(&translator);
        // Editors are opened without a parent, as the first test checks, so nothing else deletes
        // them. They are deleted here, in the body, before the application member is destroyed.
        for (DocumentEditorView* editor : TopLevel<DocumentEditorView>()) {
            delete editor;
        }
        RegistrySingleton::instance()->clear();
    }

    QTranslator translator;
    testsupport::TemporarySettings settings;
    ApplicationComponent application { nullptr };
    DocumentEditorManager* manager = nullptr;
    // A default select with document id 0; the key rows pass it only as an unmatched request.
    const std::string openRequest = brv::data::SelectDocumentRequest().SerializeAsString();
};

TEST_F(DocumentEditorManagerTest, OpensOneEditorPerDocumentAndRaisesAnOpenOne)
{
    ASSERT_NE(manager, nullptr);
    // Two different ids give two windows.
    manager->receiveReply(41, -35, SelectRequest(12), 0, 0, OpenReply({ MakeDocument(12, "Plan") }));
    manager->receiveReply(41, -35, SelectRequest(13), 0, 0, OpenReply({ MakeDocument(13, "Risk") }));
    ASSERT_EQ(TopLevel<DocumentEditorView>().size(), 2u);
    DocumentEditorView* plan = nullptr;
    for (DocumentEditorView* editor : TopLevel<DocumentEditorView>()) {
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->parent(), nullptr);
        if (editor->getDocument().document_id() == 12) {
            plan = editor;
        }
    }
    ASSERT_NE(plan, nullptr);

    // Opened again, also through a key: raised, and it keeps the descriptor it was opened with.
    manager->receiveReply(41, -35, SelectRequest(12), 0, 0, OpenReply({ MakeDocument(12, "Plan", 0x1) }));
    brv::data::SelectDocumentKeyReply key;
    *key.add_document_key()->mutable_document_key_document() = MakeDocument(12, "Plan");
    key.mutable_document_key(0)->mutable_document_key_security_descriptor()->set_permissions(0x1);
    // Pair 40, -35 carries a key reply; this key wraps the already open document 12.
    manager->receiveReply(
        40, -35, brv::data::SelectDocumentKeyRequest().SerializeAsString(), 0, 0, key.SerializeAsString());
    EXPECT_EQ(TopLevel<DocumentEditorView>().size(), 2u);
    EXPECT_EQ(plan->getDocument().document_security_descriptor().permissions(), 0xFFFu);
}

// Whoever asked to open the document, a reply that opens nothing says why: the document is gone, the server
// refused, or no usable answer came. The browser asked for one document: only that one opens, never a window for
// every record of the reply.
TEST_F(DocumentEditorManagerTest, OpensOnlyTheOneDocumentAskedForAndSaysWhyNothingOpened)
{
    const std::string plan = SelectRequest(12);
    std::vector<brv::data::Document> many;
    for (int id = 10; id < 15; ++id) {
        many.push_back(MakeDocument(id, "Record"));
    }
    const struct
    {
        const char* name;
        common::Opcode major;
        common::Opcode minor;
        std::string request;
        common::Ercode majorErcode;
        common::Ercode minorErcode;
        std::string reply;
        const QString* told; // null: nothing is said
    } rows[] = {
        { "several records, the one asked for among them", 41, -35, plan, 0, 0, OpenReply(many), &NOT_OPENED },
        { "two copies of the one asked for", 41, -35, plan, 0, 0,
            OpenReply({ MakeDocument(12, "Plan"), MakeDocument(12, "Plan") }), &NOT_OPENED },
        { "a document of another id", 41, -35, plan, 0, 0, OpenReply({ MakeDocument(13, "Risk") }), &NOT_OPENED },
        { "a request that names no document", 41, -35, openRequest, 0, 0, OpenReply({ MakeDocument(0, "Plan") }),
            &NOT_OPENED },
        { "unreadable reply", 41, -35, plan, 0, 0, std::string("\xff\xff\xff", 3), &NOT_OPENED },
        { "failed exchange", 41, -35, plan, -1, 1, std::string(), &NOT_OPENED },
        { "no document: it was deleted", 41, -35, plan, 0, 0, OpenReply({}), &NO_LONGER_EXISTS },
        { "sqlc not 0", 41, -35, plan, 0, 0, OpenReply({ MakeDocument(12, "Plan") }, 7), &OPEN_REFUSED },
        // A select that failed lists nothing: the refusal is told, not a document that is gone.
        { "sqlc not 0 and no document", 41, -35, plan, 0, 0, OpenReply({}, 7), &OPEN_REFUSED },
        { "an error pair of the server's own", 41, -35, plan, 3, 0, std::string(), &OPEN_REFUSED },
        { "another minor", 41, -38, plan, 0, 0, OpenReply({ MakeDocument(12, "Plan") }), nullptr },
        { "no key", 40, -35, openRequest, 0, 0, KeyReply(0), &KEY_NO_LONGER_EXISTS },
        { "two keys", 40, -35, openRequest, 0, 0, KeyReply(2), &NOT_OPENED },
        { "unreadable keys", 40, -35, openRequest, 0, 0, std::string("\xff\xff\xff", 3), &NOT_OPENED },
        { "one key, sqlc not 0", 40, -35, openRequest, 0, 0, KeyReply(1, 7), &OPEN_REFUSED },
        { "no key, sqlc not 0", 40, -35, openRequest, 0, 0, KeyReply(0, 7), &OPEN_REFUSED },
        { "key refused by the server", 40, -35, openRequest, 3, 0, std::string(), &OPEN_REFUSED },
        { "key exchange failed", 40, -35, openRequest, -1, 1, std::string(), &NOT_OPENED },
        { "a keyring's keys", 40, -34, openRequest, -1, 1, std::string(), nullptr },
    };
    // Each row feeds one reply to the fixture's manager. A box is expected only when told is set,
    // and handledCount then proves one box or none. No row ever opens a window: not the list of
    // five records, not two copies of id 12, not a sqlc of 7 even with the right document, and not
    // the other minors -38 and -34.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh driver and record per row, so an expectation left unmet cannot pass into the next
        // row.
        testsupport::ModalDialogDriver driver;
        testsupport::ModalDialogDriver::ShownMessageBox shown;
        if (row.told) {
            driver.expect(testsupport::ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
        }
        manager->receiveReply(row.major, row.minor, row.request, row.majorErcode, row.minorErcode, row.reply);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.handledCount(), row.told ? 1 : 0);
        EXPECT_TRUE(TopLevel<DocumentEditorView>().empty());
        if (row.told) {
            EXPECT_EQ(shown.text, *row.told);
        }
    }
}

TEST_F(DocumentEditorManagerTest, OpensADocumentUnderItsKeysDescriptor)
{
    // One key whose document is 40: the editor takes the key's permissions 0x101, not the
    // document's own 0xFFF.
    manager->receiveReply(40, -35, openRequest, 0, 0, KeyReply(1));
    ASSERT_EQ(TopLevel<DocumentEditorView>().size(), 1u);
    DocumentEditorView* editor = TopLevel<DocumentEditorView>()[0];
    EXPECT_EQ(editor->getDocument().document_id(), 40);
    EXPECT_EQ(editor->getDocument().document_security_descriptor().permissions(), 0x101u);
    EXPECT_TRUE(editor->getEditor()->isReadOnly());
    // 3600 seconds from KeyReply, shown as hours and minutes.
    EXPECT_EQ(CountdownText(editor), QStringLiteral("Session Duration [01:00]"));
}

TEST_F(DocumentEditorManagerTest, ASuccessfulDeleteClosesTheDocumentsEditors)
{
    manager->receiveReply(41, -35, SelectRequest(12), 0, 0, OpenReply({ MakeDocument(12, "Plan") }));
    manager->receiveReply(41, -35, SelectRequest(13), 0, 0, OpenReply({ MakeDocument(13, "Risk") }));
    brv::data::DeleteDocumentRequest deleted;
    deleted.set_document_id(12);
    deleted.set_document_name("Plan");
    // The first delete reply carries the error pair -1, 1 and closes nothing.
    manager->receiveReply(7, 1, deleted.SerializeAsString(), -1, 1, std::string());
    EXPECT_EQ(TopLevel<DocumentEditorView>().size(), 2u);
    // With 0, 0 the delete succeeds and closes the editor of document 12 only. The flush is needed
    // because the close defers the deletion.
    manager->receiveReply(7, 1, deleted.SerializeAsString(), 0, 0, std::string());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<DocumentEditorView*> left = TopLevel<DocumentEditorView>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->getDocument().document_id(), 13);
}

TEST_F(DocumentEditorManagerTest, TurnsAnyOptionsChangedRequestIntoTheOptionsEvent)
{
    QSignalSpy events(manager, &DocumentEditorManager::deliverEvent);
    // Minors 5 and 1 of -57 both give one event; -58 gives none, so two events in all, each
    // carrying -47 and 1.
    manager->receiveRequest(-57, 5, std::string());
    manager->receiveRequest(-57, 1, std::string());
    manager->receiveRequest(-58, 1, std::string());
    ASSERT_EQ(events.size(), 2);
    for (const QList<QVariant>& event : events) {
        EXPECT_EQ(event.at(0).value<common::Evcode>(), -47);
        EXPECT_EQ(event.at(1).value<common::Evcode>(), 1);
    }
}

// The whole road: a window's open request reaches the fake server through the bus, the reply opens the editor,
// and the editor's audit report comes back up as an audit event.
TEST_F(DocumentEditorManagerTest, AnOpenRequestOnTheBusOpensTheEditorAndItsCopyIsAudited)
{
    // A server of this test alone. The cryptographer is cleared and the dispatcher pointed at its
    // port before the window is connected.
    FakeServer server;
    CryptographerSingleton::instance()->clear();
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(server.port());
    // The handler echoes the id that was asked for, so the reply names the requested document 1000
    // and passes the manager's id check.
    server.handle(41, -35, [](const FakeRequest& request) {
        brv::data::SelectDocumentRequest select;
        select.ParseFromString(request.payload);
        return FakeReply { 0, 0, OpenReply({ MakeDocument(select.document_id(), "Welcome") }) };
    });
    AbstractViewWindow sender(nullptr);
    ASSERT_TRUE(application.connectAbstractViewWindow(&sender));
    auto* executive = application.findChild<ExecutiveConnector*>();
    ASSERT_NE(executive, nullptr);
    QSignalSpy events(executive, &ExecutiveConnector::deliverEvent);

    brv::data::SelectDocumentRequest select;
    select.set_document_id(1000);
    emit sender.deliverRequest(41, -35, select.SerializeAsString());
    ASSERT_EQ(TopLevel<DocumentEditorView>().size(), 1u);
    DocumentEditorView* editor = TopLevel<DocumentEditorView>()[0];
    // The title is the document name followed by the server name in brackets.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Welcome [127.0.0.1]"));

    // Cleared so that only events raised by the copy are looked at; -32 is the event code the test
    // waits for.
    events.clear();
    editor->getEditor()->selectAll();
    editor->copyDocumentToClipboard();
    bool audited = false;
    for (const QList<QVariant>& event : events) {
        audited = audited || event.at(0).value<common::Evcode>() == -32;
    }
    EXPECT_TRUE(audited);
}

// The demo server's documents: what alice saves in Welcome is there when she opens it again, each save is one more
// revision, the links are the https ones, and bob opens a quarterly report through his key, read-only.
TEST_F(DocumentEditorManagerTest, TheDemoDocumentsKeepWhatIsSavedAsRevisions)
{
    // The pinned zone and clock make the new revision's label read exactly 2025-05-06 07:08:09.
    testsupport::PinnedTimeZone zone("UTC");
    testsupport::PinnedClock clock("2025-05-06 07:08:09");
    DemoDocuments demo;
    ASSERT_TRUE(application.connectAbstractViewWindow(&demo.sender));
    AbstractViewWindow& sender = demo.sender;
    brv::data::SelectDocumentRequest welcome;
    welcome.set_document_id(1000);

    emit sender.deliverRequest(41, -35, welcome.SerializeAsString());
    ASSERT_EQ(TopLevel<DocumentEditorView>().size(), 1u);
    DocumentEditorView* editor = TopLevel<DocumentEditorView>()[0];
    EXPECT_THAT(editor->getEditor()->toPlainText().toStdString(), testing::HasSubstr("Welcome to the Brolvane demo."));
    QTextCursor cursor(editor->getLiveText());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" Saved by the test."));
    // The modified flag clears only once the save is confirmed, as the failing-save test shows by
    // contrast.
    editor->getSaveAction()->trigger();
    EXPECT_FALSE(editor->getLiveText()->isModified());

    // Showing the dock loads the revisions, newest first: item 0 is the save just made and item 3
    // the oldest, dated 2024-01-02.
    editor->getRevisionDockWidget()->toggleViewAction()->trigger();
    QListWidget* revisions = editor->getRevisionListWidget();
    ASSERT_EQ(revisions->count(), 4);
    EXPECT_EQ(revisions->item(0)->text().toStdString(), "Welcome revised 2025-05-06 07:08:09");
    EXPECT_EQ(revisions->item(3)->text().toStdString(), "Welcome revised 2024-01-02 09:00:00");
    // Clicking a revision loads its text into the editor.
    emit revisions->itemClicked(revisions->item(2));
    EXPECT_EQ(editor->getEditor()->toPlainText().toStdString(), "Welcome to the Brolvane demo.\nA second draft.");
    editor->getRevisionDockWidget()->toggleViewAction()->trigger();

    editor->getUrlDockWidget()->toggleViewAction()->trigger();
    QListWidget* links = editor->getUrlDockWidget()->findChild<QListWidget*>();
    ASSERT_NE(links, nullptr);
    ASSERT_EQ(links->count(), 2);
    // The server finds the link by the client's hash of its address: hidden and shown again, it stays away.
    testsupport::ModalDialogDriver driver;
    driver.expect(testsupport::ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Ok));
    // The removal is confirmed with Ok. Hiding and showing the dock again lists the links anew,
    // and the count of 1 shows the server dropped that link.
    emit editor->getUrlDockWidget()->removeUrl(links->item(0));
    EXPECT_TRUE(driver.done());
    editor->getUrlDockWidget()->toggleViewAction()->trigger();
    editor->getUrlDockWidget()->toggleViewAction()->trigger();
    EXPECT_EQ(links->count(), 1);

    // The closed window is deleted, so the next open builds a new window from the text the server
    // stored.
    ASSERT_TRUE(editor->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(TopLevel<DocumentEditorView>().empty());
    emit sender.deliverRequest(41, -35, welcome.SerializeAsString());
    ASSERT_EQ(TopLevel<DocumentEditorView>().size(), 1u);
    EXPECT_THAT(TopLevel<DocumentEditorView>()[0]->getEditor()->toPlainText().toStdString(),
        testing::HasSubstr("Saved by the test."));
    delete TopLevel<DocumentEditorView>()[0];

    brv::data::User bob;
    bob.set_user_id(2);
    // The registry user becomes 2 before the key select, so the request and the key belong to the
    // same user.
    RegistrySingleton::instance()->setUser(bob);
    brv::data::SelectDocumentKeyRequest report;
    report.set_document_key_document_id(1200);
    report.set_document_key_user_id(2);
    emit sender.deliverRequest(40, -35, report.SerializeAsString());
    ASSERT_EQ(TopLevel<DocumentEditorView>().size(), 1u);
    editor = TopLevel<DocumentEditorView>()[0];
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Quarterly Report Q1 [127.0.0.1]"));
    EXPECT_TRUE(editor->getEditor()->isReadOnly());
    // A document opened through its key offers no revision history.
    EXPECT_FALSE(editor->getRevisionDockWidget()->toggleViewAction()->isEnabled());
}

// Every way an exchange can fail on the wire ends in a box: an open says the document could not be opened, a save
// (from the Save command or the close question) that it was not saved, and the typed text stays.
TEST_F(DocumentEditorManagerTest, AnOpenOrASaveWhoseExchangeFailsSaysSoAndKeepsTheText)
{
    FakeServer server;
    CryptographerSingleton::instance()->clear();
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(server.port());
    // Every open is answered with document 1000, and every save, on minors 0 and -1, with return
    // code 1. Faults set below override these answers.
    server.handle(41, -35, [](const FakeRequest&) {
        return FakeReply { 0, 0, OpenReply({ MakeDocument(1000, "Welcome") }) };
    });
    brv::data::UpdateDocumentReply changed;
    changed.set_return_code(1);
    for (const int minor : { 0, -1 }) {
        server.handle(57, minor, [&changed](const FakeRequest&) {
            return FakeReply { 0, 0, changed.SerializeAsString() };
        });
    }
    AbstractViewWindow sender(nullptr);
    ASSERT_TRUE(application.connectAbstractViewWindow(&sender));
    // A stall ends at the channel's stall time-out, shortened here.
    const testsupport::ShortStalls shortStalls;

    const struct
    {
        const char* name;
        FakeFault fault;
    } rows[] = {
        { "refused at once", FakeFault::of(FakeFault::Kind::CloseOnAccept) },
        { "closed before the answer", FakeFault::of(FakeFault::Kind::CloseBeforeAnswer) },
        { "stalled", FakeFault::of(FakeFault::Kind::StallBeforeAnswer) },
        { "garbled", FakeFault::of(FakeFault::Kind::WrongTag) },
        { "cut inside the header", FakeFault::closeInsideHeader(10) },
    };
    // For each fault: the open fails with NOT_OPENED; an open without the fault succeeds; text is
    // typed; under the fault again, the Save command and the close question both fail and keep the
    // text; finally the save succeeds and the window closes.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::ModalDialogDriver driver;
        testsupport::ModalDialogDriver::ShownMessageBox notOpened;
        driver.expect(testsupport::ModalDialogDriver::ReadMessageBox(&notOpened, QMessageBox::Ok));
        // The fault is set before each exchange it must affect and cleared before each exchange
        // that must succeed.
        server.setFault(row.fault);
        emit sender.deliverRequest(41, -35, SelectRequest(1000));
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(notOpened.text, NOT_OPENED);
        EXPECT_TRUE(TopLevel<DocumentEditorView>().empty());

        server.setFault(FakeFault());
        emit sender.deliverRequest(41, -35, SelectRequest(1000));
        ASSERT_EQ(TopLevel<DocumentEditorView>().size(), 1u);
        // QPointer turns null if the window is deleted, so the test can tell that the failed close
        // kept it.
        QPointer<DocumentEditorView> editor = TopLevel<DocumentEditorView>()[0];
        QTextCursor cursor(editor->getLiveText());
        cursor.insertText(QStringLiteral("Typed before the failure. "));

        server.setFault(row.fault);
        testsupport::ModalDialogDriver::ShownMessageBox saved;
        testsupport::ModalDialogDriver::ShownMessageBox closing;
        // Three boxes in order: the result of the Save command, the close question answered with
        // Save, and the result of that second save.
        driver.expect(testsupport::ModalDialogDriver::ReadMessageBox(&saved, QMessageBox::Ok));
        driver.expect(testsupport::ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Save));
        driver.expect(testsupport::ModalDialogDriver::ReadMessageBox(&closing, QMessageBox::Ok));
        editor->getSaveAction()->trigger();
        // The close returns false because its save could not be confirmed.
        EXPECT_FALSE(editor->close());
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(saved.text, SAVE_OF_WELCOME_UNCONFIRMED);
        EXPECT_EQ(closing.text, SAVE_OF_WELCOME_UNCONFIRMED);
        ASSERT_FALSE(editor.isNull());
        EXPECT_TRUE(editor->getLiveText()->isModified());
        EXPECT_THAT(editor->getEditor()->toPlainText().toStdString(), testing::HasSubstr("Typed before the failure."));

        // With the server back, the same text is saved and the window closes.
        server.setFault(FakeFault());
        editor->getSaveAction()->trigger();
        EXPECT_FALSE(editor->getLiveText()->isModified());
        EXPECT_TRUE(editor->close());
        // Flushed so that the next row starts with no editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(TopLevel<DocumentEditorView>().empty());
    }
}

// The demo server answers the open of a document deleted meanwhile (a stale row in another browser) with no
// document, as the server's select finds none: the user learns that it no longer exists, not that the server could
// not be reached.
TEST_F(DocumentEditorManagerTest, OpeningADocumentDeletedMeanwhileSaysItNoLongerExists)
{
    DemoDocuments demo;
    // The server must handle the delete, so that document 1000 is gone before the open is asked
    // for.
    demo.directory.teachChanges(demo.server);
    ASSERT_TRUE(application.connectAbstractViewWindow(&demo.sender));
    brv::data::DeleteDocumentRequest deleted;
    deleted.set_document_id(1000);
    deleted.set_document_name("Welcome");
    // The delete goes over the bus first, so the later select of 1000 finds no document.
    emit demo.sender.deliverRequest(7, 1, deleted.SerializeAsString());

    testsupport::ModalDialogDriver driver;
    testsupport::ModalDialogDriver::ShownMessageBox shown;
    driver.expect(testsupport::ModalDialogDriver::ReadMessageBox(&shown, QMessageBox::Ok));
    emit demo.sender.deliverRequest(41, -35, SelectRequest(1000));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown.text, NO_LONGER_EXISTS);
    EXPECT_TRUE(TopLevel<DocumentEditorView>().empty());
    // Another document still opens.
    emit demo.sender.deliverRequest(41, -35, SelectRequest(1001));
    EXPECT_EQ(TopLevel<DocumentEditorView>().size(), 1u);
}

// The demo server refuses a save of a document deleted meanwhile, as the server does: the editor keeps the text and
// says that the document no longer exists, so that the refusal can be seen in the running client.
TEST_F(DocumentEditorManagerTest, TheDemoServerRefusesASaveOfADeletedDocument)
{
    DemoDocuments demo;
    demo.directory.teachChanges(demo.server);
    ASSERT_TRUE(application.connectAbstractViewWindow(&demo.sender));
    // The editor is opened and the text typed before the delete, so the close that the delete
    // triggers has unsaved text to ask about.
    emit demo.sender.deliverRequest(41, -35, SelectRequest(1000));
    ASSERT_EQ(TopLevel<DocumentEditorView>().size(), 1u);
    QPointer<DocumentEditorView> editor = TopLevel<DocumentEditorView>()[0];
    QTextCursor cursor(editor->getLiveText());
    cursor.insertText(QStringLiteral("Kept after the delete. "));

    // The delete closes the editor, which asks first; its save is refused and the window stays.
    brv::data::DeleteDocumentRequest deleted;
    deleted.set_document_id(1000);
    deleted.set_document_name("Welcome");
    testsupport::ModalDialogDriver driver;
    testsupport::ModalDialogDriver::ShownMessageBox refused;
    // The close question is answered with Save; that save is refused, which raises the second box.
    driver.expect(testsupport::ModalDialogDriver::ClickMessageBoxButton(QMessageBox::Save));
    driver.expect(testsupport::ModalDialogDriver::ReadMessageBox(&refused, QMessageBox::Ok));
    emit demo.sender.deliverRequest(7, 1, deleted.SerializeAsString());
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(refused.text, WELCOME_NO_LONGER_EXISTS);
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->getLiveText()->isModified());
    EXPECT_THAT(editor->getEditor()->toPlainText().toStdString(), testing::HasSubstr("Kept after the delete."));
    // Marked unmodified before the fixture's teardown deletes this window.
    editor->getLiveText()->setModified(false);
}

} // namespace
