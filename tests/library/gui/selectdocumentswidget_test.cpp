/*
 * Drives the document picker and its dialog against a fake server that serves a small folder tree.
 * The fixture builds the tree in a FakeDirectory, teaches it to a FakeServer, points
 * MessageDispatcher at the server and registers a user whose home folder is HOME. It then places
 * the picker's layout on a host widget. Controls finds the navigation buttons, the three lists and
 * the six action buttons by their positions in that layout, and enabled() reduces the action
 * buttons to a six-character string. Tests move folders and documents between the lists, walk the
 * folder history, inject server faults and read back the folder requests sent.
 */
#include "library/gui/selectdocumentsdialog.h"
#include "library/gui/selectdocumentswidget.h"

#include "library/core/lib/registry.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "schema/selectfolderreply3.pb.h"
#include "schema/selectfolderrequest3.pb.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <climits>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testsupport::FakeDirectory;
using testsupport::FakeServer;

// Folder ids of the fake tree: HOME has the subfolders ALPHA and BETA, and ALPHA has ALPHA_ONE.
constexpr int HOME = 10;
constexpr int ALPHA = 11;
constexpr int BETA = 12;
constexpr int ALPHA_ONE = 13;

// The picker's controls, found through the layout it hands its host: three columns of a header row, a list and
// a row of two buttons.
struct Controls
{
    explicit Controls(SelectDocumentsWidget& widget)
    {
        // getLayout holds one layout per column. In each column, item 0 is a header row, item 1
        // the list and item 2 a row of two buttons.
        QLayout* columns = widget.getLayout();
        const auto column = [columns](int index) { return columns->itemAt(index)->layout(); };
        // Takes a column index of 0, 1 or 2 and a position of 0 or 1 in that column's button row.
        const auto button = [column](int index, int position) {
            return qobject_cast<QPushButton*>(column(index)->itemAt(2)->layout()->itemAt(position)->widget());
        };
        QLayout* navigation = column(0)->itemAt(0)->layout();
        // The back, home and forward buttons sit at items 3, 5 and 7 of the first column's header
        // row.
        back = qobject_cast<QToolButton*>(navigation->itemAt(3)->widget());
        home = qobject_cast<QToolButton*>(navigation->itemAt(5)->widget());
        forward = qobject_cast<QToolButton*>(navigation->itemAt(7)->widget());
        folders = qobject_cast<QListWidget*>(column(0)->itemAt(1)->widget());
        unselected = qobject_cast<QListWidget*>(column(1)->itemAt(1)->widget());
        selected = qobject_cast<QListWidget*>(column(2)->itemAt(1)->widget());
        include = button(0, 0);
        includeAll = button(0, 1);
        add = button(1, 0);
        addAll = button(1, 1);
        remove = button(2, 0);
        removeAll = button(2, 1);
    }

    // Which of Include, Include All, Add, Add All, Remove, Remove All are enabled, as a string of 0 and 1.
    std::string enabled() const
    {
        std::string flags;
        // This order fixes each character's meaning. For example, "010100" means Include All and
        // Add All are enabled and the other four are not.
        for (const QPushButton* button : { include, includeAll, add, addAll, remove, removeAll }) {
            flags += button->isEnabled() ? '1' : '0';
        }
        return flags;
    }

    QToolButton* back;
    QToolButton* home;
    QToolButton* forward;
    QListWidget* folders;
    QListWidget* unselected;
    QListWidget* selected;
    QPushButton* include;
    QPushButton* includeAll;
    QPushButton* add;
    QPushButton* addAll;
    QPushButton* remove;
    QPushButton* removeAll;
};

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

