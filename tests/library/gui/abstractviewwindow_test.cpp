/*
 * Checks AbstractViewWindow on several fronts. It covers how replies reach its processReply and
 * processError overrides, and how it builds its caption, menu bar, status bar and standard
 * toolbar. It also covers the static addAction helpers and how mode calls pass to its Mode object.
 * RecordingView logs each handled reply and mode step and lifts protected members into view.
 * testsupport::BusRecorder is wired to a window to answer its requests and to emit replies and
 * events at it. Two tests install the English translation from the resource, so the compared texts
 * are the shipped ones.
 */
#include "library/gui/abstractviewwindow.h"

#include "tests/support/busrecorder.h"
#include "tests/support/modaldialogdriver.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// A view that records what reaches its reply handlers and its mode slots, and shows its protected parts.
class RecordingView : public AbstractViewWindow
{
public:
    using AbstractViewWindow::AbstractViewWindow;
    using AbstractViewWindow::m_editMenu;
    using AbstractViewWindow::m_fileMenu;
    using AbstractViewWindow::m_fileMenuAction;
    using AbstractViewWindow::m_helpMenu;
    using AbstractViewWindow::m_helpMenuAction;
    using AbstractViewWindow::m_mode;
    using AbstractViewWindow::m_standardToolBar;
    using AbstractViewWindow::m_statusBar;
    using AbstractViewWindow::m_toolsMenu;
    using AbstractViewWindow::m_viewMenu;

    // One entry per handler call. processReply receives no error codes, so its entries store zero
    // for both.
    struct Handled
    {
        std::string handler;
        common::Opcode majorOpcode;
        common::Opcode minorOpcode;
        std::string request;
        common::Ercode majorErcode;
        common::Ercode minorErcode;
        std::string reply;
    };
    std::vector<Handled> handled;
    std::vector<std::string> modeSteps;

    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const std::string& reply) override
    {
        handled.push_back({ "processReply", majorOpcode, minorOpcode, request, 0, 0, reply });
    }
    void processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override
    {
        handled.push_back({ "processError", majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply });
    }
    // Each step is logged with the numeric mode id, and the mode test matches the log in order.
    void enterMode(int mode) override { modeSteps.push_back("enter " + std::to_string(mode)); }
    void leaveMode(int mode) override { modeSteps.push_back("leave " + std::to_string(mode)); }
};

TEST(AbstractViewWindow, SplitsRepliesByTheirErrorCodesBeforeTheRequestReturns)
{
    struct Row
    {
        common::Ercode majorErcode;
        common::Ercode minorErcode;
        const char* handler;
    };
    // Only both codes zero reach processReply. Any non-zero code, in either position and negative
    // included, goes to processError.
    const Row rows[] = {
        { 0, 0, "processReply" },
        { 0, 1, "processError" },
        { 1, 0, "processError" },
        { -1, 1, "processError" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "error codes " << row.majorErcode << ", " << row.minorErcode);
        RecordingView window(nullptr);
        testsupport::BusRecorder bus;
        bus.wire(&window);
        bus.answer(41, { row.majorErcode, row.minorErcode, "reply bytes" });

        // The single entry is checked as soon as emit returns, so the answer has to be handled
        // inside the request call.
        emit window.deliverRequest(41, -35, "request bytes");

        ASSERT_EQ(window.handled.size(), 1u);
        const auto& handled = window.handled[0];
        EXPECT_EQ(handled.handler, row.handler);
        EXPECT_EQ(handled.majorOpcode, 41);
        EXPECT_EQ(handled.minorOpcode, -35);
        EXPECT_EQ(handled.request, "request bytes");
        EXPECT_EQ(handled.majorErcode, row.majorErcode);
        EXPECT_EQ(handled.minorErcode, row.minorErcode);
        EXPECT_EQ(handled.reply, "reply bytes");
    }
}

TEST(AbstractViewWindow, PassesEverySuccessfulReplyOnWhateverItsOpcodes)
{
    RecordingView window(nullptr);
    testsupport::BusRecorder bus;
    bus.wire(&window);

    // The first reply gives only its major opcode and still arrives with minor opcode 1. The
    // negative major opcode is handled too. The event reaches neither handler, which leaves two
    // entries.
    emit bus.deliverReply(54);
    emit bus.deliverReply(-26, -36, "r", 0, 0, "x");
    emit bus.deliverEvent(-3);

    ASSERT_EQ(window.handled.size(), 2u);
    EXPECT_EQ(window.handled[0].minorOpcode, 1);
    EXPECT_EQ(window.handled[1].majorOpcode, -26);
}

