/*
 * Checks that the revision list's two wizard fields, revisionDateTime and revisionSysStart, follow
 * its selection. With exactly one row selected they give that row's text and its Qt::UserRole
 * data; otherwise they give null strings. The page below binds both fields to the list's
 * properties and fills three rows, and the fixture's wizard reads them back through field().
 */
#include "product/client/wizard/revisionhistorylistwidget.h"
#include "tests/product/client/wizard/wizardpagefixture.h"

#include <QVBoxLayout>

#include <vector>

namespace {

// A page that offers the list's choice as the two fields, as the revision page does.
class RevisionListPage : public QWizardPage
{
public:
    explicit RevisionListPage(QWidget* parent)
        : QWizardPage(parent)
        , list(new RevisionHistoryListWidget(this))
    {
        // Each field is registered against a property of the list, so reading the field through
        // the wizard reads that property of the list.
        registerField("revisionDateTime", list, "revisionDateTime");
        registerField("revisionSysStart", list, "revisionSysStart");
        auto* revisionA = new QListWidgetItem("2026-05-01 10:00", list);
        revisionA->setData(Qt::UserRole, "2026-05-01 08:00:00.123456");
        auto* revisionB = new QListWidgetItem("2026-05-02 11:30", list);
        revisionB->setData(Qt::UserRole, "2026-05-02 09:30:00");
        // A row without its system-period start.
        new QListWidgetItem("2026-05-03 12:00", list);
    }

    RevisionHistoryListWidget* list;
};

using RevisionHistoryList = WizardPageFixture;

TEST_F(RevisionHistoryList, FieldsFollowTheSelectionOfExactlyOneRow)
{
    auto* page = addPage<RevisionListPage>();
    // MultiSelection lets a row select two items at once, which is the case where both fields must
    // fall back to null.
    page->list->setSelectionMode(QAbstractItemView::MultiSelection);
    struct Row
    {
        const char* name;
        std::vector<int> selected;
        QString dateTime;
        QString sysStart;
    };
    const Row rows[] = {
        { "nothing selected", {}, QString(), QString() },
        { "one row", { 0 }, "2026-05-01 10:00", "2026-05-01 08:00:00.123456" },
        { "another row", { 1 }, "2026-05-02 11:30", "2026-05-02 09:30:00" },
        { "row without a start", { 2 }, "2026-05-03 12:00", "" },
        { "two rows", { 0, 1 }, QString(), QString() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one page, so each row clears the selection first and only its own indexes
        // end up selected.
        page->list->clearSelection();
        for (int index : row.selected) {
            page->list->item(index)->setSelected(true);
        }
        const QString dateTime = m_wizard.field("revisionDateTime").toString();
        const QString sysStart = m_wizard.field("revisionSysStart").toString();
        EXPECT_EQ(dateTime, row.dateTime);
        EXPECT_EQ(sysStart, row.sysStart);
        // Without exactly one selected row both read as null strings.
        if (row.dateTime.isNull()) {
            EXPECT_TRUE(dateTime.isNull());
            EXPECT_TRUE(sysStart.isNull());
        }
    }
}

TEST(RevisionHistoryListWidget, StandsAloneWithoutParent)
{
    RevisionHistoryListWidget list;
    list.addItem("2026-05-01 10:00");
    // No wizard or page is involved here; the getters are called directly. The row has no UserRole
    // data, so the start comes back empty.
    EXPECT_TRUE(list.revisionDateTime().isNull());
    list.setCurrentRow(0);
    EXPECT_EQ(list.revisionDateTime(), "2026-05-01 10:00");
    EXPECT_TRUE(list.revisionSysStart().isEmpty());
}

} // namespace
