/*
 * Exercises the restore-document wizard and its two selection pages against a fake server that
 * answers from a fake directory, with the clock pinned and the zone fixed so local times are
 * known. RestoreDocumentTest builds the shared data in SetUp and teaches it to the server; its
 * helpers read back the requests the server received and click views through their viewports as a
 * user would. RestoreDocumentWizardTest shows the full wizard and stands on the document page,
 * holding that page's widgets, while RestoreDocumentSelectFolderTest puts the folder page alone
 * behind a plain first page. Tests set faults or replace handlers on the server to drive the
 * failure paths, then clear them to check that the pages recover.
 */
#include "product/client/wizard/restoredocumentselectdocumentwizardpage.h"
#include "product/client/wizard/restoredocumentselectfolderwizardpage.h"
#include "product/client/wizard/restoredocumentwizard.h"

#include "library/core/lib/registry.h"
#include "library/gui/dialog/documentrevisiondialog.h"
#include "library/gui/itemtype.h"
#include "library/network/messagedispatcher.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "tests/product/client/wizard/wizardpagefixture.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakeserver.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::FakeDirectory;
using testsupport::FakeFault;
using testsupport::FakeRequest;
using testsupport::FakeServer;
using testsupport::ModalDialogDriver;

// Ids shared by the registry user and the fake directory: HOME is alice's user folder, Projects
// and Reports sit in it, and Archive sits in Projects.
constexpr int ALICE = 1;
constexpr int HOME = 100;
constexpr int PROJECTS = 110;
constexpr int REPORTS = 120;
constexpr int ARCHIVE = 130;
// A folder that was deleted: the directory does not list it.
constexpr int GONE = 150;
// The pinned current time, taken as UTC: the first listing asks from a day before it, 2026-03-09
// 12:00:00, up to it.
constexpr char NOW[] = "2026-03-10 12:00:00";
// Nine hours ahead of UTC all year.
constexpr char ZONE[] = "Asia/Tokyo";
// The exact warning both selection paths must show when the target folder already holds a live
// document of the same name; it is compared in full, so any change to the wizard's text breaks
// these tests.
constexpr char NAME_CLASH[]
    = "The selected folder already contains a document with the same name as the name of the document to be restored.";

// The shared directory: alice's home folder with a small tree, two live documents, and deleted documents whose
// revisions end at the given UTC times.
class RestoreDocumentTest : public WizardPageFixture
{
protected:
    // Points the dispatcher at the fake server's port and registers alice so the wizard knows
    // which folder is home; the data is taught to the server last, after every folder, document
    // and revision has been added.
    void SetUp() override
    {
        WizardPageFixture::SetUp();
        MessageDispatcher::setServerName("127.0.0.1");
        MessageDispatcher::setServerPort(server.port());
        brv::data::User alice;
        alice.set_user_id(ALICE);
        alice.set_user_folder_id(HOME);
        RegistrySingleton::instance()->setUser(alice);
        directory.addFolder(HOME, 0, "Alice");
        directory.addFolder(PROJECTS, HOME, "Projects");
        directory.addFolder(REPORTS, HOME, "Reports");
        directory.addFolder(ARCHIVE, PROJECTS, "Archive");
        directory.addDocument(1101, PROJECTS, "Plan");
        directory.addDocument(1201, REPORTS, "Summary");
        // Budget (500) moved from a folder that is gone into Reports before it was deleted.
        deleted(500, GONE, "Budget", "2026-03-01 08:00:00", "2026-03-05 08:00:00");
        // Budget 500's last revision ends at 09:00 UTC on the tenth, inside the first day-long
        // window, so that is its latest deletion; 501 is a second, separate document also named
        // Budget.
        deleted(500, REPORTS, "Budget", "2026-03-05 08:00:00", "2026-03-09 20:00:00");
        deleted(500, REPORTS, "Budget", "2026-03-09 20:00:00", "2026-03-10 09:00:00");
        deleted(501, PROJECTS, "Budget", "2026-03-08 08:00:00", "2026-03-10 06:00:00");
        deleted(502, PROJECTS, "Plan", "2026-03-08 08:00:00", "2026-03-10 10:00:00");
        // Minutes lies only in GONE, so no revision of it can go back to its own folder.
        deleted(503, GONE, "Minutes", "2026-03-08 08:00:00", "2026-03-10 11:00:00");
        // Notes ends 2026-03-09 18:00 UTC, which is 2026-03-10 03:00 in Tokyo, still inside the
        // first window.
        deleted(504, HOME, "Notes", "2026-03-08 08:00:00", "2026-03-09 18:00:00");
        // Ancient ends on 2026-03-01, outside the first window; it shows only once the from date
        // is moved back.
        deleted(505, REPORTS, "Ancient", "2026-02-01 08:00:00", "2026-03-01 08:00:00");
        directory.teach(server);
    }

