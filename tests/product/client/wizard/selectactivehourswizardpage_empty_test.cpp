/*
 * Runs the hours page and the hours wizard in a process that never loads the time-zone table, so
 * the region box, the filter boxes and the table are all empty. The page still starts at 08:00 and
 * shows the time editors and the region box once restricted hours are chosen. The filter group and
 * the table stay hidden. The wizard only lets Finish on after unrestricted hours are chosen again.
 */
#include "product/client/wizard/selectactivehourswizardpage.h"
#include "product/client/wizard/setactivehourswizard.h"
#include "tests/product/client/wizard/wizardpagefixture.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>
#include <QTimeEdit>

namespace {

using EmptyTimeZoneTable = WizardPageFixture;

// This process never loads the time-zone table: the page offers the time editors and nothing to choose from.
TEST_F(EmptyTimeZoneTable, HoursPageHasNoRegionAndNoTable)
{
    auto* page = addPage<SelectActiveHoursWizardPage>();
    EXPECT_EQ(m_wizard.field("region").toString(), "");
    EXPECT_EQ(m_wizard.field("fromTime").toTime(), QTime(8, 0, 0));
    auto* table = page->findChild<QTableView*>("regionTable");
    EXPECT_EQ(table->model()->rowCount(), 0);
    for (const char* name : { "region", "continent", "timezone" }) {
        EXPECT_EQ(page->findChild<QComboBox*>(name)->count(), 0) << name;
    }

    // The second radio button is the restricted-hours choice.
    page->findChildren<QRadioButton*>().at(1)->setChecked(true);
    EXPECT_FALSE(page->findChild<QTimeEdit*>("fromTime")->isHidden());
    EXPECT_FALSE(page->findChild<QComboBox*>("region")->isHidden());
    EXPECT_TRUE(page->findChild<QGroupBox*>("tableFilter")->isHidden());
    EXPECT_TRUE(table->isHidden());
}

// Without a region to choose, restricted hours could not be stored: the hours wizard keeps Finish disabled.
TEST_F(EmptyTimeZoneTable, HoursWizardBlocksRestrictedHoursWithoutARegion)
{
    SetActiveHoursWizard wizard("Welcome", "Bob Marley", nullptr);
    // restart followed by two next calls walks to the page whose completeness is tested, and the
    // id check guards that the walk got there.
    wizard.restart();
    wizard.next();
    wizard.setField("restrictedHours", true);
    wizard.next();
    ASSERT_EQ(wizard.currentId(), 2);
    EXPECT_FALSE(wizard.currentPage()->isComplete());
    EXPECT_FALSE(wizard.button(QWizard::FinishButton)->isEnabled());
    wizard.back();
    // Both the field and the unrestricted radio are reset before moving on again.
    wizard.setField("restrictedHours", false);
    wizard.page(1)->findChildren<QRadioButton*>().at(0)->setChecked(true);
    wizard.next();
    EXPECT_TRUE(wizard.button(QWizard::FinishButton)->isEnabled());
}

} // namespace