QListWidgetItem* Item(const QListWidget* list, const QString& text)
{
    // Matches the item text exactly and returns the first of several equal items, or null when
    // there is none.
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Builds a document with only its id and name set.
brv::data::Document MakeDocument(int id, const std::string& name)
{
    brv::data::Document document;
    document.set_document_id(id);
    document.set_document_name(name);
    return document;
}

// The picker on a host window, against a fake server that holds a home folder H with the subfolders Alpha (which
// has Alpha One) and Beta, and a few documents in each.
class DocumentPickerTest : public testing::Test
{
protected:
    DocumentPickerTest()
    {
        // Parent id 0 makes HOME the root of the tree.
        directory.addFolder(HOME, 0, "Home");
        directory.addFolder(ALPHA, HOME, "Alpha");
        directory.addFolder(BETA, HOME, "Beta");
        directory.addFolder(ALPHA_ONE, ALPHA, "Alpha One");
        // Home holds Budget (500) and Agenda (501), Alpha holds Plan (510) and Beta holds Brief
        // (520). Alpha One holds no document.
        directory.addDocument(500, HOME, "Budget");
        directory.addDocument(501, HOME, "Agenda");
        directory.addDocument(510, ALPHA, "Plan");
        directory.addDocument(520, BETA, "Brief");
        // Installs the directory's request handlers on the server. A test can replace a handler
        // and call this again to restore them.
        directory.teach(server);

        // Resets the shared singletons for every test: the cryptographer is cleared and the
        // dispatcher points at the fake server's local port. The registry then holds user 7, whose
        // home folder is HOME.
        CryptographerSingleton::instance()->clear();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        brv::data::User user;
        user.set_user_id(7);
        user.set_user_folder_id(HOME);
        RegistrySingleton::instance()->setUser(user);

        // Moves the picker's controls onto the host through its layout, so they become children of
        // host.
        hostLayout->addLayout(widget->getLayout());
    }
    // Clears the registry singleton so the user does not carry over into the next test.
    ~DocumentPickerTest() override { RegistrySingleton::instance()->clear(); }

    // The folder ids of the folder requests sent so far, in order; the request log is cleared.
    std::vector<int> openedFolders()
    {
        std::vector<int> ids;
        for (const auto& request : server.requests()) {
            // Only SELECT_FOLDER requests are kept, and each yields the folder_parent_id of its
            // payload.
            if (request.header.majorOpcode == FakeDirectory::SELECT_FOLDER) {
                brv::data::SelectFolderRequest select;
                EXPECT_TRUE(select.ParseFromString(request.payload));
                ids.push_back(select.folder_parent_id());
            }
        }
        // Clearing the log means each call returns only the folders requested since the previous
        // call.
        server.clearRequests();
        return ids;
    }

    void openFolder(const QString& name)
    {
        QListWidgetItem* item = Item(controls.folders, name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // Emits the double-click signal directly, which opens the folder.
        emit controls.folders->itemDoubleClicked(item);
    }

    void choose(QListWidget* list, const QStringList& names)
    {
        for (const QString& name : names) {
            QListWidgetItem* item = Item(list, name);
            ASSERT_NE(item, nullptr) << name.toStdString();
            // Adds to the list's selection without clearing items chosen earlier.
            item->setSelected(true);
        }
    }

    FakeDirectory directory; // outlives the server, whose handlers use it
    FakeServer server;
    QWidget host;
    QVBoxLayout* hostLayout = new QVBoxLayout(&host);
    // The widget is a child of host and is deleted with it. controls is declared after it, so it
    // is built from a fully constructed widget.
    SelectDocumentsWidget* widget = new SelectDocumentsWidget(&host);
    Controls controls { *widget };
};

TEST_F(DocumentPickerTest, StartsWithEmptyListsAndEveryActionDisabled)
{
    EXPECT_EQ(controls.folders->parentWidget(), &host);
    // Before init nothing is listed or requested and all six action buttons are off. The three
    // navigation buttons are enabled from the start.
    EXPECT_EQ(controls.enabled(), "000000");
    EXPECT_TRUE(controls.back->isEnabled());
    EXPECT_TRUE(controls.home->isEnabled());
    EXPECT_TRUE(controls.forward->isEnabled());
    EXPECT_EQ(controls.folders->count() + controls.unselected->count() + controls.selected->count(), 0);
    EXPECT_EQ(server.requestCount(), 0u);
}

// The lists' header rows keep the navigation row's height without painting an empty button beside their labels.
TEST_F(DocumentPickerTest, ShowsOnlyButtonsThatCarryAnIconOrArrow)
{
    host.show();
    // Waits until the host is really exposed, so visibility and geometry hold real values.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (const QToolButton* button : host.findChildren<QToolButton*>()) {
        EXPECT_TRUE(!button->isVisible() || !button->icon().isNull() || button->arrowType() != Qt::NoArrow);
    }
    // The header rows of the lists keep the same height, so the unselected list starts at the same
    // y as the folder list.
    EXPECT_EQ(controls.unselected->mapTo(&host, QPoint()).y(), controls.folders->mapTo(&host, QPoint()).y());
}

TEST_F(DocumentPickerTest, InitListsTheHomeFoldersSubfoldersAndOffersItsDocuments)
{
    widget->setUserId(99); // the home folder still comes from the logged-on user
    widget->addExcludedDocument(501);
    // An exclusion may name a document outside the tree: 999 is still sent.
    widget->addExcludedDocument(999);
    widget->init();

    // init sends two requests: one for HOME's subfolders and one for its documents without the
    // excluded ids. Only Budget is offered.
    EXPECT_EQ(Texts(controls.folders), (QStringList { "Alpha", "Beta" }));
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Budget" }));
    EXPECT_EQ(controls.folders->item(0)->type(), SelectDocumentsWidget::FOLDER_ITEM_TYPE);
    EXPECT_EQ(controls.unselected->item(0)->type(), SelectDocumentsWidget::DOCUMENT_ITEM_TYPE);
    // Each document item carries its Document in DOCUMENT_ROLE.
    EXPECT_EQ(controls.unselected->item(0)
                  ->data(SelectDocumentsWidget::DOCUMENT_ROLE)
                  .value<brv::data::Document>()
                  .document_id(),
        500);
    // Include All on; Add and Add All keep their state until a document is chosen.
    EXPECT_EQ(controls.enabled(), "010000");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The first request is a folder request with minor opcode 1 and parent HOME. The second is the
    // document request for HOME, carrying both excluded ids in any order.
    EXPECT_EQ(requests[0].header.majorOpcode, FakeDirectory::SELECT_FOLDER);
    EXPECT_EQ(requests[0].header.minorOpcode, 1);
    brv::data::SelectFolderRequest folders;
    ASSERT_TRUE(folders.ParseFromString(requests[0].payload));
    EXPECT_TRUE(folders.has_folder_parent_id());
    EXPECT_EQ(folders.folder_parent_id(), HOME);
    EXPECT_EQ(requests[1].header.majorOpcode, FakeDirectory::SELECT_DOCUMENT);
    brv::data::SelectDocumentRequest documents;
    ASSERT_TRUE(documents.ParseFromString(requests[1].payload));
    EXPECT_EQ(documents.document_folder_id(), HOME);
    EXPECT_THAT(documents.exclude_document_id(), UnorderedElementsAre(501, 999));

    choose(controls.unselected, { "Budget" });
    // With Budget chosen, Add turns on next to Include All, giving "011000".
    EXPECT_EQ(controls.enabled(), "011000");
}

TEST_F(DocumentPickerTest, WalksBackAndForwardThroughTheFoldersOpened)
{
    widget->init();
    // init opens HOME, which becomes the only entry in the history.
    ASSERT_THAT(openedFolders(), ElementsAre(HOME));

    // Back with only the home folder in the history, and forward with nothing ahead, do nothing.
    widget->undoSelectFolder();
    widget->redoSelectFolder();
    EXPECT_THAT(openedFolders(), IsEmpty());

    // Opening Alpha lists only its subfolder and empties the unselected list, so Plan is not
    // offered here.
    openFolder("Alpha");
    EXPECT_EQ(Texts(controls.folders), (QStringList { "Alpha One" }));
    EXPECT_THAT(controls.unselected->count(), 0);
    // Back reopens HOME with a new request. Double-clicking Beta then opens a folder with no
    // subfolders.
    controls.back->click();
    EXPECT_EQ(Texts(controls.folders), (QStringList { "Alpha", "Beta" }));
    openFolder("Beta");
    EXPECT_EQ(controls.folders->count(), 0);
    // Opening a folder by double click keeps the forward history: forward still opens Alpha.
    controls.forward->click();
    EXPECT_EQ(Texts(controls.folders), (QStringList { "Alpha One" }));
    // Four folder requests in order: Alpha, Home for back, Beta, then Alpha again for forward.
    EXPECT_THAT(openedFolders(), ElementsAre(ALPHA, HOME, BETA, ALPHA));
    // After that forward the history has nothing ahead, so this click sends nothing.
    controls.forward->click();
    EXPECT_THAT(openedFolders(), IsEmpty());

    // Home empties both histories.
    controls.home->click();
    // Home sends one request for HOME. With both histories emptied, back and forward then send
    // nothing.
    EXPECT_THAT(openedFolders(), ElementsAre(HOME));
    controls.back->click();
    controls.forward->click();
    EXPECT_THAT(openedFolders(), IsEmpty());
}

TEST_F(DocumentPickerTest, AFailedFolderRequestEmptiesTheListsAndLeavesTheHistory)
{
    widget->init();
    openFolder("Alpha");
    choose(controls.folders, { "Alpha One" });
    EXPECT_TRUE(controls.include->isEnabled());
    // Discards the requests made so far, so the final check sees only this part.
    openedFolders();

    // The fault closes the connection before an answer. It is lifted right after the one request
    // so later clicks are answered.
    server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseBeforeAnswer));
    openFolder("Alpha One");
    server.setFault({});
    EXPECT_EQ(controls.folders->count(), 0);
    EXPECT_EQ(controls.unselected->count(), 0);
    // With the lists empty, both Include buttons are disabled again.
    EXPECT_FALSE(controls.include->isEnabled());
    EXPECT_FALSE(controls.includeAll->isEnabled());

    // The failed folder never entered the history: back opens the home folder and forward Alpha.
    controls.back->click();
    EXPECT_EQ(Texts(controls.folders), (QStringList { "Alpha", "Beta" }));
    controls.forward->click();
    EXPECT_EQ(Texts(controls.folders), (QStringList { "Alpha One" }));
    // The failed request for Alpha One is still sent; back then goes to Home and forward to Alpha.
    EXPECT_THAT(openedFolders(), ElementsAre(ALPHA_ONE, HOME, ALPHA));
}