    // Clears the registry user so the next test starts without one; the base teardown runs last,
    // the reverse of SetUp.
    void TearDown() override
    {
        RegistrySingleton::instance()->clear();
        WizardPageFixture::TearDown();
    }

    // Adds one closed revision of a deleted document, valid from from to to in UTC; the body names
    // the document and its end so revisions can be told apart, and several calls with one id build
    // that document's history.
    void deleted(int id, int folderId, const std::string& name, const std::string& from, const std::string& to)
    {
        brv::data::Document revision;
        revision.set_document_id(id);
        revision.set_document_folder_id(folderId);
        revision.set_document_name(name);
        revision.set_document_body("<p>" + name + " until " + to + "</p>");
        revision.mutable_sys_period()->set_from(from);
        revision.mutable_sys_period()->set_to(to);
        directory.addDeletedRevision(revision);
    }

    // The select-document requests the server received, in order.
    std::vector<brv::data::SelectDocumentRequest> documentSelects() const
    {
        std::vector<brv::data::SelectDocumentRequest> selects;
        for (const FakeRequest& request : server.requests()) {
            // Requests with other opcodes, such as folder selects, are skipped; each match is
            // parsed into a new element appended in place.
            if (request.header.majorOpcode == FakeDirectory::SELECT_DOCUMENT) {
                selects.emplace_back().ParseFromString(request.payload);
            }
        }
        return selects;
    }

    // The page's line that says a list could not be read: shown with its text, or hidden (an empty text).
    static QString failureLine(const QWizardPage* page)
    {
        // An empty name matches any QLabel, so this takes the first direct child label; if there
        // is none the test fails but goes on with an empty text.
        const auto* line = page->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_NE(line, nullptr);
        return line != nullptr && !line->isHidden() ? line->text() : QString();
    }

    static void click(QAbstractItemView* view, const QModelIndex& index)
    {
        // Scrolls first so the item's visual rectangle lies inside the viewport and the click
        // lands on it.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    static void doubleClick(QAbstractItemView* view, const QModelIndex& index)
    {
        view->scrollTo(index);
        // A double click begins with a click, which sets the item the double click must land on.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    // Members are built before SetUp runs and in this order, so the clock and zone are pinned
    // before the server and directory exist.
    testsupport::PinnedClock clock { NOW };
    testsupport::PinnedTimeZone zone { ZONE };
    FakeServer server;
    FakeDirectory directory;
};

// The restore wizard, shown and standing on its deleted-document page.
class RestoreDocumentWizardTest : public RestoreDocumentTest
{
protected:
    // The wizard opens on its introduction page; one next moves to the document page, so that
    // page's first listing has run before each test begins.
    void SetUp() override
    {
        RestoreDocumentTest::SetUp();
        // Built once the English texts are installed.
        wizard = std::make_unique<RestoreDocumentWizard>(nullptr);
        wizard->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
        wizard->next();
        ASSERT_EQ(wizard->currentId(), RestoreDocumentWizard::SelectDocumentPageId);
        page = qobject_cast<RestoreDocumentSelectDocumentWizardPage*>(wizard->currentPage());
        ASSERT_NE(page, nullptr);
        table = page->findChild<QTableWidget*>();
        revisions = page->findChild<QListWidget*>();
        const QList<QDateTimeEdit*> edits = page->findChildren<QDateTimeEdit*>();
        const QList<QRadioButton*> options = page->findChildren<QRadioButton*>();
        ASSERT_EQ(edits.size(), 2);
        ASSERT_EQ(options.size(), 2);
        // Relies on the children coming back in creation order: the first edit is the from date
        // and the first option is the automatic one.
        from = edits[0];
        to = edits[1];
        original = options[0];
        selected = options[1];
    }

    // Texts of one table column, top to bottom, where 0 is the name and 1 the local deletion time.
    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row) {
            texts << table->item(row, index)->text();
        }
        return texts;
    }

