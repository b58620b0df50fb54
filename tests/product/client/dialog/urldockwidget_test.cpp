/*
 * Tests the web-link pane. UrlListWidget keeps each address once, sorted, with its description;
 * UrlDockWidget adds links through AddUrlDialog, edits descriptions through an input dialog, shows
 * the clicked link's description, emits load and remove requests and takes drags and drops of
 * https addresses; UrlToolButton starts a drag only for an https link moved past the drag
 * distance. DockSignals turns each signal the dock emits into a line of text so tests compare
 * whole sequences. Modal dialogs are answered by handlers queued on a ModalDialogDriver in the
 * order they open, and driver.done() is checked after each action.
 */
#include "product/client/dialog/addurldialog.h"
#include "product/client/dialog/urldockwidget.h"
#include "product/client/dialog/urllistwidget.h"
#include "product/client/dialog/urltoolbutton.h"
#include "tests/support/itemtexts.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldialogdriver.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using testsupport::ModalDialogDriver;

namespace {

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

// Builds a link from UTF-8 text with a description, empty by default.
Url Link(const char* text, const char* description = "")
{
    Url url { QString::fromUtf8(text) };
    url.setDescription(QString::fromUtf8(description));
    return url;
}

// Records what the dock emits, in order.
struct DockSignals
{
    explicit DockSignals(UrlDockWidget& dock)
    {
        QObject::connect(&dock, qOverload<Url>(&UrlDockWidget::newUrl), [this](Url url) {
            events << QStringLiteral("new ") + url.toString() + QStringLiteral(" [") + url.getDescription() + "]";
        });
        QObject::connect(&dock, qOverload<Url>(&UrlDockWidget::addUrl), [this](Url url) {
            events << QStringLiteral("add ") + url.toString() + QStringLiteral(" [") + url.getDescription() + "]";
        });
        QObject::connect(&dock, qOverload<Url>(&UrlDockWidget::editUrl), [this](Url url) {
            events << QStringLiteral("edit ") + url.toString() + QStringLiteral(" [") + url.getDescription() + "]";
        });
        QObject::connect(&dock, qOverload<Url>(&UrlDockWidget::loadUrl),
            [this](Url url) { events << QStringLiteral("load ") + url.toString(); });
        // removeUrl carries the list item, so the event records the item's text.
        QObject::connect(&dock, qOverload<QListWidgetItem*>(&UrlDockWidget::removeUrl),
            [this](QListWidgetItem* item) { events << QStringLiteral("remove ") + item->text(); });
    }
    QStringList events;
};

// Fills the add dialog's fields as a user would and presses OK (or Cancel).
ModalDialogDriver::Handler FillAddUrlDialog(const QString& url, const QString& description, bool ok = true)
{
    // Captures by value because the handler runs later, when the dialog opens, after this function
    // has returned.
    return [=](QWidget* widget) {
        auto* dialog = qobject_cast<AddUrlDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        const auto edits = dialog->findChildren<QLineEdit*>();
        edits.at(0)->clear();
        // The address is cleared and then typed as key events, as from a user; the description is
        // set directly.
        QTest::keyClicks(edits.at(0), url);
        edits.at(1)->setText(description);
        const auto buttons = dialog->findChildren<QPushButton*>();
        // The first button is OK and must be enabled by the typed address; the second is Cancel.
        if (ok) {
            ASSERT_TRUE(buttons.at(0)->isEnabled());
            buttons.at(0)->click();
        } else {
            buttons.at(1)->click();
        }
    };
}

// Returns a new QMimeData that the caller owns; the tests hold it in a unique_ptr.
QMimeData* UrlData(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

} // namespace

TEST(UrlListWidget, ListsEachAddressOnceSortedWithItsDescription)
{
    UrlListWidget list(nullptr);
    list.addUrl(Link("https://b.example.org", "Bee"));
    list.addUrl(Link("https://a.example.org", "Ay"));
    list.addUrl(Link("https://b.example.org", "Other"));
    list.addUrl(Link("https://B.example.org/x", "Case"));
    EXPECT_EQ(
        Texts(&list), (QStringList { "https://a.example.org", "https://b.example.org", "https://b.example.org/x" }));
    // The same text adds nothing and keeps the first description.
    EXPECT_EQ(list.item(1)->data(Qt::StatusTipRole).toString(), QStringLiteral("Bee"));
    // Entries are selectable but not editable, and the list itself takes no drops.
    EXPECT_EQ(list.item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    EXPECT_FALSE(list.acceptDrops());
}

TEST(UrlDockWidget, AddsALinkFromTheDialogToTheEditorThenTheList)
{
    UrlDockWidget dock(nullptr);
    DockSignals recorded(dock);
    ModalDialogDriver driver;
    driver.expect(FillAddUrlDialog(QStringLiteral("https://example.org/a"), QStringLiteral("Manual")));
    // The Add button opens AddUrlDialog; on OK the dock emits newUrl and then addUrl, and the link
    // appears in the list.
    dock.getButton(UrlDockWidget::AddButton)->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(
        recorded.events, (QStringList { "new https://example.org/a [Manual]", "add https://example.org/a [Manual]" }));
    EXPECT_EQ(Texts(dock.getUrlListWidget()), QStringList { "https://example.org/a" });

    // Cancelling the dialog emits nothing, so the number of recorded events stays 2.
    driver.expect(FillAddUrlDialog(QStringLiteral("https://example.org/b"), QString(), false));
    dock.addUrl();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(recorded.events.size(), 2);
}

TEST(UrlDockWidget, EditsTheDescriptionOnlyForOneTo255CharactersAndSaysWhyOtherwise)
{
    const struct
    {
        const char* name;
        QString typed;
        // The reason that OK gives while the dialog stays open, or empty when the text is taken.
        const char* reason;
    } rows[] = {
        { "one character", QStringLiteral("x"), "" },
        { "255 characters", QString(255, QLatin1Char('d')), "" },
        { "256 characters", QString(256, QLatin1Char('d')), "UrlDescriptionIsTooLong" },
        { "empty", QString(), "UrlDescriptionIsEmpty" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty reason marks a description that is taken.
        const bool taken = *row.reason == '\0';
        UrlDockWidget dock(nullptr);
        DockSignals recorded(dock);
        // Emitting the dock's addUrl signal puts the link into its list, which the item(0) access
        // relies on.
        emit dock.addUrl(Link("https://example.org", "Old"));
        // Edit acts on the selected entry.
        dock.getUrlListWidget()->item(0)->setSelected(true);

        ModalDialogDriver driver;
        QString prefilled;
        QString title;
        driver.expect([&](QWidget* widget) {
            auto* input = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(input, nullptr);
            prefilled = input->textValue();
            title = input->windowTitle();
            input->setTextValue(row.typed);
            input->accept();
        });
        QString shownTitle;
        QString shownText;
        if (!taken) {
            // A rejected text first shows a message box, whose title and text the driver notes,
            // and then the input dialog opens again.
            driver.expect(ModalDialogDriver::NoteMessageBox(shownTitle, shownText));
            // Still open with the typed text; the user gives up.
            driver.expect([&](QWidget* widget) {
                auto* input = qobject_cast<QInputDialog*>(widget);
                ASSERT_NE(input, nullptr);
                EXPECT_EQ(input->textValue(), row.typed);
                input->reject();
            });
        }
        dock.editUrl();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(prefilled, QStringLiteral("Old"));
        EXPECT_EQ(title, QStringLiteral("EditUrlDescription [https://example.org]"));
        // One and 255 characters are taken; 256 characters or none leave the old description in
        // place.
        const QString expected = taken ? row.typed : QStringLiteral("Old");
        EXPECT_EQ(dock.getUrlListWidget()->item(0)->data(Qt::StatusTipRole).toString(), expected);
        if (taken) {
            EXPECT_EQ(dock.getDescriptionLabel()->text(), row.typed);
            // A taken description also updates the label and is reported through editUrl with the
            // new text.
            EXPECT_EQ(recorded.events.last(), "edit https://example.org [" + row.typed + "]");
        } else {
            EXPECT_FALSE(recorded.events.last().startsWith(QStringLiteral("edit")));
            // Only the start of the message is checked, so any detail after the reason may vary.
            EXPECT_TRUE(shownText.startsWith(QString::fromLatin1(row.reason))) << shownText.toStdString();
        }
    }
}

// A description is the user's text: the pane shows it as it is, and forgets it with its link.
TEST(UrlDockWidget, ShowsADescriptionAsPlainTextUntilItsLinkLeavesTheList)
{
    UrlDockWidget dock(nullptr);
    emit dock.addUrl(Link("https://a.example.org", "<b>x</b>"));
    emit dock.addUrl(Link("https://b.example.org", "Bee"));
    UrlListWidget* list = dock.getUrlListWidget();
    QLabel* label = dock.getDescriptionLabel();

    // urlClicked shows the clicked link's description in the label without selecting the entry.
    dock.urlClicked(list->item(0));
    EXPECT_EQ(label->text(), QStringLiteral("<b>x</b>"));
    // Plain-text format makes the label show the markup characters instead of bold text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    // Another link leaving keeps it; its own link leaving empties it.
    delete list->item(1);
    EXPECT_EQ(label->text(), QStringLiteral("<b>x</b>"));
    delete list->item(0);
    // When the shown link's entry is deleted, the label falls back to a single space, the same
    // text it starts with.
    EXPECT_EQ(label->text(), QStringLiteral(" "));

    emit dock.addUrl(Link("https://c.example.org", "Sea"));
    dock.urlClicked(list->item(0));
    // Clearing the list resets the label in the same way.
    list->clear();
    EXPECT_EQ(label->text(), QStringLiteral(" "));
}

TEST(UrlDockWidget, LoadsAndRemovesTheSelectedLinksAndShowsTheClickedDescription)
{
    UrlDockWidget dock(nullptr);
    DockSignals recorded(dock);
    emit dock.addUrl(Link("https://a.example.org", "Ay"));
    emit dock.addUrl(Link("https://b.example.org", "Bee"));
    recorded.events.clear();

    UrlListWidget* list = dock.getUrlListWidget();
    // Before any click the label holds a single space.
    EXPECT_EQ(dock.getDescriptionLabel()->text(), QStringLiteral(" "));
    dock.urlClicked(list->item(1));
    EXPECT_EQ(dock.getDescriptionLabel()->text(), QStringLiteral("Bee"));

    // urlClicked did not select the entry, so Load and Remove find nothing selected and emit
    // nothing.
    dock.getButton(UrlDockWidget::LoadButton)->click();
    dock.getButton(UrlDockWidget::RemoveButton)->click();
    EXPECT_TRUE(recorded.events.isEmpty()) << "nothing selected";

    list->item(1)->setSelected(true);
    dock.getButton(UrlDockWidget::LoadButton)->click();
    dock.getButton(UrlDockWidget::RemoveButton)->click();
    // Both requests carry the selected entry b; the entry stays in the list because the dock only
    // emits removeUrl.
    EXPECT_EQ(recorded.events, (QStringList { "load https://b.example.org", "remove https://b.example.org" }));
    // The receiver of removeUrl decides whether the item goes.
    EXPECT_EQ(list->count(), 2);
}

TEST(UrlDockWidget, ShowsADescriptionWithMarkupAsTyped)
{
    UrlDockWidget dock(nullptr);
    emit dock.addUrl(Link("https://a.example.org", "<b>Ay</b> & \"Bee\""));
    dock.urlClicked(dock.getUrlListWidget()->item(0));
    // ShownText reads what the label displays; the markup must come through character for
    // character.
    EXPECT_EQ(testsupport::ShownText(dock.getDescriptionLabel()), QStringLiteral("<b>Ay</b> & \"Bee\""));
}

// However long a link's description, the pane asks for no more width than with a short one: the description
// wraps, whole in the label's tool tip, and every button and the pane itself stay inside the window.
TEST(UrlDockWidget, ALongDescriptionWrapsWithoutWideningThePane)
{
    // The larger of the two length limits, so each description is as long as either dialog lets a
    // user type.
    const qsizetype longest
        = std::max(AddUrlDialog::MAXIMUM_DESCRIPTION_LENGTH, UrlDockWidget::MAXIMUM_DESCRIPTION_LENGTH);
    QString words;
    // Repeats a word with spaces until long enough, then cuts to exactly longest characters, so
    // the text has places to break between words.
    while (words.size() < longest) {
        words += QStringLiteral("milestone ");
    }
    words.truncate(longest);
    // Prefixes a bold tag and cuts again, so the markup row keeps the same length.
    const QString markup = (QStringLiteral("<b>") + words).left(longest);
    const struct
    {
        const char* name;
        const char* address;
        QString description;
        bool brokenIntoLines; // a text of words shows on several lines of the pane's width; a single word cannot
    } rows[] = {
        { "words", "https://words.example.org", words, true },
        { "one word", "https://word.example.org", QString(longest, QLatin1Char('W')), false },
        { "markup", "https://markup.example.org", markup, true },
    };

    // A real main window with the dock in the bottom area, so the dock's size hints act on the
    // window's layout.
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    auto* dock = new UrlDockWidget(&window);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    // The short description is shown first to record the baseline hints.
    emit dock->addUrl(Link("https://a.example.org", "Short"));
    for (const auto& row : rows) {
        emit dock->addUrl(Link(row.address, row.description.toUtf8().constData()));
    }
    const QSize size(640, 480);
    window.resize(size);
    window.show();
    // Delivers pending layout requests and activates the window's layout so size hints and
    // geometry are current without running an event loop.
    const auto settle = [&window] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window.layout()->activate();
    };
    UrlListWidget* list = dock->getUrlListWidget();
    dock->urlClicked(list->findItems(QStringLiteral("https://a.example.org"), Qt::MatchExactly).first());
    settle();
    const QWidget* pane = dock->widget();
    // Baseline: the dock's and its pane's preferred and minimum widths while the short description
    // is shown.
    const int shortHints[] = { dock->sizeHint().width(), dock->minimumSizeHint().width(), pane->sizeHint().width(),
        pane->minimumSizeHint().width() };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Guards the row data: each description has exactly the limit's length.
        ASSERT_EQ(row.description.size(), longest);
        dock->urlClicked(list->findItems(QString::fromLatin1(row.address), Qt::MatchExactly).first());
        settle();
        EXPECT_EQ(dock->getDescriptionLabel()->text(), row.description);
        EXPECT_EQ(testsupport::ShownToolTip(dock->getDescriptionLabel()), row.description);
        // Text of words must take at least two lines of the label; a single long word has no place
        // to break, so its row skips this check.
        if (row.brokenIntoLines) {
            const QLabel* label = dock->getDescriptionLabel();
            EXPECT_GE(label->contentsRect().height(), 2 * label->fontMetrics().lineSpacing())
                << "the description shows on one line of " << label->contentsRect().width() << " px";
        }
        const int hints[] = { dock->sizeHint().width(), dock->minimumSizeHint().width(), pane->sizeHint().width(),
            pane->minimumSizeHint().width() };
        // Each hint is compared with the same hint measured for the short description; none may
        // grow.
        for (std::size_t i = 0; i < std::size(hints); ++i) {
            EXPECT_LE(hints[i], shortHints[i]) << "hint " << i;
        }
        // The window keeps its 640 by 480 size and the dock lies wholly inside it.
        EXPECT_EQ(window.size(), size);
        EXPECT_TRUE(window.rect().contains(QRect(dock->mapTo(&window, QPoint(0, 0)), dock->size())));
        for (auto which : { UrlDockWidget::LoadButton, UrlDockWidget::AddButton, UrlDockWidget::EditButton,
                 UrlDockWidget::RemoveButton, UrlDockWidget::CloseButton }) {
            const QToolButton* button = dock->getButton(which);
            // Every button stays visible and inside the window, whatever the description's length.
            EXPECT_TRUE(button->isVisible()) << which;
            EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size()))) << which;
        }
    }
    // Nothing described, no tool tip.
    list->clear();
    // With no entry shown the label carries no tool tip.
    EXPECT_TRUE(dock->getDescriptionLabel()->toolTip().isEmpty());
}

