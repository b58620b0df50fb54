/*
 * Exercises DocumentEditorView through gtest fixtures. Each test opens a window on a Document
 * built by MakeDocument and wires it to a BusRecorder, which records outgoing requests and returns
 * canned answers; every modal box is answered by a ModalDialogDriver handler that can also capture
 * the box's texts. Revision lists and bodies and the web-link list come from a FakeServer whose
 * port the fixture gives to MessageDispatcher, while saves, usage logs and link changes go through
 * the bus. The fixture installs a translator and makes OWNER the session user before each test,
 * and removes the translator, deletes the window and clears the registry after it.
 * DocumentWebLinkTest extends the fixture by serving a fixed web-link list and showing the link
 * dock before each of its tests.
 */
#include "product/client/view/document/documenteditorview.h"

#include "library/core/lib/registry.h"
#include "library/core/lib/settings.h"
#include "library/gui/textdocument.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "product/client/dialog/documenteditoroptionsdialog.h"
#include "product/client/dialog/urldockwidget.h"
#include "product/client/dialog/urllistwidget.h"
#include "schema/deletedocumentwebpagerequest3.pb.h"
#include "schema/insertdocumentwebpagerequest3.pb.h"
#include "schema/logeventcopydocumenttoclipboardrequest3.pb.h"
#include "schema/selectdocumentreply3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectdocumentwebpagereply3.pb.h"
#include "schema/selectdocumentwebpagerequest3.pb.h"
#include "schema/sqlstate.h"
#include "schema/updatedocumentreply3.pb.h"
#include "schema/updatedocumentrequest3.pb.h"
#include "schema/updatedocumentwebpagerequest3.pb.h"
#include "tests/support/busrecorder.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"
#include "tests/support/temporarysettings.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextOption>
#include <QToolBar>
#include <QTranslator>

#include <gmock/gmock.h>

#include <boost/date_time/posix_time/posix_time.hpp>