    QStringList revisionTexts() const
    {
        QStringList texts;
        for (int row = 0; row < revisions->count(); ++row) {
            texts << revisions->item(row)->text();
        }
        return texts;
    }

    int rowOf(const QString& name, int occurrence = 0) const
    {
        for (int row = 0; row < table->rowCount(); ++row) {
            // occurrence counts down only on rows whose name matches, thanks to the short circuit;
            // rowOf("Budget", 1) skips the first Budget and returns the second.
            if (table->item(row, 0)->text() == name && occurrence-- == 0) {
                return row;
            }
        }
        // Row 0 is returned after the failure so callers still get a valid index and the test
        // carries on.
        ADD_FAILURE() << "no row " << name.toStdString();
        return 0;
    }

    void clickName(const QString& name, int occurrence = 0)
    {
        click(table, table->model()->index(rowOf(name, occurrence), 0));
    }

    bool nextEnabled() const { return wizard->button(QWizard::NextButton)->isEnabled(); }

    // The document held in the wizard's document property, a default Document when none was set.
    brv::data::Document chosenDocument() const { return wizard->property("document").value<brv::data::Document>(); }

    std::unique_ptr<RestoreDocumentWizard> wizard;
    RestoreDocumentSelectDocumentWizardPage* page = nullptr;
    QTableWidget* table = nullptr;
    QListWidget* revisions = nullptr;
    QDateTimeEdit* from = nullptr;
    QDateTimeEdit* to = nullptr;
    QRadioButton* original = nullptr;
    QRadioButton* selected = nullptr;
};

TEST_F(RestoreDocumentTest, StaticQueriesFindOneFolderAndExactNames)
{
    // Folder 160 is added twice, so a lookup by its id finds two and GetFolder gives back an empty
    // folder, as for GONE, which is not listed at all.
    directory.addFolder(160, HOME, "Twin");
    directory.addFolder(160, HOME, "Twin");
    EXPECT_EQ(RestoreDocumentWizard::GetFolder(REPORTS).folder_name(), "Reports");
    EXPECT_EQ(RestoreDocumentWizard::GetFolder(REPORTS).folder_id(), REPORTS);
    for (const int missing : { GONE, 160 }) {
        SCOPED_TRACE(missing);
        const brv::data::Folder folder = RestoreDocumentWizard::GetFolder(missing);
        EXPECT_FALSE(folder.has_folder_id());
        EXPECT_FALSE(folder.has_folder_name());
    }
    EXPECT_TRUE(RestoreDocumentWizard::IsFolderParentOfDocumentName(PROJECTS, "Plan"));
    // Names compare with letter case: plan does not match Plan.
    EXPECT_FALSE(RestoreDocumentWizard::IsFolderParentOfDocumentName(PROJECTS, "plan"));
    EXPECT_FALSE(RestoreDocumentWizard::IsFolderParentOfDocumentName(REPORTS, "Plan"));
    EXPECT_TRUE(RestoreDocumentWizard::IsFolderParentOfDocument(PROJECTS, 1101));
    EXPECT_FALSE(RestoreDocumentWizard::IsFolderParentOfDocument(REPORTS, 1101));

    // A server that cannot be reached finds nothing.
    server.setFault(FakeFault::of(FakeFault::Kind::CloseBeforeAnswer));
    EXPECT_FALSE(RestoreDocumentWizard::GetFolder(REPORTS).has_folder_name());
    EXPECT_FALSE(RestoreDocumentWizard::IsFolderParentOfDocumentName(PROJECTS, "Plan"));
    EXPECT_FALSE(RestoreDocumentWizard::IsFolderParentOfDocument(PROJECTS, 1101));
}