TEST(UrlDockWidget, ReadOnlyKeepsOnlyTheLoadButton)
{
    UrlDockWidget dock(nullptr);
    // Read-only disables Add, Edit, Remove and Close, leaving Load enabled.
    dock.setReadOnly(true);
    EXPECT_TRUE(dock.getButton(UrlDockWidget::LoadButton)->isEnabled());
    for (auto button : { UrlDockWidget::AddButton, UrlDockWidget::EditButton, UrlDockWidget::RemoveButton,
             UrlDockWidget::CloseButton }) {
        EXPECT_FALSE(dock.getButton(button)->isEnabled()) << button;
    }
    // Leaving read-only enables all five buttons again.
    dock.setReadOnly(false);
    for (auto button : { UrlDockWidget::LoadButton, UrlDockWidget::AddButton, UrlDockWidget::EditButton,
             UrlDockWidget::RemoveButton, UrlDockWidget::CloseButton }) {
        EXPECT_TRUE(dock.getButton(button)->isEnabled()) << button;
    }
}

TEST(UrlDockWidget, EnablesAndHidesOneButtonOrAllAndWarnsOfOthers)
{
    UrlDockWidget dock(nullptr);
    dock.setButtonEnabled(UrlDockWidget::EditButton, false);
    EXPECT_FALSE(dock.getButton(UrlDockWidget::EditButton)->isEnabled());
    EXPECT_TRUE(dock.getButton(UrlDockWidget::AddButton)->isEnabled());
    // AllButtons disables every button; the loop walks the enum values from LoadButton to
    // CloseButton as consecutive integers.
    dock.setButtonEnabled(UrlDockWidget::AllButtons, false);
    for (int button = UrlDockWidget::LoadButton; button <= UrlDockWidget::CloseButton; ++button) {
        EXPECT_FALSE(dock.getButton(UrlDockWidget::Buttons(button))->isEnabled()) << button;
    }
    dock.setButtonVisible(UrlDockWidget::CloseButton, false);
    EXPECT_TRUE(dock.getButton(UrlDockWidget::CloseButton)->isHidden());
    EXPECT_FALSE(dock.getButton(UrlDockWidget::LoadButton)->isHidden());

    testsupport::MessageRecorder recorder;
    // Buttons(6) and Buttons(-1) are not buttons the dock knows: each call only logs a warning, so
    // Load stays disabled and Close stays hidden.
    dock.setButtonEnabled(UrlDockWidget::Buttons(6), true);
    dock.setButtonVisible(UrlDockWidget::Buttons(-1), true);
    EXPECT_EQ(recorder.warnings(),
        (QStringList { "UrlDockWidget::setButtonEnabled: bad button", "UrlDockWidget::setButtonVisible: bad button" }));
    EXPECT_FALSE(dock.getButton(UrlDockWidget::LoadButton)->isEnabled());
    EXPECT_TRUE(dock.getButton(UrlDockWidget::CloseButton)->isHidden());
}