TEST(AbstractViewWindow, ComposesTheCaptionFromTitleServerAndUser)
{
    struct Row
    {
        const char* title;
        const char* server;
        const char* user;
        const char* caption;
    };
    // An empty server drops the bracket and the user with it. A user adds "user @" inside the
    // bracket. An empty title with no user gives an empty caption. Percent placeholders in any
    // input must come out literally.
    const Row rows[] = {
        { "Browser", "", "", "Browser" },
        { "Browser", "", "Jane Doe", "Browser" },
        { "Browser", "db.example", "Jane Doe", "Browser [Jane Doe @ db.example]" },
        { "Browser", "db.example", "", "Browser [db.example]" },
        { "", "db.example", "", "" },
        { "", "db.example", "Jane Doe", " [Jane Doe @ db.example]" },
        { "%1 %2", "a%1", "b%2", "%1 %2 [b%2 @ a%1]" },
    };
    RecordingView window(nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.title << "|" << row.server << "|" << row.user);
        // Resetting the title first proves that every call writes the caption, the empty one
        // included.
        window.setWindowTitle("stale");
        window.setWindowCaption(row.title, row.server, row.user);
        EXPECT_EQ(window.windowTitle().toStdString(), row.caption);
    }
}

TEST(AbstractViewWindow, BuildsTheMenusStatusBarAndADetachedToolBar)
{
    RecordingView window(nullptr);

    const QList<QAction*> entries = window.menuBar()->actions();
    // The menu bar holds exactly the five menus in this order, and the File and Help entries are
    // the stored actions.
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0]->menu(), window.m_fileMenu);
    EXPECT_EQ(entries[1]->menu(), window.m_editMenu);
    EXPECT_EQ(entries[2]->menu(), window.m_viewMenu);
    EXPECT_EQ(entries[3]->menu(), window.m_toolsMenu);
    EXPECT_EQ(entries[4]->menu(), window.m_helpMenu);
    EXPECT_EQ(entries[0], window.m_fileMenuAction);
    EXPECT_EQ(entries[4], window.m_helpMenuAction);
    EXPECT_EQ(window.m_statusBar, window.statusBar());
    EXPECT_EQ(window.minimumSize(), QSize(800, 600));
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(window.m_mode->parent(), &window);
    EXPECT_EQ(window.getMode(), -1);
    // The standard toolbar exists from construction but sits in no area until
    // initializeStandardToolBar places it at the top.
    EXPECT_EQ(window.toolBarArea(window.m_standardToolBar), Qt::NoToolBarArea);

    window.initializeStandardToolBar();

    EXPECT_EQ(window.m_standardToolBar->objectName(), "StandardToolBar");
    EXPECT_EQ(window.toolBarArea(window.m_standardToolBar), Qt::TopToolBarArea);
    // Visibility is only true once the window itself is shown.
    window.show();
    EXPECT_TRUE(window.m_standardToolBar->isVisible());
}

TEST(AbstractViewWindow, HidesAMenuThroughItsMenuBarEntry)
{
    RecordingView window(nullptr);
    window.show();
    // Hiding the File menu's menu-bar action hides that entry alone.
    window.m_fileMenuAction->setVisible(false);
    EXPECT_FALSE(window.menuBar()->actions()[0]->isVisible());
    EXPECT_TRUE(window.menuBar()->actions()[1]->isVisible());
}

TEST(AbstractViewWindow, MakesActionsWithOptionalMenuIconShortcutAndStatusTip)
{
    RecordingView window(nullptr);
    QObject owner;
    QMenu menu;
    const QIcon icon(QPixmap(16, 16));

    struct Row
    {
        const char* name;
        QAction* action;
        bool inMenu;
        bool hasIcon;
        QKeySequence shortcut;
        QString statusTip;
    };
    // Every overload parents the action to the given owner. Only overloads given a menu append to
    // it. An empty shortcut string leaves no shortcut, and an empty tip leaves none.
    const Row rows[] = {
        { "text", AbstractViewWindow::addAction(&owner, "Open", "Open it."), false, false, {}, "Open it." },
        { "menu, text", AbstractViewWindow::addAction(&owner, &menu, "Open", ""), true, false, {}, "" },
        { "icon, text", AbstractViewWindow::addAction(&owner, icon, "Open", ""), false, true, {}, "" },
        { "menu, icon, text", AbstractViewWindow::addAction(&owner, &menu, icon, "Open", "Tip"), true, true, {},
            "Tip" },
        { "menu, text, shortcut", AbstractViewWindow::addAction(&owner, &menu, "Save", "Ctrl+S", ""), true, false,
            QKeySequence(Qt::CTRL | Qt::Key_S), "" },
        { "menu, text, empty shortcut", AbstractViewWindow::addAction(&owner, &menu, "Save", "", "Tip"), true, false,
            {}, "Tip" },
        { "menu, icon, text, shortcut", AbstractViewWindow::addAction(&owner, &menu, icon, "Print", "Ctrl+P", "Tip"),
            true, true, QKeySequence(Qt::CTRL | Qt::Key_P), "Tip" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.action->parent(), &owner);
        EXPECT_EQ(menu.actions().contains(row.action), row.inMenu);
        EXPECT_EQ(!row.action->icon().isNull(), row.hasIcon);
        EXPECT_EQ(row.action->shortcut(), row.shortcut);
        EXPECT_EQ(row.action->statusTip(), row.statusTip);
    }
    // Actions are appended in the order they were made.
    EXPECT_EQ(menu.actions().size(), 5);
    // The last row made is last in the menu. The two rows without a menu are not among the five.
    EXPECT_EQ(menu.actions().last(), rows[6].action);
}