TEST_F(DocumentPickerTest, AnErrorAnswerListsNothingEvenWithRecordsInIt)
{
    // A refusal with records in it is not a listing: nothing is shown and the history does not grow.
    widget->init();
    // Replaces the directory's folder handler with one that answers with header values 2 and 0 and
    // a reply holding one folder named "Leaked".
    server.handle(FakeDirectory::SELECT_FOLDER, 1, [](const testsupport::FakeRequest&) {
        brv::data::SelectFolderReply reply;
        reply.add_folder()->set_folder_name("Leaked");
        return testsupport::FakeReply { 2, 0, reply.SerializeAsString() };
    });
    openFolder("Alpha");
    EXPECT_EQ(controls.folders->count(), 0);
    EXPECT_FALSE(controls.includeAll->isEnabled());
    // Restores the directory's handlers, so a request sent by back would get a normal answer; none
    // is sent.
    directory.teach(server);
    controls.back->click();
    EXPECT_EQ(controls.folders->count(), 0); // Home was the only folder in the history
}

TEST_F(DocumentPickerTest, IncludesAddsAndRemovesWithTheButtonStatesOfEachStep)
{
    widget->init();
    // Choosing Alpha enables Include, and Include All is on while folders are listed: "110000".
    choose(controls.folders, { "Alpha" });
    EXPECT_EQ(controls.enabled(), "110000");
    // Include takes Alpha out of the folder list and adds its documents to Home's, listed by name.
    controls.include->click();
    EXPECT_EQ(Texts(controls.folders), (QStringList { "Beta" }));
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Agenda", "Budget", "Plan" }));
    // "010100": Include All for Beta, and Add All for the three offered documents.
    EXPECT_EQ(controls.enabled(), "010100");

    choose(controls.unselected, { "Plan", "Agenda" });
    EXPECT_EQ(controls.enabled(), "011100");
    // Add moves both chosen documents to the selected list and turns on Remove All: "010101".
    controls.add->click();
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Budget" }));
    EXPECT_EQ(Texts(controls.selected), (QStringList { "Agenda", "Plan" }));
    EXPECT_EQ(controls.enabled(), "010101");

    // Include All takes the remaining folder, Beta, and adds Brief. With no folders left, Include
    // All goes off: "000101".
    controls.includeAll->click();
    EXPECT_EQ(controls.folders->count(), 0);
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Brief", "Budget" }));
    EXPECT_EQ(controls.enabled(), "000101");

    // Add All empties the unselected list, so only Remove All stays on.
    controls.addAll->click();
    EXPECT_EQ(controls.unselected->count(), 0);
    EXPECT_EQ(controls.selected->count(), 4);
    EXPECT_EQ(controls.enabled(), "000001");

    choose(controls.selected, { "Budget" });
    EXPECT_EQ(controls.enabled(), "000011");
    // Removing Budget returns it to the unselected list, so Add All is on again. Remove goes off
    // because no selected item is chosen.
    controls.remove->click();
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Budget" }));
    EXPECT_EQ(controls.enabled(), "000101");
    controls.removeAll->click();
    EXPECT_EQ(controls.selected->count(), 0);
    // Remove All brings all four back, listed by name, and only Add All remains on.
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Agenda", "Brief", "Budget", "Plan" }));
    EXPECT_EQ(controls.enabled(), "000100");

    const brv::data::Documents none = widget->selectedDocuments();
    EXPECT_EQ(none.document_size(), 0);
}