TEST(UrlDockWidget, TakesADragOnlyWhenEveryAddressIsHttps)
{
    const struct
    {
        const char* name;
        QList<QUrl> urls;
        bool accepted;
    } rows[] = {
        { "one https", { QUrl("https://example.org") }, true },
        { "https in capitals", { QUrl("HTTPS://example.org") }, true },
        { "two https", { QUrl("https://a.example.org"), QUrl("https://b.example.org") }, true },
        { "https and http", { QUrl("https://a.example.org"), QUrl("http://b.example.org") }, false },
        { "a file", { QUrl::fromLocalFile("/tmp/x") }, false },
        { "no addresses", {}, false },
    };
    UrlDockWidget dock(nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QMimeData> data(UrlData(row.urls));
        // With no addresses the data carries text alone, so text that reads like an address is not
        // taken.
        if (row.urls.isEmpty()) {
            data->setText(QStringLiteral("https://example.org"));
        }
        QDragEnterEvent enter(
            QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Events start out accepted; clearing the flag makes isAccepted reflect only the dock's
        // handler.
        enter.setAccepted(false);
        QApplication::sendEvent(&dock, &enter);
        EXPECT_EQ(enter.isAccepted(), row.accepted);
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        move.setAccepted(false);
        QApplication::sendEvent(&dock, &move);
        EXPECT_EQ(move.isAccepted(), row.accepted);
        if (row.accepted) {
            // An accepted drag is taken as a copy even though a move is also offered.
            EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        }
    }
}

namespace {

// Qt delivers a drop only at the end of a real drag; the test hands the event to the handler itself.
class DroppableUrlDockWidget : public UrlDockWidget
{
public:
    // Builds the dock with no parent; the using declaration below makes the protected dropEvent
    // callable from the test.
    DroppableUrlDockWidget()
        : UrlDockWidget(nullptr)
    { }
    using UrlDockWidget::dropEvent;
};

} // namespace

TEST(UrlDockWidget, ADropAddsEverySecureAddressInOrderWithoutDescription)
{
    DroppableUrlDockWidget dock;
    DockSignals recorded(dock);
    std::unique_ptr<QMimeData> data(UrlData({ QUrl("https://b.example.org"), QUrl("http://c.example.org"),
        QUrl("HTTPS://a.example.org"), QUrl("https://b.example.org") }));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    dock.dropEvent(&drop);
    // The duplicate b is still emitted as new and add a second time, while the list below holds it
    // once.
    EXPECT_EQ(recorded.events,
        (QStringList { "new https://b.example.org []", "add https://b.example.org []", "new https://a.example.org []",
            "add https://a.example.org []", "new https://b.example.org []", "add https://b.example.org []" }));
    // The list keeps each address once, sorted.
    EXPECT_EQ(Texts(dock.getUrlListWidget()), (QStringList { "https://a.example.org", "https://b.example.org" }));
}

namespace {

// Counts drags instead of running one, which would wait for a drop.
class CountingUrlToolButton : public UrlToolButton
{
public:
    CountingUrlToolButton()
        : UrlToolButton(nullptr)
    { }
    // Number of times performDrag was called.
    int drags = 0;

protected:
    void performDrag() override { ++drags; }
};

void Press(QWidget* widget, QPoint at)
{
    QMouseEvent press(
        QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void MoveWithLeftButton(QWidget* widget, QPoint to)
{
    // A move changes no button but reports the left button as held, as during a drag.
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

TEST(UrlToolButton, DragsOnlyAnHttpsLinkAndOnlyPastTheDragDistance)
{
    // One pixel past the drag distance.
    const int far = QApplication::startDragDistance() + 1;
    const struct
    {
        const char* url;
        int distance;
        int drags;
    } rows[] = {
        { "https://example.org", far, 1 },
        { "HTTPS://example.org", far, 1 },
        { "https://example.org", QApplication::startDragDistance(), 0 },
        { "http://example.org", far, 0 },
        { "", far, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.url) + " moved " + std::to_string(row.distance));
        CountingUrlToolButton button;
        // A large button keeps the moved-to point inside it.
        button.resize(200, 200);
        button.setUrl(QUrl(QString::fromLatin1(row.url)));
        Press(&button, QPoint(10, 10));
        // The move is horizontal only, so its length is row.distance: moving exactly the start
        // distance starts no drag, one pixel more does.
        MoveWithLeftButton(&button, QPoint(10 + row.distance, 10));
        // Only https links, in any letter case, are dragged; http and an empty link are not.
        EXPECT_EQ(button.drags, row.drags);
    }
}