TEST(AbstractViewWindow, HandsModeCallsToItsRegistryAndReactsToItsSteps)
{
    RecordingView window(nullptr);
    // Ids follow registration order, 0, 1 and 2, as the step log shows. Busy is registered under
    // LoggedOn.
    const int loggedOff = window.registerMode(-1, "LoggedOff");
    const int loggedOn = window.registerMode("LoggedOn", -1);
    const int busy = window.registerMode(loggedOn, "Busy");
    QAction action(&window);
    // The action is disabled on entering LoggedOff and enabled on entering LoggedOn. Nothing is
    // set for Busy, so it stays enabled there.
    window.registerProp(loggedOn, Mode::Entering, &action, "enabled", true);
    window.registerProp(loggedOff, Mode::Entering, &action, "enabled", false);
    window.registerTran(loggedOff, loggedOn);

    window.setMode(loggedOff);
    EXPECT_FALSE(action.isEnabled());
    window.setMode(busy); // refused: only LoggedOn may follow LoggedOff
    EXPECT_EQ(window.getMode(), loggedOff);
    window.setMode(loggedOn);
    window.setMode(busy);

    EXPECT_TRUE(action.isEnabled());
    EXPECT_EQ(window.getModeName(busy), "Busy");
    EXPECT_EQ(window.m_mode->getMode(), busy);
    // Entering LoggedOff logs enter 0, and the refused step logs nothing. LoggedOn logs leave 0
    // and enter 1. Busy logs leave 1, enter 1, enter 2.
    EXPECT_THAT(window.modeSteps, ElementsAre("enter 0", "leave 0", "enter 1", "leave 1", "enter 1", "enter 2"));
}

TEST(AbstractViewWindow, AClosedWindowDeletesItselfAndItsMode)
{
    // QPointer turns null when its object is deleted, so it can watch both objects without
    // dangling.
    QPointer<RecordingView> window = new RecordingView(nullptr);
    QPointer<Mode> mode = window->m_mode;
    window->show();

    window->close();
    // Closing a WA_DeleteOnClose window only posts a deferred delete, so it is dispatched here.
    // The Mode object goes with the window because the window is its parent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(mode.isNull());
}

TEST(AbstractViewWindow, AboutBoxShowsTheNameVersionAndLicenceText)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(":build/client_en.qm"));
    QCoreApplication::installTranslator(&translator);
    RecordingView window(nullptr);
    testsupport::ModalDialogDriver driver;
    QString title;
    QString label;
    QString text;
    bool readOnly = false;
    QSize minimumSize;
    // The callback receives the modal dialog, reads what it shows, then clicks OK. Without that
    // click, the modal dialog would keep helpAbout from returning.
    driver.expect([&](QWidget* dialog) {
        title = dialog->windowTitle();
        label = dialog->findChild<QLabel*>()->text();
        text = dialog->findChild<QTextEdit*>()->toPlainText();
        readOnly = dialog->findChild<QTextEdit*>()->isReadOnly();
        minimumSize = dialog->minimumSize();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });

    window.helpAbout();

    // The captured strings already hold translated text, so the translator can go before checking,
    // leaving later tests untranslated.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(title, "About Brolvane...");
    EXPECT_TRUE(label.contains("Brolvane Client")) << label.toStdString();
    EXPECT_TRUE(label.contains(BRV_VERSION)) << label.toStdString();
    EXPECT_TRUE(text.startsWith("Brolvane Client")) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains("Adwaita"));
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(minimumSize, QSize(640, 480));
    // No modal widget may remain once OK has closed the box.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AbstractViewWindow, ShowsTheMenuTitlesFromTheSharedTexts)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(":build/client_en.qm"));
    QCoreApplication::installTranslator(&translator);
    RecordingView window(nullptr);
    // Removing the translator straight after construction proves the menu and toolbar titles are
    // set while the window is built.
    QCoreApplication::removeTranslator(&translator);

    QStringList titles;
    for (QAction* entry : window.menuBar()->actions()) {
        titles << entry->text();
    }
    EXPECT_EQ(titles, QStringList({ "File", "Edit", "View", "Tools", "Help" }));
    EXPECT_EQ(window.m_standardToolBar->windowTitle(), "Standard");
}

} // namespace