TEST_F(DocumentPickerTest, KeepsOneEntryPerDocumentInTheSelectedList)
{
    // Spies on the widget's setMode signal to count mode changes.
    QSignalSpy modes(widget, &SelectDocumentsWidget::setMode);
    widget->addDocument(MakeDocument(510, "Plan"));
    // A second document with id 510 is refused, so the first name, "Plan", is kept.
    widget->addDocument(MakeDocument(510, "Plan, another copy"));
    brv::data::Document unnamed;
    widget->addDocument(unnamed);
    brv::data::Document zero = MakeDocument(0, "Zero");
    widget->addDocument(zero); // an unset id counts as 0: the same document as the unnamed one
    // The unnamed document is listed with an empty text, before "Plan".
    EXPECT_EQ(Texts(controls.selected), (QStringList { "", "Plan" }));
    // The four calls yield two emissions, the first carrying modeSelectedDocumentsFilled.
    ASSERT_EQ(modes.count(), 2);
    EXPECT_EQ(modes.at(0).at(0).toInt(), widget->modeSelectedDocumentsFilled);
    EXPECT_TRUE(widget->isDocumentAdded(zero));
    // The document counts as added to the selected list, not as included.
    EXPECT_FALSE(widget->isDocumentIncluded(zero));

    const brv::data::Documents documents = widget->selectedDocuments();
    ASSERT_EQ(documents.document_size(), 2);
    // selectedDocuments keeps the list order, so Plan comes second and keeps its first name.
    EXPECT_EQ(documents.document(1).document_id(), 510);
    EXPECT_EQ(documents.document(1).document_name(), "Plan");
    EXPECT_EQ(widget->selectedItems().size(), 2);

    // A selected document is not offered again by an inclusion of its folder.
    widget->init();
    // Opening Alpha empties the unselected list and back does not refill it. The empty result
    // below therefore comes from the inclusion of Alpha alone.
    openFolder("Alpha");
    controls.back->click();
    choose(controls.folders, { "Alpha" });
    controls.include->click();
    // Plan, Alpha's only document, is already selected, so the inclusion offers nothing.
    EXPECT_EQ(Texts(controls.unselected), (QStringList {}));
}