TEST_F(RestoreDocumentWizardTest, EveryPageHasItsTitleSubtitleAndLogo)
{
    EXPECT_EQ(wizard->windowTitle(), "Restore Document Wizard");
    EXPECT_EQ(wizard->wizardStyle(), QWizard::ModernStyle);
    // One row per page id: the logo file must load, and the page's logo is compared pixel for
    // pixel through QImage, since QPixmap has no equality.
    const struct
    {
        int id;
        const char* title;
        const char* subTitle;
        const char* logo;
    } rows[] = {
        { RestoreDocumentWizard::IntroductionPageId, "Introduction",
            "This wizard will guide you through restoring a document you have deleted.", ":icons/32x32/recycle.png" },
        { RestoreDocumentWizard::SelectDocumentPageId, "Restore Document", "Select the document to be restored.",
            ":icons/32x32/recycle.png" },
        { RestoreDocumentWizard::SelectFolderPageId, "Restore Document",
            "Select the folder that will contain the restored document.", ":icons/32x32/folder.png" },
        { RestoreDocumentWizard::ConfirmationPageId, "Confirmation", "Please confirm your selections.",
            ":icons/32x32/signal_flag_checkered.png" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        const QWizardPage* shown = wizard->page(row.id);
        EXPECT_EQ(shown->title(), row.title);
        EXPECT_EQ(shown->subTitle(), row.subTitle);
        const QPixmap logo(row.logo);
        ASSERT_FALSE(logo.isNull());
        EXPECT_EQ(shown->pixmap(QWizard::LogoPixmap).toImage(), logo.toImage());
    }
    // Only the introduction page is checked for a watermark.
    EXPECT_FALSE(wizard->page(RestoreDocumentWizard::IntroductionPageId)->pixmap(QWizard::WatermarkPixmap).isNull());
    EXPECT_EQ(original->text(), "Automatically restore the document in the folder that contained it");
    EXPECT_EQ(selected->text(), "Manually select the folder in which the document is to be restored");
}

TEST_F(RestoreDocumentWizardTest, ListsEachDocumentDeletedSinceADayAgoOnceWithItsLatestDeletionByName)
{
    const std::vector<brv::data::SelectDocumentRequest> selects = documentSelects();
    ASSERT_EQ(selects.size(), 1U);
    EXPECT_TRUE(selects[0].select_deleted_documents());
    // With NOW at 12:00 UTC, the default window sent to the server spans the last day in UTC.
    EXPECT_EQ(selects[0].sys_period().from(), "2026-03-09 12:00:00");
    EXPECT_EQ(selects[0].sys_period().to(), "2026-03-10 12:00:00");
    EXPECT_FALSE(selects[0].has_document_id());
    EXPECT_FALSE(selects[0].has_document_folder_id());

    // The two documents named Budget stay in the order of their deletion, the latest first.
    EXPECT_EQ(column(0), QStringList({ "Budget", "Budget", "Minutes", "Notes", "Plan" }));
    // Times are shown in Tokyo time: Budget 500's end at 09:00 UTC shows as 18:00, and Notes'
    // 2026-03-09 18:00 UTC shows as 03:00 the next day.
    EXPECT_EQ(column(1),
        QStringList({ "2026-03-10 18:00:00", "2026-03-10 15:00:00", "2026-03-10 20:00:00", "2026-03-10 03:00:00",
            "2026-03-10 19:00:00" }));
    // Each name cell keeps the latest revision as a Document under DOCUMENT_ROLE; its end stays in
    // UTC.
    const auto record = table->item(0, 0)->data(RestoreDocumentSelectDocumentWizardPage::DOCUMENT_ROLE);
    EXPECT_EQ(record.value<brv::data::Document>().sys_period().to(), "2026-03-10 09:00:00");
    EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Document Name");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Date Deleted");
    EXPECT_TRUE(original->isChecked());
    // Nothing is selected yet, so Next stays disabled.
    EXPECT_FALSE(nextEnabled());
}