namespace {

using testsupport::BusRecorder;
using testsupport::FakeReply;
using testsupport::FakeRequest;
using testsupport::FakeServer;
using testsupport::ModalDialogDriver;

// The fixture makes this id the session user, and MakeDocument gives documents this owner by
// default; rows that pass OTHER_USER instead check what changes for a window whose document the
// session user does not own.
constexpr int OWNER = 7;
constexpr int OTHER_USER = 8;
constexpr int DOCUMENT_ID = 12;
constexpr const char* SERVER = "127.0.0.1";

// Permission words of a descriptor.
constexpr unsigned VIEW = 1u << 0;
// Only the bits the tests use are named; the gaps between bit 1 and bit 7 are covered only through
// ALL.
constexpr unsigned UPDATE = 1u << 1;
constexpr unsigned PASTE = 1u << 7;
constexpr unsigned COPY = 1u << 8;
constexpr unsigned EXPORT_TEXT = 1u << 9;
constexpr unsigned EXPORT_PDF = 1u << 10;
constexpr unsigned PRINT = 1u << 11;
// 0xFFF sets bits 0 to 11, so ALL holds every named flag above, PRINT at bit 11 included.
constexpr unsigned ALL = 0xFFF;

// The session-duration countdown as the status bar shows it.
QString CountdownText(const QMainWindow* window)
{
    QString text;
    // Joins the texts of every label in the status bar in findChildren order, so a test compares
    // them as one string; an empty result means no label shows any text.
    for (const QLabel* label : window->statusBar()->findChildren<QLabel*>()) {
        text += label->text();
    }
    return text;
}

// Fixes the id, folder, name "Budget", creation date and a one-paragraph HTML body whose plain
// text is "First line"; only the permission word, the owner and the session duration vary. The
// duration is read in seconds and shown as hours and minutes: 120 shows as [00:02] and 7200 as
// [02:00].
brv::data::Document MakeDocument(unsigned permissions, int ownerId = OWNER, int sessionDuration = 0)
{
    brv::data::Document document;
    document.set_document_id(DOCUMENT_ID);
    document.set_document_user_id(ownerId);
    document.set_document_folder_id(100);
    document.set_document_name("Budget");
    document.set_document_creation_date("2024-01-02 03:04:05");
    document.set_document_body("<html><body><p>First line</p></body></html>");
    brv::data::SecurityDescriptor& descriptor = *document.mutable_document_security_descriptor();
    descriptor.set_permissions(permissions);
    descriptor.set_session_duration(sessionDuration);
    return document;
}

// An update reply with the server's return code (not 0 when it changed the document) and its SQL state.
std::string UpdateReply(int returnCode, std::string_view sqlstate = brv::data::SQLSTATE_SUCCESS)
{
    brv::data::UpdateDocumentReply reply;
    reply.set_return_code(returnCode);
    // The diagnostic record is set only for a non-success state, so a success reply carries just
    // the return code; with return code 0 that reply serializes to an empty string, which the
    // "refused: empty reply" row relies on.
    if (sqlstate != brv::data::SQLSTATE_SUCCESS) {
        reply.mutable_sql_diag_rec()->set_sqlc(brv::data::PackSqlState(sqlstate));
        reply.mutable_sql_diag_rec()->set_sqls(std::string(sqlstate));
    }
    return reply.SerializeAsString();
}

// No error pair and a return code of 1, the one answer the editor counts as a saved document.
const BusRecorder::Answer SAVED { 0, 0, UpdateReply(1) };
// An error pair of (-1, 1) with no payload; the editor reports it as a save whose answer was lost,
// through SaveUnconfirmed, not as a refusal.
const BusRecorder::Answer EXCHANGE_FAILED { -1, 1, {} };

// What the editor says of a save whose answer was lost: it may or may not have been made.
QString SaveUnconfirmed(const QString& name)
{
    // Tests compare this text with the editor's box by EXPECT_EQ, so it must match the editor's
    // wording character for character, quotes around the name included.
    return QStringLiteral("The save of the document \"%1\" could not be confirmed: the server's answer did not arrive "
                          "or could not be read, so the document may or may not have been saved. Your text is kept in "
                          "this window, still marked as changed. To check, look in View > Revision History for a "
                          "revision made just now, or save again.")
        .arg(name);
}

// What the editor says of a save that the server refused because the document is gone.
QString NoLongerExists(const QString& name)
{
    return QStringLiteral("The server refused to save the document \"%1\": the document no longer exists (it may have "
                          "been deleted meanwhile). Your text is kept in this window, still marked as changed; copy it "
                          "into another document to keep it.")
        .arg(name);
}

// One revision of "Budget", made at 2025-02-01 08:00:00, with this body.
void ServeOneRevision(FakeServer& server, const std::string& body)
{
    // Answers the listing request (41, -52) with one revision that has only a name and a start
    // time, and every body request (41, -4) with the given body whatever period it asks for, so
    // clicking the list's single item shows that body.
    server.handle(41, -52, [](const FakeRequest&) {
        brv::data::SelectDocumentReply reply;
        brv::data::Document& revision = *reply.add_document();
        revision.set_document_name("Budget");
        revision.mutable_sys_period()->set_from("2025-02-01 08:00:00");
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    // The body is captured by value because the handler stays registered after the caller's
    // argument is gone.
    server.handle(41, -4, [body](const FakeRequest&) {
        brv::data::SelectDocumentReply reply;
        reply.add_document()->set_document_body(body);
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
}

// An action of the window by its translation key, shared or the editor window's own.
QAction* Action(const QWidget* window, const QString& key)
{
    // Looks the key up in both translation contexts, because an action may be one of the shared
    // "Linguist" ones or one the editor window makes itself; the first child action whose text
    // matches either is returned. A missing action records a failure and yields null, which the
    // descriptor table counts as disabled.
    const QByteArray source = key.toLatin1();
    const QString texts[] = { QCoreApplication::translate("Linguist", source.constData()),
        QCoreApplication::translate("AbstractTextEditorView", source.constData()) };
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == texts[0] || action->text() == texts[1]) {
            return action;
        }
    }
    ADD_FAILURE() << "no action " << key.toStdString();
    return nullptr;
}

// Finds the message box that the driver is answering and records its texts and buttons.
struct SeenBox
{
    QString text;
    QString informativeText;
    QMessageBox::StandardButtons buttons;
    // These defaults stay when the handler never runs, so a test that checks them sees NoButton
    // and AutoText rather than stale values.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::TextFormat format = Qt::AutoText;
};

// Returns a driver handler that fails the test unless the modal widget is a QMessageBox, copies
// its texts, buttons, default button and text format into seen when one is given, and only then
// presses the wanted button, since the box closes on that click.
ModalDialogDriver::Handler Click(QMessageBox::StandardButton button, SeenBox* seen = nullptr)
{
    return [button, seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        if (seen != nullptr) {
            seen->text = box->text();
            seen->informativeText = box->informativeText();
            seen->buttons = box->standardButtons();
            seen->defaultButton = box->standardButton(box->defaultButton());
            seen->format = box->textFormat();
        }
        ModalDialogDriver::ClickMessageBoxButton(button)(widget);
    };
}

class DocumentEditorViewTest : public testing::Test
{
protected:
    // Loads the English translation before any window exists so that Action can match translated
    // texts, clears the cryptographer, points MessageDispatcher at the local FakeServer's port and
    // makes OWNER the session user.
    DocumentEditorViewTest()
    {
        EXPECT_TRUE(translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&translator);
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName(SERVER);
        MessageDispatcher::setServerPort(server.port());
        brv::data::User user;
        user.set_user_id(OWNER);
        RegistrySingleton::instance()->setUser(user);
    }
    ~DocumentEditorViewTest() override
    {
        // Deleting through the QPointer is harmless when a test already deleted the window or Qt
        // destroyed it, because the pointer is then null.
        QCoreApplication::removeTranslator(&translator);
        delete window;
        RegistrySingleton::instance()->clear();
    }

    DocumentEditorView* open(const brv::data::Document& document)
    {
        // The previous window is not deleted here, so tests that open several windows delete each
        // one before the next open.
        window = new DocumentEditorView(document, nullptr);
        // Wiring before show() lets the recorder see every request the window sends from its first
        // appearance on.
        bus.wire(window.data());
        window->show();
        return window;
    }

    void type(const QString& text)
    {
        // Appends at the end of the live document rather than whatever the editor currently shows,
        // which marks it modified the way a user's typing does; the title then gains its asterisk.
        QTextCursor cursor(window->getLiveText());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }

    std::vector<BusRecorder::Request> requests(common::Opcode major) const
    {
        // Filters the recorded requests by major opcode, keeping their order; each call builds a
        // new vector, so tests call it again after more traffic rather than keeping one.
        std::vector<BusRecorder::Request> found;
        for (const BusRecorder::Request& request : bus.requests()) {
            if (request.majorOpcode == major) {
                found.push_back(request);
            }
        }
        return found;
    }

    QTranslator translator;
    testsupport::TemporarySettings settings;
    FakeServer server;
    BusRecorder bus;
    // A QPointer so that the destructor, isNull checks and the table loops see null once the
    // window has been deleted or closed away.
    QPointer<DocumentEditorView> window;
};

TEST_F(DocumentEditorViewTest, AppliesTheDescriptorToEditorToolBarsAndActions)
{
    // Each row gives the permission word and owner and what the window must show for them;
    // toolBars and actions are strings with one character per item in the listed order, '1' for
    // usable.
    const struct
    {
        const char* name;
        unsigned permissions;
        int owner;
        bool visible;
        bool readOnly;
        Qt::TextInteractionFlags interaction;
        // standard, formatting, icon tool bar shown; the icon bar's default is hidden
        const char* toolBars;
        // Find, SelectAll, Copy, Cut, Paste, Save, ExportToTextFile, ExportToPdfFile, Print, Bold, Options
        const char* actions;
        bool revisions;
        bool urlReadOnly;
    } rows[] = {
        { "everything, owner", ALL, OWNER, true, false, Qt::TextEditorInteraction, "110", "11111111111", true, false },
        { "everything, not the owner", ALL, OTHER_USER, true, false, Qt::TextEditorInteraction, "110", "11111111110",
            false, true },
        { "view and copy", VIEW | COPY, OWNER, true, true, Qt::TextSelectableByMouse, "100", "11100000001", true,
            false },
        { "view only", VIEW, OWNER, true, true, Qt::NoTextInteraction, "000", "10000000001", true, false },
        { "view and print", VIEW | PRINT, OWNER, true, true, Qt::NoTextInteraction, "100", "10000000101", true, false },
        { "view and exports", VIEW | EXPORT_TEXT | EXPORT_PDF, OWNER, true, true, Qt::NoTextInteraction, "000",
            "10000011001", true, false },
        { "update without paste", VIEW | UPDATE | COPY, OWNER, true, false, Qt::TextEditorInteraction, "110",
            "11110100011", true, false },
        { "update without copy", VIEW | UPDATE | PASTE, OWNER, true, false, Qt::TextEditorInteraction, "110",
            "10001100011", true, false },
        { "nothing", 0, OWNER, false, true, Qt::NoTextInteraction, "000", "00000000001", true, false },
    };
    // One window per row, deleted at the row's end, so each row sees only its own descriptor.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        open(MakeDocument(row.permissions, row.owner));
        DocumentEditor* editor = window->getEditor();
        // The editor is hidden only for the "nothing" row; its read-only state and interaction
        // flags are checked only when shown.
        EXPECT_EQ(!editor->isHidden(), row.visible);
        if (row.visible) {
            EXPECT_EQ(editor->isReadOnly(), row.readOnly);
            EXPECT_EQ(editor->textInteractionFlags(), row.interaction);
        }
        std::string toolBars;
        for (QToolBar* toolBar :
            { window->getStandardToolBar(), window->getFormattingToolBar(), window->getIconToolBar() }) {
            // A tool bar counts as '1' only when both visible and enabled, so in the "view only"
            // row "000" means none of the three can be used.
            toolBars += toolBar->isVisible() && toolBar->isEnabled() ? '1' : '0';
        }
        EXPECT_EQ(toolBars, row.toolBars);
        std::string actions;
        for (const char* key : { "Find", "SelectAll", "Copy", "Cut", "Paste", "Save", "ExportToTextFile",
                 "ExportToPdfFile", "Print", "Bold", "Options" }) {
            // For "view and print" the string "10000000101" reads Find, Print and Options usable
            // and the other eight not.
            QAction* action = Action(window, QString::fromLatin1(key));
            actions += action != nullptr && action->isEnabled() ? '1' : '0';
        }
        EXPECT_EQ(actions, row.actions);
        EXPECT_EQ(window->getRevisionDockWidget()->toggleViewAction()->isEnabled(), row.revisions);
        // The add button needs both a shown editor and a writable URL list; the "nothing" row
        // hides the editor, so its button is disabled although its list is not read-only.
        EXPECT_EQ(window->getUrlDockWidget()->getButton(UrlDockWidget::AddButton)->isEnabled(),
            row.visible && !row.urlReadOnly);
        // Drops follow only urlReadOnly, so the "nothing" row still accepts them while a
        // non-owner's window does not.
        EXPECT_EQ(window->getUrlDockWidget()->acceptDrops(), !row.urlReadOnly);
        EXPECT_EQ(window->getUrlDockWidget()->toggleViewAction()->isEnabled(), row.visible);
        // Deleting here nulls the QPointer, so the next row's open starts from a fresh window.
        delete window;
    }
}

TEST_F(DocumentEditorViewTest, ShowsTheBodyAndMarksTheCaptionOnTheFirstEdit)
{
    open(MakeDocument(ALL));
    EXPECT_EQ(window->getEditor()->toPlainText(), QStringLiteral("First line"));
    // The title is the document name followed by the server name in brackets.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Budget [127.0.0.1]"));
    type(QStringLiteral(" and more"));
    // The asterisk goes right after the name, before the bracketed server name.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Budget* [127.0.0.1]"));
}

TEST_F(DocumentEditorViewTest, SavesIdNameAndBodyAndClearsTheMarkOnlyWhenTheServerAccepts)
{
    open(MakeDocument(ALL));
    type(QStringLiteral(" edited"));
    // The first answer fails, so the first save must be reported as unconfirmed and leave the text
    // marked as changed.
    bus.answer(57, EXCHANGE_FAILED);
    ModalDialogDriver driver;
    SeenBox seen;
    driver.expect(Click(QMessageBox::Ok, &seen));
    Action(window, QStringLiteral("Save"))->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(seen.text, SaveUnconfirmed(QStringLiteral("Budget")));

    // A save through the Save action sends exactly one request with minor opcode 0, unlike the -1
    // the close question uses.
    ASSERT_EQ(requests(57).size(), 1u);
    EXPECT_EQ(requests(57)[0].minorOpcode, 0);
    brv::data::UpdateDocumentRequest sent;
    ASSERT_TRUE(sent.ParseFromString(requests(57)[0].request));
    // Holds only id, name and body, and the comparison is on serialized bytes, so the sent
    // document may carry no other field: no owner, folder, date or descriptor.
    brv::data::Document expected;
    expected.set_document_id(DOCUMENT_ID);
    expected.set_document_name("Budget");
    // The body is the live document's HTML at the time of saving, not the plain text.
    expected.set_document_body(window->getLiveText()->toHtml().toStdString());
    EXPECT_EQ(sent.document().SerializeAsString(), expected.SerializeAsString());
    EXPECT_TRUE(window->getLiveText()->isModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Budget* [127.0.0.1]"));
    EXPECT_THAT(window->getEditor()->toPlainText().toStdString(), testing::HasSubstr("edited"));

    // The second answer accepts, so only now is the change mark cleared and the asterisk dropped.
    bus.answer(57, SAVED);
    Action(window, QStringLiteral("Save"))->trigger();
    EXPECT_FALSE(window->getLiveText()->isModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Budget [127.0.0.1]"));

    // Nothing to save: nothing is sent.
    Action(window, QStringLiteral("Save"))->trigger();
    // Two requests in all, the failed one and the accepted one.
    EXPECT_EQ(requests(57).size(), 2u);
}

TEST_F(DocumentEditorViewTest, RefusesABodyAboveTheLimitInBytes)
{
    open(MakeDocument(ALL));
    const std::size_t limit = DocumentEditorView::MAXIMUM_BODY_BYTES;
    // Short paragraphs keep the layout quick; then the last paragraph, whose HTML grows by one byte for each
    // ASCII letter, is filled up to the wanted size. Every "é" counts two bytes of UTF-8.
    const auto fill = [this](std::size_t bytes, const QString& tail) {
        // Each filler line is 99 letters, which keeps every paragraph short enough to lay out
        // quickly.
        const QString line(99, QLatin1Char('x'));
        // Rebuilds the document from the given number of filler lines plus the tail and returns
        // the byte size of its HTML in UTF-8.
        const auto html = [this, &line, &tail](std::size_t lines) {
            QStringList text(static_cast<qsizetype>(lines), line);
            text << tail;
            window->getLiveText()->setPlainText(text.join(QLatin1Char('\n')));
            return window->getLiveText()->toHtml().toUtf8().size();
        };
        // base is the size with one filler line, and perLine the growth each added line brings.
        const auto base = static_cast<std::size_t>(html(1));
        const auto perLine = static_cast<std::size_t>(html(2)) - base;
        // With html(n) about base + (n - 1) * perLine, taking n = (bytes - base) / perLine keeps
        // the size at least one line short of the target: for base 600, perLine 110 and 10000
        // bytes, n is 85 and the size near 9840.
        const auto size = static_cast<std::size_t>(html((bytes - base) / perLine));
        ASSERT_LT(size, bytes);
        QTextCursor cursor(window->getLiveText());
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfBlock);
        // Letters inserted at the start of the tail paragraph add one HTML byte each, so inserting
        // the shortfall, 160 in the example above, reaches the target exactly, as the next
        // assertion checks.
        cursor.insertText(QString(static_cast<qsizetype>(bytes - size), QLatin1Char('x')));
        ASSERT_EQ(window->getLiveText()->toHtml().toUtf8().size(), static_cast<qsizetype>(bytes));
    };
    bus.answer(57, SAVED);
    // The tail's "é" is two UTF-8 bytes but one character, so a row one byte over the limit is
    // only one character over if counted in characters; refusing it shows the limit is kept in
    // bytes, and the expected excess equals the bytes over, 1 for limit + 1.
    const struct
    {
        std::size_t bytes;
        const char* tail;
        const char* excess;
    } rows[] = {
        { limit, "é", nullptr },
        { limit + 1, "é", "1" },
        { limit + 2, "éé", "2" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        bus.clear();
        fill(row.bytes, QString::fromUtf8(row.tail));
        // Marks the document changed so that saveDocument has something to send; an unmodified
        // document sends nothing.
        window->getLiveText()->setModified(true);
        ModalDialogDriver driver;
        SeenBox seen;
        if (row.excess != nullptr) {
            driver.expect(Click(QMessageBox::Ok, &seen));
        }
        window->saveDocument(0);
        EXPECT_TRUE(driver.done());
        // The body at the limit is sent once; a body over it is refused before anything is sent.
        EXPECT_EQ(requests(57).size(), row.excess == nullptr ? 1u : 0u);
        if (row.excess != nullptr) {
            EXPECT_EQ(seen.text.toStdString(),
                QStringLiteral("The document contains %1 excess characters.<br />Please delete at least %1 characters.")
                    .arg(QString::fromLatin1(row.excess))
                    .toStdString());
            // A refused body keeps its change mark so the user can trim it and save again.
            EXPECT_TRUE(window->getLiveText()->isModified());
        }
    }
}

TEST_F(DocumentEditorViewTest, TheCloseQuestionSavesWithMinusOneAndClosesOnlyOnSuccess)
{
    // Each row gives the button pressed in the close question, the save's answer, whether a save
    // is sent and whether the window closes.
    const struct
    {
        const char* name;
        QMessageBox::StandardButton answer;
        BusRecorder::Answer reply;
        bool saved;
        bool closed;
        QString notSaved;
    } rows[] = {
        { "save accepted", QMessageBox::Save, SAVED, true, true, {} },
        { "save failed", QMessageBox::Save, EXCHANGE_FAILED, true, false, SaveUnconfirmed(QStringLiteral("Budget")) },
        { "save refused", QMessageBox::Save, { 0, 0, UpdateReply(0) }, true, false,
            NoLongerExists(QStringLiteral("Budget")) },
        { "discard", QMessageBox::Discard, SAVED, false, true, {} },
        { "cancel", QMessageBox::Cancel, SAVED, false, false, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bus.clear();
        open(MakeDocument(ALL));
        type(QStringLiteral("changed"));
        bus.answer(57, row.reply);
        ModalDialogDriver driver;
        SeenBox seen;
        SeenBox notSaved;
        driver.expect(Click(row.answer, &seen));
        // A save that did not happen says so and keeps the window open.
        const bool unsaved = row.saved && !row.closed;
        if (unsaved) {
            driver.expect(Click(QMessageBox::Ok, &notSaved));
        }
        // close() returns whether the window actually closed; Cancel and a save that did not
        // happen both keep it open.
        EXPECT_EQ(window->close(), row.closed);
        EXPECT_TRUE(driver.done());
        if (unsaved) {
            EXPECT_EQ(notSaved.text, row.notSaved);
            EXPECT_TRUE(window->getLiveText()->isModified());
        }
        // The question names the document, defaults to Save and always offers Cancel while the
        // session is live.
        EXPECT_EQ(seen.text, QStringLiteral("Do you want to save changes you made to Budget?"));
        EXPECT_EQ(seen.defaultButton, QMessageBox::Save);
        EXPECT_TRUE(seen.buttons.testFlag(QMessageBox::Cancel));
        ASSERT_EQ(requests(57).size(), row.saved ? 1u : 0u);
        if (row.saved) {
            // A save started by the close question sends minor opcode -1, where the Save action
            // sends 0.
            EXPECT_EQ(requests(57)[0].minorOpcode, -1);
        }
        // Each row opens its own window, so the one from this row is deleted before the next.
        delete window;
    }
}

// The server answers a save it did not make with error codes (0, 0) and a return code of 0, as well as with an error
// pair of its own; whatever the route, only a changed document counts as saved. A refusal says that the server
// refused, and why where the reply tells; a lost answer says that the save may or may not have been made. Either way
// the text stays, marked as changed.
TEST_F(DocumentEditorViewTest, KeepsTheTextAndTellsARefusedSaveFromOneWhoseAnswerWasLost)
{
    // Refusals come in three wordings: a bare refusal for an error pair, NoLongerExists for return
    // code 0 alone, and one naming the SQL state when the reply carries one.
    const QString name = QStringLiteral("Budget");
    const QString refused = QStringLiteral("The server refused to save the document \"Budget\". Your text is kept in "
                                           "this window, still marked as changed.");
    const QString uniqueViolation
        = QStringLiteral("The server refused to save the document \"Budget\" (SQL state "
                         "23505). Your text is kept in this window, still marked as changed.");
    const struct
    {
        const char* name;
        std::optional<BusRecorder::Answer> reply;
        QString said; // empty when the document was saved
    } rows[] = {
        { "changed", SAVED, {} },
        { "lost: no reply", std::nullopt, SaveUnconfirmed(name) },
        { "lost: failed exchange", EXCHANGE_FAILED, SaveUnconfirmed(name) },
        { "lost: unreadable reply", BusRecorder::Answer { 0, 0, std::string("\xff\xff\xff", 3) },
            SaveUnconfirmed(name) },
        { "refused: error pair", BusRecorder::Answer { 3, 0, UpdateReply(1) }, refused },
        { "refused: return code 0", BusRecorder::Answer { 0, 0, UpdateReply(0) }, NoLongerExists(name) },
        // A reply of return code 0 and nothing else is empty on the wire.
        { "refused: empty reply", BusRecorder::Answer { 0, 0, {} }, NoLongerExists(name) },
        { "refused: SQL state", BusRecorder::Answer { 0, 0, UpdateReply(0, brv::data::SQLSTATE_UNIQUE_VIOLATION) },
            uniqueViolation },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bus.clear();
        // A responder is used instead of answer so that std::nullopt can stand for no reply at
        // all; it captures the current row by reference.
        bus.setResponder([&row](const BusRecorder::Request&) { return row.reply; });
        open(MakeDocument(ALL));
        type(QStringLiteral(" typed"));
        // A row counts as saved only when no box text is expected.
        const bool saved = row.said.isEmpty();
        ModalDialogDriver driver;
        SeenBox seen;
        if (!saved) {
            driver.expect(Click(QMessageBox::Ok, &seen));
        }
        // saveDocument returns whether the server changed the document, and the change mark and
        // the title must agree with it.
        EXPECT_EQ(window->saveDocument(0), saved);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(requests(57).size(), 1u);
        EXPECT_EQ(window->getLiveText()->isModified(), !saved);
        EXPECT_EQ(window->windowTitle(),
            saved ? QStringLiteral("Budget [127.0.0.1]") : QStringLiteral("Budget* [127.0.0.1]"));
        // Whatever the outcome, the typed text stays in the editor.
        EXPECT_THAT(window->getEditor()->toPlainText().toStdString(), testing::HasSubstr("typed"));
        if (!saved) {
            EXPECT_EQ(seen.text, row.said);
            // The box shows its text as plain text, so the name in it cannot be read as markup.
            EXPECT_EQ(seen.format, Qt::PlainText);
            window->getLiveText()->setModified(false);
        }
        delete window;
    }
    // Clears the responder, whose lambda refers to a row of this test's table, before the table
    // goes out of scope.
    bus.setResponder({});
}

// A name is the user's text: the editor's boxes show it as it is, never as markup.
TEST_F(DocumentEditorViewTest, ShowsTheDocumentsNameAsPlainTextInItsBoxes)
{
    brv::data::Document document = MakeDocument(ALL);
    // A name holding a tag, an ampersand and quotes, which would change if a box read it as rich
    // text.
    document.set_document_name("Project <b>update</b> & \"Q4\"");
    open(document);
    type(QStringLiteral("changed"));
    // Return code 0 makes the save from the close question fail, so the second box, the refusal,
    // appears too.
    bus.answer(57, { 0, 0, UpdateReply(0) });
    ModalDialogDriver driver;
    SeenBox question;
    SeenBox notSaved;
    driver.expect(Click(QMessageBox::Save, &question));
    driver.expect(Click(QMessageBox::Ok, &notSaved));
    // The failed save keeps the window open, so close() returns false.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(question.text, QStringLiteral("Do you want to save changes you made to Project <b>update</b> & \"Q4\"?"));
    // Both boxes use plain text, so the name shows with its tags, ampersand and quotes exactly as
    // typed.
    EXPECT_EQ(question.format, Qt::PlainText);
    EXPECT_EQ(notSaved.text, NoLongerExists(QStringLiteral("Project <b>update</b> & \"Q4\"")));
    EXPECT_EQ(notSaved.format, Qt::PlainText);
    window->getLiveText()->setModified(false);
}

TEST_F(DocumentEditorViewTest, AnotherWindowsUpdateRenamesWithoutClearingTheMark)
{
    open(MakeDocument(ALL));
    type(QStringLiteral("mine"));
    brv::data::UpdateDocumentRequest rename;
    rename.mutable_document()->set_document_id(DOCUMENT_ID);
    rename.mutable_document()->set_document_name("Budget 2025");
    // Another window's update arrives as its request together with the server's reply; a reply
    // with return code 1 for this document's id renames this window.
    emit bus.deliverReply(57, -48, rename.SerializeAsString(), 0, 0, UpdateReply(1));
    brv::data::UpdateDocumentRequest other = rename;
    // The same rename for another document id must leave this window alone.
    other.mutable_document()->set_document_id(DOCUMENT_ID + 1);
    other.mutable_document()->set_document_name("Someone else");
    emit bus.deliverReply(57, -48, other.SerializeAsString(), 0, 0, UpdateReply(1));
    // A rename that the server refused (a name already taken) changes nothing here.
    brv::data::UpdateDocumentRequest refused = rename;
    refused.mutable_document()->set_document_name("Taken");
    // Return code 0 means the server did not make the change, so the name stays "Budget 2025".
    emit bus.deliverReply(57, -48, refused.SerializeAsString(), 0, 0, UpdateReply(0));
    // A move that carries a whole record with the document's own descriptor keeps the descriptor of this opening.
    brv::data::UpdateDocumentRequest move;
    *move.mutable_document() = MakeDocument(VIEW, OWNER);
    move.mutable_document()->set_document_name("Budget 2025");
    move.mutable_document()->set_document_folder_id(300);
    emit bus.deliverReply(57, -22, move.SerializeAsString(), 0, 0, UpdateReply(1));

    // None of these updates clears the user's change mark; the title keeps its asterisk with the
    // new name.
    EXPECT_TRUE(window->getLiveText()->isModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Budget 2025* [127.0.0.1]"));
    EXPECT_EQ(window->getUrlDockWidget()->windowTitle(), QStringLiteral("URL Attachments for Budget 2025"));
    // The folder follows the move from 100 to 300 while the descriptor stays ALL.
    EXPECT_EQ(window->getDocument().document_folder_id(), 300);
    EXPECT_EQ(window->getDocument().document_security_descriptor().permissions(), ALL);

    bus.answer(57, SAVED);
    window->saveDocument(0);
    brv::data::UpdateDocumentRequest sent;
    ASSERT_TRUE(sent.ParseFromString(requests(57).back().request));
    // The next save sends the name taken from the other window's rename.
    EXPECT_EQ(sent.document().document_name(), "Budget 2025");
}

TEST_F(DocumentEditorViewTest, TheExpiredSessionClosesTheWindowEvenWhenTheSaveFails)
{
    // The clock is pinned so that the countdown depends only on the advances below.
    testsupport::PinnedClock clock("2025-03-01 10:00:00");
    open(MakeDocument(ALL, OWNER, 120));
    // 120 seconds show as [00:02].
    EXPECT_EQ(CountdownText(window), QStringLiteral("Session Duration [00:02]"));
    type(QStringLiteral("unsaved"));

    clock.advance(boost::posix_time::seconds(30));
    // The event is what makes the window recount: with 30 of 120 seconds gone, 90 remain and the
    // label reads [00:01].
    emit bus.deliverEvent(-3, 1, std::string());
    EXPECT_FALSE(window.isNull());
    EXPECT_EQ(CountdownText(window), QStringLiteral("Session Duration [00:01]"));

    // 61 seconds in all leave 59 of the 120, under a whole minute, and at the next event the test
    // expects the session to have run out.
    clock.advance(boost::posix_time::seconds(31));
    // The save from the close question fails, yet the window must still close.
    bus.answer(57, { -1, 1, {} });
    ModalDialogDriver driver;
    SeenBox seen;
    SeenBox notSaved;
    driver.expect(Click(QMessageBox::Save, &seen));
    driver.expect(Click(QMessageBox::Ok, &notSaved));
    emit bus.deliverEvent(-3, 1, std::string());
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(notSaved.text, SaveUnconfirmed(QStringLiteral("Budget")));
    // With the session over, the question offers Save and Discard but no Cancel, so the window
    // cannot be kept open.
    EXPECT_FALSE(seen.buttons.testFlag(QMessageBox::Cancel));
    EXPECT_TRUE(seen.buttons.testFlag(QMessageBox::Discard));
    ASSERT_EQ(requests(57).size(), 1u);
    // Either the window is already destroyed, which nulls the QPointer, or it is at least hidden.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(DocumentEditorViewTest, ListsRevisionsShowsOneReadOnlyAndReturnsToTheLiveText)
{
    testsupport::PinnedTimeZone zone("UTC");
    testsupport::PinnedClock clock("2025-03-01 10:00:00");
    // Lists revisions only when asked for this document over the span from 1400-01-01 to
    // 9999-12-31; any other request gets an empty list, so a wrong range shows as no revisions.
    server.handle(41, -52, [](const FakeRequest& request) {
        brv::data::SelectDocumentRequest select;
        select.ParseFromString(request.payload);
        brv::data::SelectDocumentReply reply;
        if (select.document_id() != DOCUMENT_ID || select.sys_period().from() != "1400-01-01 00:00:00"
            || select.sys_period().to() != "9999-12-31 00:00:00") {
            return FakeReply { 0, 0, reply.SerializeAsString() };
        }
        // Three revisions, one whose start time is not a time, which must be left off the list.
        for (const char* from : { "2025-02-01 08:00:00.123456", "not a time", "2025-01-15 09:30:00" }) {
            brv::data::Document& revision = *reply.add_document();
            revision.set_document_name("Budget");
            revision.mutable_sys_period()->set_from(from);
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    // The body handler echoes the period it was asked for, so the shown text reveals which period
    // the window requested.
    server.handle(41, -4, [](const FakeRequest& request) {
        brv::data::SelectDocumentRequest select;
        select.ParseFromString(request.payload);
        brv::data::SelectDocumentReply reply;
        brv::data::Document& revision = *reply.add_document();
        revision.set_document_body(
            "<p>Old text of " + select.sys_period().from() + " to " + select.sys_period().to() + "</p>");
        return FakeReply { 0, 0, reply.SerializeAsString() };
    });
    // A 7200-second session shows [02:00] before the history is opened.
    open(MakeDocument(ALL, OWNER, 7200));
    type(QStringLiteral(" live edit"));
    clock.advance(boost::posix_time::minutes(30));

    window->getRevisionDockWidget()->toggleViewAction()->trigger();
    ASSERT_TRUE(window->isShowingRevisions());
    QListWidget* list = window->getRevisionListWidget();
    // Two items, newest first; the revision without a valid time is dropped.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Budget revised 2025-02-01 08:00:00.123456");
    EXPECT_EQ(list->item(1)->text().toStdString(), "Budget revised 2025-01-15 09:30:00");
    // The item keeps the server's start time untouched in Qt::UserRole, microseconds included, for
    // the body request.
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toString(), QStringLiteral("2025-02-01 08:00:00.123456"));
    EXPECT_TRUE(window->getEditor()->isReadOnly());
    // The countdown label is emptied while revisions are on show.
    EXPECT_TRUE(CountdownText(window).isEmpty());

    emit list->itemClicked(list->item(0));
    EXPECT_EQ(window->getEditor()->toPlainText(),
        QStringLiteral("Old text of 2025-02-01 08:00:00.123456 to 2025-02-01 08:00:00.123456"));
    // While a revision is on show Save is disabled, but Copy stays usable.
    EXPECT_FALSE(Action(window, QStringLiteral("Save"))->isEnabled());
    EXPECT_TRUE(Action(window, QStringLiteral("Copy"))->isEnabled());

    // The close question is about the live text, also while a revision is on show.
    ModalDialogDriver driver;
    // Cancel keeps the window and its unsaved live edit.
    driver.expect(Click(QMessageBox::Cancel));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(driver.done());

    window->getRevisionDockWidget()->toggleViewAction()->trigger();
    EXPECT_FALSE(window->isShowingRevisions());
    // Hiding the history empties the list and puts the live text back in an editable editor.
    EXPECT_EQ(list->count(), 0);
    EXPECT_THAT(window->getEditor()->toPlainText().toStdString(), testing::HasSubstr("live edit"));
    EXPECT_FALSE(window->getEditor()->isReadOnly());
    // The label reads [02:00] again, the full 7200 seconds, though the pinned clock moved 30
    // minutes.
    EXPECT_EQ(CountdownText(window), QStringLiteral("Session Duration [02:00]"));
    window->getLiveText()->setModified(false);
}

// A revision list that cannot be had shows a line saying so, never an empty history; a revision that cannot be read
// says so and leaves no other revision's text on show.
TEST_F(DocumentEditorViewTest, SaysWhenTheRevisionsCannotBeListedOrRead)
{
    testsupport::PinnedTimeZone zone("UTC");
    open(MakeDocument(ALL));
    QListWidget* list = window->getRevisionListWidget();
    QAction* history = window->getRevisionDockWidget()->toggleViewAction();

    // No handler: the fake server closes the connection without an answer.
    history->trigger();
    // A failed listing gives one line saying so instead of an empty list.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(),
        QStringLiteral("The revisions could not be listed: the server could not be reached or did not answer."));
    // The line has no item flags, so it cannot be selected, and clicking it sends no body request:
    // the server count stays at the one failed listing.
    EXPECT_EQ(list->item(0)->flags(), Qt::NoItemFlags);
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(server.requestCount(), 1u);
    // Hiding the history here lets the next trigger ask for the list again.
    history->trigger();

    ServeOneRevision(server, "<p>Old text</p>");
    // With the handlers in place, showing the history again lists the single served revision.
    history->trigger();
    ASSERT_EQ(list->count(), 1);
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(window->getEditor()->toPlainText(), QStringLiteral("Old text"));

    // A refused request, a reply with no revision and bytes that do not parse must each count as a
    // revision that cannot be read.
    const struct
    {
        const char* name;
        FakeReply reply;
    } failures[] = {
        { "refused", { 3, 0, {} } },
        { "no revision", { 0, 0, brv::data::SelectDocumentReply().SerializeAsString() } },
        { "garbled", { 0, 0, std::string("\xff\xff\xff", 3) } },
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        // Each failure replaces the body handler, which stays registered after the loop.
        server.handle(41, -4, [&failure](const FakeRequest&) { return failure.reply; });
        ModalDialogDriver driver;
        SeenBox seen;
        driver.expect(Click(QMessageBox::Ok, &seen));
        emit list->itemClicked(list->item(0));
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(seen.text,
            QStringLiteral("The revision (Budget revised 2025-02-01 08:00:00) could not be read from the server."));
        // The editor is left empty, so "Old text" from the previous click does not stay on show.
        EXPECT_TRUE(window->getEditor()->toPlainText().isEmpty());
    }
}

// Qt lays a run without break opportunities out in quadratic time when it wraps at word boundaries: such a body
// wraps anywhere, in the live text and whenever the editor shows it again, while other texts keep word wrapping.
TEST_F(DocumentEditorViewTest, WrapsABodyWithoutBreakOpportunitiesAnywhere)
{
    QString unbroken;
    // Repeats the eight-character piece until the run is more than twice
    // TextDocument::MAXIMUM_WORD_WRAPPED_RUN long.
    while (unbroken.size() <= 2 * TextDocument::MAXIMUM_WORD_WRAPPED_RUN) {
        unbroken += QStringLiteral("08:30:00");
    }
    // A revision body with ordinary words, to check that the wrap mode follows the text shown, not
    // the window.
    ServeOneRevision(server, "<p>An earlier text with words.</p>");
    const auto mode = [this] { return window->getEditor()->document()->defaultTextOption().wrapMode(); };

    brv::data::Document document = MakeDocument(ALL);
    document.set_document_body("<html><body><p>" + unbroken.toStdString() + "</p></body></html>");
    open(document);
    // At first the editor shows the live document itself.
    EXPECT_EQ(window->getEditor()->document(), window->getLiveText());
    EXPECT_EQ(mode(), QTextOption::WrapAnywhere);

    QAction* history = window->getRevisionDockWidget()->toggleViewAction();
    history->trigger();
    emit window->getRevisionListWidget()->itemClicked(window->getRevisionListWidget()->item(0));
    EXPECT_EQ(window->getEditor()->toPlainText(), QStringLiteral("An earlier text with words."));
    // Showing the revision's worded text returns to word wrapping.
    EXPECT_EQ(mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    history->trigger();
    EXPECT_EQ(window->getEditor()->document(), window->getLiveText());
    // Going back to the live text applies WrapAnywhere again, with the long run intact.
    EXPECT_EQ(mode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(window->getEditor()->toPlainText(), unbroken);
    delete window;

    open(MakeDocument(ALL));
    // A new window on an ordinary body keeps word wrapping.
    EXPECT_EQ(mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Receives the links that the desktop would open.
class UrlHandler : public QObject
{
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    // The slot's name must match the "open" passed to QDesktopServices::setUrlHandler.
    void open(const QUrl& url) { opened.push_back(url); }
};

class DocumentWebLinkTest : public DocumentEditorViewTest
{
protected:
    DocumentWebLinkTest()
    {
        // Serves four links for whatever document is asked for: two https ones, one with a
        // capitalized scheme, plus an http and an ftp link, which must not be listed.
        server.handle(42, 1, [](const FakeRequest& request) {
            brv::data::SelectDocumentWebpageRequest select;
            select.ParseFromString(request.payload);
            brv::data::SelectDocumentWebpageReply reply;
            const std::pair<const char*, const char*> links[] = {
                { "https://example.org/plan", "The plan" },
                { "http://example.org/insecure", "Not listed" },
                { "HTTPS://example.org/Caps", "Capitals" },
                { "ftp://example.org/file", "Not listed" },
            };
            for (const auto& [url, description] : links) {
                brv::data::DocumentWebpage& webpage = *reply.add_document_webpage();
                // Echoes the requested document id into each link.
                webpage.set_document_webpage_document_id(select.document_webpage_document_id());
                webpage.set_document_webpage_url(url);
                webpage.set_document_webpage_description(description);
            }
            return FakeReply { 0, 0, reply.SerializeAsString() };
        });
        brv::data::User user;
        user.set_user_id(OWNER);
        RegistrySingleton::instance()->setUser(user);
        // Opening and then showing the dock makes the window fetch the link list once before each
        // test.
        open(MakeDocument(ALL));
        dock = window->getUrlDockWidget();
        dock->toggleViewAction()->trigger();
    }

    // The list's texts in their current order.
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < dock->getUrlListWidget()->count(); ++row) {
            texts << dock->getUrlListWidget()->item(row)->text();
        }
        return texts;
    }

    QListWidgetItem* item(const QString& text) const
    {
        // The first item whose text matches exactly, or null when none does.
        const QList<QListWidgetItem*> items = dock->getUrlListWidget()->findItems(text, Qt::MatchExactly);
        return items.isEmpty() ? nullptr : items.first();
    }

    UrlDockWidget* dock = nullptr;
};

TEST_F(DocumentWebLinkTest, ListsOnlyHttpsLinksOnceHoweverOftenTheDockIsShown)
{
    dock->toggleViewAction()->trigger();
    dock->toggleViewAction()->trigger();
    // The capitalized scheme is listed in lower case, and the re-showing adds no duplicates.
    EXPECT_THAT(listed(), testing::UnorderedElementsAre("https://example.org/plan", "https://example.org/Caps"));
    // A link's description is kept as its item's status tip.
    EXPECT_EQ(item(QStringLiteral("https://example.org/plan"))->statusTip(), QStringLiteral("The plan"));
    // One listing request for each time the dock is shown: once in the fixture and once here.
    EXPECT_EQ(server.requestCount(), 2u);
    brv::data::SelectDocumentWebpageRequest select;
    ASSERT_TRUE(select.ParseFromString(server.requests().back().payload));
    EXPECT_EQ(select.document_webpage_document_id(), DOCUMENT_ID);
    // The listing request carries no URL hash, so it asks for every link of the document.
    EXPECT_FALSE(select.has_document_webpage_url_hash());
}

TEST_F(DocumentWebLinkTest, AddsAndDescribesALinkByTheHashOfItsAddress)
{
    const QString address = QStringLiteral("https://example.org/new");
    const std::string hash = HashUrl(address.toStdString());
    // The hash is 40 upper-case hexadecimal digits.
    EXPECT_THAT(hash, testing::MatchesRegex("[0-9A-F]{40}"));
    // Answers for the insert and update requests, both accepted.
    bus.answer(23, { 0, 0, {} });
    bus.answer(58, { 0, 0, {} });
    Url url(address);
    url.setDescription(QStringLiteral("New one"));
    emit dock->newUrl(url);
    emit dock->addUrl(url);
    Url insecure(QStringLiteral("http://example.org/no"));
    // An http link offered through newUrl sends nothing, so exactly one insert request is
    // recorded.
    emit window->getUrlDockWidget()->newUrl(insecure);

    ASSERT_EQ(requests(23).size(), 1u);
    brv::data::InsertDocumentWebpageRequest insert;
    ASSERT_TRUE(insert.ParseFromString(requests(23)[0].request));
    EXPECT_EQ(insert.document_webpage().document_webpage_document_id(), DOCUMENT_ID);
    EXPECT_EQ(insert.document_webpage().document_webpage_url(), address.toStdString());
    EXPECT_EQ(insert.document_webpage().document_webpage_url_hash(), hash);
    EXPECT_EQ(insert.document_webpage().document_webpage_description(), "New one");
    // An insert carries id, URL, hash, description and properties.
    EXPECT_TRUE(insert.document_webpage().has_document_webpage_properties());
    EXPECT_TRUE(listed().contains(address));

    url.setDescription(QStringLiteral("Renamed"));
    // Changing the description sends an update keyed by the hash that holds only the id, hash and
    // description, neither URL nor properties.
    emit dock->editUrl(url);
    ASSERT_EQ(requests(58).size(), 1u);
    brv::data::UpdateDocumentWebpageRequest update;
    ASSERT_TRUE(update.ParseFromString(requests(58)[0].request));
    EXPECT_EQ(update.document_webpage().document_webpage_document_id(), DOCUMENT_ID);
    EXPECT_EQ(update.document_webpage().document_webpage_url_hash(), hash);
    EXPECT_EQ(update.document_webpage().document_webpage_description(), "Renamed");
    EXPECT_FALSE(update.document_webpage().has_document_webpage_url());
    EXPECT_FALSE(update.document_webpage().has_document_webpage_properties());
}

// A change that the server refused says so; one whose answer was lost says that it may or may not have been made.
// Either way the list shows what the server last confirmed: no new link, the old description, the link kept.
TEST_F(DocumentWebLinkTest, TellsARefusedChangeFromOneWhoseAnswerWasLostAndListsWhatTheServerConfirmed)
{
    const QString plan = QStringLiteral("https://example.org/plan");
    const QString added = QStringLiteral("https://example.org/added");
    const QString lost = QStringLiteral(" could not be confirmed: the server's answer did not arrive or could not be "
                                        "read, so it may or may not have been ");
    const struct
    {
        const char* name;
        BusRecorder::Answer answer;
        QString addSaid;
        QString changeSaid;
        QString removeSaid;
    } rows[] = {
        { "lost", EXCHANGE_FAILED,
            QStringLiteral("Adding the webpage (%1)").arg(added) + lost
                + QStringLiteral("added. It is left off the list; to check, hide and show View > URL Attachments, "
                                 "which then lists the webpages the server holds, or add it again."),
            QStringLiteral("Changing the description of the webpage (%1)").arg(plan) + lost
                + QStringLiteral("changed. The list shows the description last confirmed; to be sure, edit it again."),
            QStringLiteral("Removing the webpage (%1)").arg(plan) + lost
                + QStringLiteral("removed. It stays on the list; to be sure, delete it again.") },
        { "refused", { 2, 0, {} },
            QStringLiteral("The server refused to add the webpage (%1) to the document.").arg(added),
            QStringLiteral("The server refused to change the description of the webpage (%1).").arg(plan),
            QStringLiteral("The server refused to remove the webpage (%1) from the document.").arg(plan) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The same answer is given to the add, change and remove requests.
        for (const common::Opcode major : { 23, 58, 8 }) {
            bus.answer(major, row.answer);
        }
        ModalDialogDriver driver;
        SeenBox addBox;
        SeenBox changeBox;
        SeenBox removeBox;
        driver.expect(Click(QMessageBox::Ok, &addBox));
        driver.expect(Click(QMessageBox::Ok, &changeBox));
        driver.expect(Click(QMessageBox::Ok)); // the question before the removal
        driver.expect(Click(QMessageBox::Ok, &removeBox));

        const Url url(added);
        emit dock->newUrl(url);
        emit dock->addUrl(url);
        // A link whose add was not confirmed is not listed.
        EXPECT_FALSE(listed().contains(added));

        // The dock shows the new description before the window asks the server.
        QListWidgetItem* planItem = item(plan);
        emit dock->getUrlListWidget()->itemClicked(planItem);
        // Sets the typed description on the item, as the dock does before the window asks the
        // server.
        planItem->setStatusTip(QStringLiteral("Typed"));
        Url described(plan);
        described.setDescription(QStringLiteral("Typed"));
        emit dock->editUrl(described);
        // Once the change fails, the window puts back the last confirmed description in both the
        // item and the label.
        EXPECT_EQ(planItem->statusTip(), QStringLiteral("The plan"));
        EXPECT_EQ(dock->getDescriptionLabel()->text(), QStringLiteral("The plan"));

        emit dock->removeUrl(planItem);
        // A removal that failed leaves the link on the list.
        EXPECT_TRUE(listed().contains(plan));

        EXPECT_TRUE(driver.done());
        // Each box must name the operation and the link, and tell a refusal from a lost answer.
        EXPECT_EQ(addBox.text, row.addSaid);
        EXPECT_EQ(changeBox.text, row.changeSaid);
        EXPECT_EQ(removeBox.text, row.removeSaid);
    }
}

TEST_F(DocumentWebLinkTest, RemovesALinkAfterTheQuestionWithTheSessionUsersId)
{
    brv::data::User user;
    user.set_user_id(OTHER_USER);
    // The session user changes after the window was opened, to show that removal uses the user at
    // that moment, not the owner.
    RegistrySingleton::instance()->setUser(user);
    bus.answer(8, { 0, 0, {} });
    const QString address = QStringLiteral("https://example.org/plan");

    ModalDialogDriver driver;
    SeenBox seen;
    // Cancel sends nothing and keeps the link listed.
    driver.expect(Click(QMessageBox::Cancel, &seen));
    emit dock->removeUrl(item(address));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(seen.text, QStringLiteral("Delete Webpage Confirmation"));
    EXPECT_EQ(seen.informativeText, QStringLiteral("Delete webpage (%1)?").arg(address));
    // The question defaults to Cancel, so pressing Enter does not delete.
    EXPECT_EQ(seen.defaultButton, QMessageBox::Cancel);
    EXPECT_TRUE(requests(8).empty());
    EXPECT_TRUE(listed().contains(address));

    driver.expect(Click(QMessageBox::Ok));
    emit dock->removeUrl(item(address));
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(requests(8).size(), 1u);
    brv::data::DeleteDocumentWebpageRequest removed;
    ASSERT_TRUE(removed.ParseFromString(requests(8)[0].request));
    EXPECT_EQ(removed.document_webpage_document_id(), DOCUMENT_ID);
    // The delete request carries the session user's id, here OTHER_USER.
    EXPECT_EQ(removed.document_webpage_user_id(), OTHER_USER);
    EXPECT_EQ(removed.document_webpage_url_hash(), HashUrl(address.toStdString()));
    // An accepted removal takes the link off the list.
    EXPECT_FALSE(listed().contains(address));
}

TEST_F(DocumentWebLinkTest, SaysWhenTheLinksCannotBeListedAndKeepsThoseListed)
{
    QLabel* label = dock->getDescriptionLabel();
    const QString line
        = QStringLiteral("The web links could not be listed: the server could not be reached or did not answer.");
    // The server closes the connection before answering, so re-showing the dock cannot list the
    // links.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    dock->toggleViewAction()->trigger();
    dock->toggleViewAction()->trigger();
    EXPECT_EQ(label->text(), line);
    // A failed listing puts its line in the description label and keeps the links listed before.
    EXPECT_THAT(listed(), testing::UnorderedElementsAre("https://example.org/plan", "https://example.org/Caps"));

    server.setFault(testsupport::FakeFault());
    dock->toggleViewAction()->trigger();
    dock->toggleViewAction()->trigger();
    // A successful listing resets the label to a single space.
    EXPECT_EQ(label->text(), QStringLiteral(" "));
}

TEST_F(DocumentWebLinkTest, ForgetsTheDescriptionOfADeletedLink)
{
    bus.answer(8, { 0, 0, {} });
    QListWidgetItem* plan = item(QStringLiteral("https://example.org/plan"));
    emit dock->getUrlListWidget()->itemClicked(plan);
    // Clicking a link shows its description in the label.
    EXPECT_EQ(dock->getDescriptionLabel()->text(), QStringLiteral("The plan"));
    ModalDialogDriver driver;
    driver.expect(Click(QMessageBox::Ok));
    emit dock->removeUrl(plan);
    EXPECT_TRUE(driver.done());
    // Deleting the shown link resets the label to a single space.
    EXPECT_EQ(dock->getDescriptionLabel()->text(), QStringLiteral(" "));
}

TEST_F(DocumentWebLinkTest, LoadOpensOnlyHttpsLinksOnTheDesktop)
{
    UrlHandler handler;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &handler, "open");
    // Both schemes go to the handler, so an http link that the window opened would be recorded
    // too.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &handler, "open");
    window->loadUrl(Url(QStringLiteral("https://example.org/plan")));
    window->loadUrl(Url(QStringLiteral("http://example.org/insecure")));
    // The handlers are unset before the assertions, so an early return from a failing ASSERT does
    // not leave them registered to the local handler.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    ASSERT_EQ(handler.opened.size(), 1u);
    // Only the https link reached the desktop.
    EXPECT_EQ(handler.opened[0], QUrl(QStringLiteral("https://example.org/plan")));
}

TEST_F(DocumentEditorViewTest, ReportsCopyCutPasteExportsAndPrintsWithTheirSizes)
{
    open(MakeDocument(ALL));
    window->getEditor()->selectAll();
    Action(window, QStringLiteral("Copy"))->trigger();
    window->getEditor()->selectAll();
    Action(window, QStringLiteral("Cut"))->trigger();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    Action(window, QStringLiteral("Paste"))->trigger();
    window->exportBytesToTextFile(11);
    window->exportBytesToPdfFile(12);
    window->printBytes(13);

    // Copy and cut of the whole "First line" both log 10, the paste of "pasted" logs 6, and the
    // export and print calls log the sizes given to them.
    const std::pair<common::Opcode, int> expected[]
        = { { -12, 10 }, { -12, 10 }, { -18, 6 }, { -15, 11 }, { -14, 12 }, { -20, 13 } };
    // Exactly these six requests, in order, each with minor opcode 1.
    ASSERT_EQ(bus.requests().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bus.requests()[i].majorOpcode, expected[i].first);
        EXPECT_EQ(bus.requests()[i].minorOpcode, 1);
        // The five payloads share the copy payload's layout: the document and the size.
        brv::data::LogEventCopyDocumentToClipboardRequest payload;
        ASSERT_TRUE(payload.ParseFromString(bus.requests()[i].request));
        EXPECT_EQ(payload.size(), expected[i].second);
        EXPECT_EQ(payload.document().document_id(), DOCUMENT_ID);
    }
    // Cut and paste changed the text; clearing the mark keeps the rest of the test free of a close
    // question.
    window->getLiveText()->setModified(false);
}

TEST_F(DocumentEditorViewTest, OptionsAskToApplyAndAnOptionsEventRelaysOutOnlyAnOwnedEditor)
{
    open(MakeDocument(ALL));
    ModalDialogDriver driver;
    SeenBox seen;
    // The options dialog moves the standard tool bar to the bottom and saves.
    driver.expect([](QWidget* dialog) {
        auto* options = qobject_cast<DocumentEditorOptionsDialog*>(dialog);
        ASSERT_NE(options, nullptr);
        options->getStandardToolBarOptions().bottomRadioButton->setChecked(true);
        ModalDialogDriver::ClickButtonBoxButton(QDialogButtonBox::Save)(dialog);
    });
    // Yes answers the question to apply the saved options now.
    driver.expect(Click(QMessageBox::Yes, &seen));
    Action(window, QStringLiteral("Options"))->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(seen.text,
        QStringLiteral("You have successfully updated the options. Do you want to apply the updated options "
                       "immediately?"));
    // Applying sends one request with major opcode -57 and does not move the tool bar by itself;
    // it stays at the top.
    ASSERT_EQ(bus.requests().size(), 1u);
    EXPECT_EQ(bus.requests()[0].majorOpcode, -57);
    EXPECT_EQ(bus.requests()[0].minorOpcode, 1);
    EXPECT_EQ(window->toolBarArea(window->getStandardToolBar()), Qt::TopToolBarArea);

    // The options event is what lays the window out again: the standard tool bar moves to the
    // bottom.
    emit bus.deliverEvent(-47, 1, std::string());
    EXPECT_EQ(window->toolBarArea(window->getStandardToolBar()), Qt::BottomToolBarArea);

    delete window;
    // This window opens on the saved bottom area; its document belongs to OTHER_USER, so the event
    // must leave it there although the setting now says left.
    open(MakeDocument(ALL, OTHER_USER));
    Settings().setValue(DocumentEditorOptionsDialog::STANDARD_TOOL_BAR_AREA, Qt::LeftToolBarArea);
    emit bus.deliverEvent(-47, 1, std::string());
    EXPECT_EQ(window->toolBarArea(window->getStandardToolBar()), Qt::BottomToolBarArea);
}

TEST_F(DocumentEditorViewTest, AnAreaOutsideTheFourLeavesTheToolBarOut)
{
    // 3 is none of Qt's four single-area values, 1, 2, 4 and 8, so the formatting tool bar goes in
    // no area while the standard one keeps its default at the top.
    Settings().setValue(DocumentEditorOptionsDialog::FORMATTING_TOOL_BAR_AREA, 3);
    open(MakeDocument(ALL));
    EXPECT_EQ(window->toolBarArea(window->getFormattingToolBar()), Qt::NoToolBarArea);
    EXPECT_EQ(window->toolBarArea(window->getStandardToolBar()), Qt::TopToolBarArea);
}

} // namespace

#include "documenteditorview_test.moc"