TEST_F(DocumentPickerTest, ARemovedDocumentGoesBackEvenIntoAnotherBranchAndIsNotSelectedTwice)
{
    // Plan lives in Alpha; a host put it into the selected list before the home folder was shown.
    widget->addDocument(MakeDocument(510, "Plan"));
    widget->init();
    choose(controls.selected, { "Plan" });
    // Plan goes back to the unselected list even though it lives in Alpha, not in the listed Home.
    controls.remove->click();
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Agenda", "Budget", "Plan" }));

    // Including Alpha offers Plan a second time; adding both copies selects it once.
    choose(controls.folders, { "Alpha" });
    controls.include->click();
    // The picker keeps both Plan items rather than merging them.
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Agenda", "Budget", "Plan", "Plan" }));
    for (QListWidgetItem* item : controls.unselected->findItems("Plan", Qt::MatchExactly)) {
        item->setSelected(true);
    }
    controls.add->click();
    // Both Plan items leave the unselected list, and the selected list holds Plan once.
    EXPECT_EQ(Texts(controls.selected), (QStringList { "Plan" }));
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Agenda", "Budget" }));
}

TEST_F(DocumentPickerTest, AnExclusionKeepsLaterInclusionsFreeOfTheDocumentButLeavesItsItem)
{
    widget->init();
    // The exclusion does not touch the Budget item that is already listed.
    widget->addExcludedDocument(500);
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Agenda", "Budget" }));
    // Reloading the home folder sends the exclusion with the document request, so Budget is no
    // longer offered.
    widget->selectHomeFolder();
    EXPECT_EQ(Texts(controls.unselected), (QStringList { "Agenda" }));
}