TEST_F(RestoreDocumentWizardTest, AClickOnANameListsItsRevisionsLatestFirstAndADateCellKeepsThem)
{
    clickName("Budget");
    const brv::data::SelectDocumentRequest select = documentSelects().back();
    EXPECT_EQ(select.document_id(), 500);
    EXPECT_TRUE(select.select_deleted_documents());
    // A click lists every revision of the document, so the period is as wide as the page can ask,
    // not the date window.
    EXPECT_EQ(select.sys_period().from(), "1400-01-01 00:00:00");
    EXPECT_EQ(select.sys_period().to(), "9999-12-31 00:00:00");
    // Ends at 09:00, 2026-03-09 20:00 and 2026-03-05 08:00 UTC, each shown nine hours later,
    // latest first; the first row is selected, which enables Next.
    EXPECT_EQ(revisionTexts(), QStringList({ "2026-03-10 18:00:00", "2026-03-10 05:00:00", "2026-03-05 17:00:00" }));
    EXPECT_EQ(revisions->currentRow(), 0);
    EXPECT_TRUE(revisions->item(0)->isSelected());
    EXPECT_TRUE(nextEnabled());

    const std::size_t before = server.requestCount();
    // A click on column 1 selects the Notes row but leaves Budget's three revisions and sends no
    // request.
    click(table, table->model()->index(rowOf("Notes"), 1));
    EXPECT_TRUE(table->item(rowOf("Notes"), 0)->isSelected());
    EXPECT_EQ(revisionTexts().size(), 3);
    // A date cell lists nothing.
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(RestoreDocumentWizardTest, RestoresIntoTheFolderThatHeldTheRevisionAndConfirms)
{
    clickName("Budget");
    // With the automatic option Next skips the folder page and lands on confirmation, taking the
    // folder from the chosen revision.
    wizard->next();
    ASSERT_EQ(wizard->currentId(), RestoreDocumentWizard::ConfirmationPageId);
    EXPECT_EQ(wizard->getDocumentFolderId(), REPORTS);
    EXPECT_EQ(wizard->getDocumentFolderName(), "Reports");
    EXPECT_EQ(chosenDocument().document_id(), 500);
    EXPECT_EQ(chosenDocument().sys_period().to(), "2026-03-10 09:00:00");
    // The revision is named as the list named it when it was chosen.
    EXPECT_EQ(wizard->currentPage()->findChild<QTextEdit*>()->toPlainText(),
        "Click Finish to restore 'Budget' (revision 2026-03-10 18:00:00) in the 'Reports' folder.");
    EXPECT_TRUE(wizard->currentPage()->validatePage());

    // Back and along the other path: the values are those of the path last validated.
    wizard->back();
    // Switching to manual sends the same revision to the folder page, where the folder id and name
    // are empty until a folder is chosen.
    selected->click();
    wizard->next();
    ASSERT_EQ(wizard->currentId(), RestoreDocumentWizard::SelectFolderPageId);
    EXPECT_EQ(wizard->getDocumentFolderId(), 0);
    EXPECT_EQ(wizard->getDocumentFolderName(), "");
    EXPECT_EQ(chosenDocument().document_id(), 500);
}

TEST_F(RestoreDocumentWizardTest, TheHomeFolderIsNamedHomeFolderWhateverTheServerCallsIt)
{
    // Notes ended in HOME, which the directory names Alice, yet the confirmation calls it 'Home
    // Folder'.
    clickName("Notes");
    wizard->next();
    ASSERT_EQ(wizard->currentId(), RestoreDocumentWizard::ConfirmationPageId);
    EXPECT_EQ(wizard->getDocumentFolderId(), HOME);
    EXPECT_EQ(wizard->currentPage()->findChild<QTextEdit*>()->toPlainText(),
        "Click Finish to restore 'Notes' (revision 2026-03-10 03:00:00) in the 'Home Folder' folder.");
}

TEST_F(RestoreDocumentWizardTest, ADocumentWhoseFolderIsGoneSwitchesToChoosingOne)
{
    clickName("Minutes");
    // Minutes lay only in GONE, so the click checks the manual option and disables the automatic
    // one, leaving Next enabled.
    EXPECT_TRUE(selected->isChecked());
    EXPECT_FALSE(original->isEnabled());
    EXPECT_TRUE(nextEnabled());
    wizard->next();
    EXPECT_EQ(wizard->currentId(), RestoreDocumentWizard::SelectFolderPageId);
    EXPECT_EQ(chosenDocument().document_name(), "Minutes");

    // Another document starts afresh with the automatic option.
    wizard->back();
    clickName("Plan");
    EXPECT_TRUE(original->isEnabled());
    EXPECT_TRUE(original->isChecked());
}

TEST_F(RestoreDocumentWizardTest, RefusesARevisionWhoseFolderIsGoneOrHoldsTheName)
{
    // Each row picks a revision row: Budget row 2 is its oldest revision, which lay in GONE; Plan
    // row 0 is 502, deleted from Projects where live document 1101 is named Plan.
    const struct
    {
        const char* name;
        int revisionRow;
        const char* warning;
    } rows[] = {
        // The oldest revision of Budget lay in a folder that is gone, though the document was deleted in Reports.
        { "Budget", 2, "Folder does not exist." },
        { "Plan", 0, NAME_CLASH },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clickName(row.name);
        click(revisions, revisions->model()->index(row.revisionRow, 0));
        ASSERT_TRUE(nextEnabled());
        // The driver answers the note box raised during next(), recording its title and text; the
        // page stays put and the document property holds no id.
        ModalDialogDriver driver;
        QString title;
        QString text;
        driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
        wizard->next();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(title, "Restore Document");
        EXPECT_EQ(text, row.warning);
        EXPECT_EQ(wizard->currentId(), RestoreDocumentWizard::SelectDocumentPageId);
        EXPECT_FALSE(wizard->property("document").value<brv::data::Document>().has_document_id());
    }
    // With the manual option the same revision goes on to the folder page.
    selected->click();
    wizard->next();
    EXPECT_EQ(wizard->currentId(), RestoreDocumentWizard::SelectFolderPageId);
}

TEST_F(RestoreDocumentWizardTest, ARevisionWithoutANameNeedsTheManualOption)
{
    // Added after the page first listed, so initializePage lists again; the empty name sorts
    // before Budget and takes row 0.
    deleted(506, REPORTS, "", "2026-03-08 08:00:00", "2026-03-10 08:00:00");
    page->initializePage();
    click(table, table->model()->index(0, 0));
    ASSERT_EQ(table->item(0, 0)->text(), "");
    ASSERT_TRUE(nextEnabled());
    // Without a name the automatic path does not leave the page; the manual one does.
    wizard->next();
    EXPECT_EQ(wizard->currentId(), RestoreDocumentWizard::SelectDocumentPageId);
    selected->click();
    wizard->next();
    EXPECT_EQ(wizard->currentId(), RestoreDocumentWizard::SelectFolderPageId);
}

TEST_F(RestoreDocumentWizardTest, TheDatesKeepTheirOrderAndEachChangeSearchesAgain)
{
    // Parses local Tokyo time in the zone pinned by the fixture; the requests are expected to
    // carry the same moment in UTC, nine hours earlier.
    const auto local = [](const char* text) { return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss"); };
    // The edits start at the default window, 2026-03-09 21:00 to 2026-03-10 21:00 local; when a
    // change makes them cross, the page moves the other edit to a day away, and in the third step
    // from at 2026-03-10 12:00 lies within a day of the latest time, 21:00, so the window becomes
    // that last day.
    const struct
    {
        const char* name;
        bool setFrom;
        const char* set;
        const char* from;
        const char* to;
    } steps[] = {
        { "to before from moves from a day before it", false, "2026-03-05 10:00:00", "2026-03-04 10:00:00",
            "2026-03-05 10:00:00" },
        { "from after to moves to a day after it", true, "2026-03-06 10:00:00", "2026-03-06 10:00:00",
            "2026-03-07 10:00:00" },
        { "from within a day of the maximum takes the last day", true, "2026-03-10 12:00:00", "2026-03-09 21:00:00",
            "2026-03-10 21:00:00" },
        { "from before to changes nothing else", true, "2026-03-01 00:00:00", "2026-03-01 00:00:00",
            "2026-03-10 21:00:00" },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Requests are cleared so only the selects sent by this change are inspected.
        server.clearRequests();
        (step.setFrom ? from : to)->setDateTime(local(step.set));
        EXPECT_EQ(from->dateTime(), local(step.from));
        EXPECT_EQ(to->dateTime(), local(step.to));
        const std::vector<brv::data::SelectDocumentRequest> selects = documentSelects();
        ASSERT_FALSE(selects.empty());
        EXPECT_EQ(
            selects.back().sys_period().from(), local(step.from).toUTC().toString("yyyy-MM-dd HH:mm:ss").toStdString());
        EXPECT_EQ(
            selects.back().sys_period().to(), local(step.to).toUTC().toString("yyyy-MM-dd HH:mm:ss").toStdString());
    }
    // The widest span lists the document deleted ten days ago as well.
    EXPECT_TRUE(column(0).contains("Ancient"));
}

TEST_F(RestoreDocumentWizardTest, ADoubleClickedRevisionOpensReadOnlyAndKeepsTheSelection)
{
    clickName("Budget");
    // Selects revision 1 first; the double click then opens it in a DocumentRevisionDialog, which
    // the driver closes with reject.
    click(revisions, revisions->model()->index(1, 0));
    ModalDialogDriver driver;
    QString title;
    driver.expect([&title](QWidget* dialog) {
        ASSERT_NE(qobject_cast<DocumentRevisionDialog*>(dialog), nullptr) << dialog->metaObject()->className();
        title = dialog->windowTitle();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    doubleClick(revisions, revisions->model()->index(1, 0));
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(title.contains("Budget")) << title.toStdString();
    // Closing the dialog leaves the list and its current row as they were.
    EXPECT_EQ(revisions->currentRow(), 1);
    EXPECT_EQ(revisionTexts().size(), 3);
}

TEST_F(RestoreDocumentWizardTest, AListThatCouldNotBeReadSaysSoInsteadOfLookingEmpty)
{
    // Nothing has failed yet, so the line is hidden.
    EXPECT_EQ(failureLine(page), QString());
    // The server closes without answering: the table empties and the line says why instead of the
    // page just looking empty.
    server.setFault(FakeFault::of(FakeFault::Kind::CloseBeforeAnswer));
    page->initializePage();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(failureLine(page).startsWith("The deleted documents could not be listed"))
        << failureLine(page).toStdString();
    server.setFault({});
    page->initializePage();
    EXPECT_EQ(failureLine(page), QString());
    ASSERT_EQ(table->rowCount(), 5);

    // A reply with a wrong tag breaks the revision listing: the list stays empty, the line
    // explains, and Next stays disabled.
    server.setFault(FakeFault::of(FakeFault::Kind::WrongTag));
    clickName("Budget");
    EXPECT_EQ(revisions->count(), 0);
    EXPECT_TRUE(failureLine(page).startsWith("The revisions of this document could not be listed"))
        << failureLine(page).toStdString();
    EXPECT_FALSE(nextEnabled());
    server.setFault({});
    clickName("Budget");
    EXPECT_EQ(failureLine(page), QString());
    EXPECT_EQ(revisions->count(), 3);
}

TEST_F(RestoreDocumentWizardTest, TheConfirmationRefusesAFolderWithoutANameOutsideHome)
{
    QWizardPage* confirmation = wizard->page(RestoreDocumentWizard::ConfirmationPageId);
    QTextEdit* text = confirmation->findChild<QTextEdit*>();
    brv::data::Document document;
    document.set_document_name("Budget");
    // The pages are bypassed: the setters give the wizard a document without a period and REPORTS
    // with no folder name.
    wizard->setDocument(document);
    wizard->setDocumentFolderId(REPORTS);
    wizard->setDocumentFolderName(QString());
    // A folder other than HOME without a name leaves the text empty, and validatePage refuses.
    confirmation->initializePage();
    EXPECT_EQ(text->toPlainText(), "");
    EXPECT_FALSE(confirmation->validatePage());

    // A revision without a readable end still names the document and the folder.
    wizard->setDocumentFolderName("Reports");
    confirmation->initializePage();
    EXPECT_EQ(text->toPlainText(), "Click Finish to restore 'Budget' (revision ) in the 'Reports' folder.");
    EXPECT_TRUE(confirmation->validatePage());
    EXPECT_FALSE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// The folder page, behind a plain first page of a plain wizard that holds the chosen document.
class RestoreDocumentSelectFolderTest : public RestoreDocumentTest
{
protected:
    // addPage puts the folder page behind the fixture's plain first page; the document property,
    // named Plan, is set before the page is entered, because the name check on Next uses it.
    void SetUp() override
    {
        RestoreDocumentTest::SetUp();
        page = addPage<RestoreDocumentSelectFolderWizardPage>();
        brv::data::Document document;
        document.set_document_name("Plan");
        m_wizard.setProperty("document", QVariant::fromValue(document));
        list = page->findChild<QListWidget*>();
        m_wizard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_wizard));
    }

    QStringList folders() const
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row) {
            names << list->item(row)->text();
        }
        return names;
    }

    void clickFolder(const QString& name)
    {
        // The name must match exactly one item, otherwise the test fails before clicking.
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        click(list, list->indexFromItem(found.first()));
    }

    void doubleClickFolder(const QString& name)
    {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        doubleClick(list, list->indexFromItem(found.first()));
    }

    bool nextEnabled() const { return m_wizard.button(QWizard::NextButton)->isEnabled(); }

    RestoreDocumentSelectFolderWizardPage* page = nullptr;
    QListWidget* list = nullptr;
};

TEST_F(RestoreDocumentSelectFolderTest, NextAtTheHomeLevelTargetsHome)
{
    // Entering the page lists HOME's children; the home level itself counts as selected, so Next
    // works at once and stores HOME with an empty name.
    goToPage();
    EXPECT_EQ(folders(), QStringList({ "Projects", "Reports" }));
    EXPECT_EQ(list->item(0)->type(), FolderItemType);
    EXPECT_TRUE(page->isHomeFolderSelected());
    EXPECT_TRUE(nextEnabled());
    m_wizard.next();
    EXPECT_EQ(m_wizard.currentId(), 2);
    EXPECT_EQ(m_wizard.property("documentFolderId").toInt(), HOME);
    EXPECT_EQ(m_wizard.property("documentFolderName").toString(), "");
}

TEST_F(RestoreDocumentSelectFolderTest, AfterGoingDownAndBackNextNeedsAClickUntilHome)
{
    goToPage();
    doubleClickFolder("Projects");
    EXPECT_EQ(folders(), QStringList({ "Archive" }));
    EXPECT_FALSE(nextEnabled());
    // Going back up to the home level does not select home again, so Next stays disabled until a
    // folder is clicked.
    page->undoSelectFolder();
    EXPECT_EQ(folders(), QStringList({ "Projects", "Reports" }));
    EXPECT_FALSE(page->isHomeFolderSelected());
    EXPECT_FALSE(nextEnabled());
    page->undoSelectFolder(); // nothing above the first level
    EXPECT_EQ(folders(), QStringList({ "Projects", "Reports" }));
    page->redoSelectFolder();
    EXPECT_EQ(folders(), QStringList({ "Archive" }));
    page->redoSelectFolder(); // nothing to go forward to
    EXPECT_EQ(folders(), QStringList({ "Archive" }));
    clickFolder("Archive");
    EXPECT_TRUE(nextEnabled());
    // selectHomeFolder shows the home level again and selects it, so Reports can be found and
    // clicked next.
    page->selectHomeFolder();
    EXPECT_TRUE(nextEnabled());

    clickFolder("Reports");
    m_wizard.next();
    EXPECT_EQ(m_wizard.currentId(), 2);
    EXPECT_EQ(m_wizard.property("documentFolderId").toInt(), REPORTS);
    EXPECT_EQ(m_wizard.property("documentFolderName").toString(), "Reports");
}

TEST_F(RestoreDocumentSelectFolderTest, RefusesAFolderThatHoldsTheNameOrIsGone)
{
    goToPage();
    ModalDialogDriver driver;
    QString title;
    QString text;
    driver.expect(ModalDialogDriver::NoteMessageBox(title, text));
    clickFolder("Projects"); // holds "Plan"
    m_wizard.next();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(title, "Restore Document");
    EXPECT_EQ(text, NAME_CLASH);
    EXPECT_EQ(m_wizard.currentId(), 1);

    // A folder the server no longer lists is refused without a message.
    server.handle(FakeDirectory::SELECT_FOLDER, FakeDirectory::MINOR_OPCODE, [](const FakeRequest&) {
        // Every folder select now gets a reply with no folder in it, so the chosen folder cannot
        // be found.
        return testsupport::FakeReply { 0, 0, std::string() };
    });
    clickFolder("Reports");
    m_wizard.next();
    EXPECT_EQ(m_wizard.currentId(), 1);

    // Letter case makes another name.
    brv::data::Document document;
    document.set_document_name("plan");
    m_wizard.setProperty("document", QVariant::fromValue(document));
    // Teaches the directory again so folder selects are answered from it once more; only the
    // letter case of the name now differs.
    directory.teach(server);
    clickFolder("Projects");
    m_wizard.next();
    EXPECT_EQ(m_wizard.currentId(), 2);
    EXPECT_EQ(m_wizard.property("documentFolderId").toInt(), PROJECTS);
}

TEST_F(RestoreDocumentSelectFolderTest, AFailedListingOnEntryKeepsNextDisabledUntilHomeSucceeds)
{
    // The fault is set before entering, so the first listing fails: no folders, Next disabled, and
    // the failure line shown.
    server.setFault(FakeFault::of(FakeFault::Kind::CloseBeforeAnswer));
    goToPage();
    EXPECT_TRUE(folders().isEmpty());
    EXPECT_FALSE(nextEnabled());
    EXPECT_TRUE(failureLine(page).startsWith("The folders could not be listed")) << failureLine(page).toStdString();
    server.setFault({});
    // A later home listing that succeeds clears the line and enables Next.
    page->selectHomeFolder();
    EXPECT_EQ(folders(), QStringList({ "Projects", "Reports" }));
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(failureLine(page), QString());
}

} // namespace