TEST_F(DocumentPickerTest, ClearEmptiesTheFolderAndUnselectedListsOnly)
{
    widget->init();
    choose(controls.unselected, { "Agenda" });
    controls.add->click();
    widget->clear();
    EXPECT_EQ(controls.folders->count(), 0);
    EXPECT_EQ(controls.unselected->count(), 0);
    // Only the selected list survives clear.
    EXPECT_EQ(Texts(controls.selected), (QStringList { "Agenda" }));
}

TEST(DocumentPickerWithoutHost, DeletesTheControlsItWasNeverAskedToHandOver)
{
    QPointer<QWidget> list;
    {
        SelectDocumentsWidget widget(nullptr);
        // The layout is fetched but never placed on a host.
        list = Controls(widget).folders;
        ASSERT_FALSE(list.isNull());
    }
    // The list is gone once the widget is destroyed at the end of the block, so the widget deleted
    // the controls of its unused layout.
    EXPECT_TRUE(list.isNull());
}

// Reuses the picker fixture for its fake server and logged-on user; the fixture's own picker on
// the host plays no part here.
class DocumentDialogTest : public DocumentPickerTest
{
};

TEST_F(DocumentDialogTest, EnablesOkOnlyWhileDocumentsAreSelectedAndResetKeepsThem)
{
    SelectDocumentsDialog dialog(nullptr);
    // Takes the Ok and Reset buttons from the dialog's button box.
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* reset = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Reset);
    auto* pickerWidget = dialog.findChild<SelectDocumentsWidget*>();
    ASSERT_NE(pickerWidget, nullptr);
    Controls dialogControls(*pickerWidget);
    EXPECT_EQ(dialog.windowTitle(), "SelectDocumentsDialogWindowTitle");
    EXPECT_EQ(dialog.minimumSize(), QSize(800, 600));

    dialog.setUserId(7);
    dialog.addExcludedDocument(501);
    // As with the widget, init lists Home without the excluded Agenda, leaving Budget.
    dialog.init();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(Texts(dialogControls.unselected), (QStringList { "Budget" }));
    dialogControls.unselected->item(0)->setSelected(true);
    dialogControls.add->click();
    // Ok follows the selected list: it turns on once Budget is added.
    EXPECT_TRUE(ok->isEnabled());
    dialog.addDocument(MakeDocument(520, "Brief"));

    reset->click();
    // Reset leaves the selected documents in place, Brief added by the host and Budget, and Ok
    // stays on.
    EXPECT_EQ(Texts(dialogControls.selected), (QStringList { "Brief", "Budget" }));
    EXPECT_TRUE(ok->isEnabled());
    dialogControls.selected->item(0)->setSelected(true);
    // Removing Brief leaves Budget selected, so Ok stays on. Remove All then empties the list and
    // turns Ok off.
    dialogControls.remove->click();
    EXPECT_TRUE(ok->isEnabled());
    dialogControls.removeAll->click();
    EXPECT_FALSE(ok->isEnabled());
    // Add All returns both documents to the selected list before the dialog runs.
    dialogControls.addAll->click();

    // The driver clicks Ok once exec starts the modal loop, so exec returns Accepted with no user
    // input.
    testsupport::ModalDialogDriver driver;
    driver.expect(testsupport::ModalDialogDriver::ClickButtonBoxButton(QDialogButtonBox::Ok));
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    const brv::data::Documents documents = dialog.selectedDocuments();
    ASSERT_EQ(documents.document_size(), 2);
    EXPECT_EQ(documents.document(0).document_name(), "Brief");
    // selectedDocuments returns the documents in the order the list shows them.
    EXPECT_EQ(documents.document(1).document_name(), "Budget");
}

} // namespace
