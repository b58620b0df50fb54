/*
 * Tests the wizard pages that choose when a key is active. The status page has a single box whose
 * state also picks the page logo. On the month and day pages, a group box switches all single
 * boxes at once. Each page is added to the wizard of WizardPageFixture, and its choices are read
 * back through the wizard fields the page registers. The month and day pages share one
 * table-driven test body, and reset() removes each page before the next row so both rows can use
 * one wizard.
 */
#include "product/client/wizard/selectactivedayswizardpage.h"
#include "product/client/wizard/selectactivemonthswizardpage.h"
#include "product/client/wizard/selectactivestatuswizardpage.h"
#include "tests/product/client/wizard/wizardpagefixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>

#include <functional>
#include <vector>

namespace {

using ActivePeriodPages = WizardPageFixture;

// Field names in the order the pages create their boxes, so a box's index matches a field's index
// in these lists.
const QStringList MONTH_FIELDS = { "january", "february", "march", "april", "may", "june", "july", "august",
    "september", "october", "november", "december" };
const QStringList DAY_FIELDS = { "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday" };

// QPixmap has no equality operator, so logos are compared as QImage.
QImage Logo(const QWizardPage& page)
{
    return page.pixmap(QWizard::LogoPixmap).toImage();
}

TEST_F(ActivePeriodPages, StatusPageIsActiveByDefaultAndItsLogoFollowsTheBox)
{
    auto* page = addPage<SelectActiveStatusWizardPage>();
    // The page registers the field as true before any box is touched.
    EXPECT_TRUE(m_wizard.field("active").toBool());
    EXPECT_EQ(Logo(*page), QPixmap(":icons/32x32/key_play.png").toImage());

    auto* box = page->findChild<QCheckBox*>();
    EXPECT_EQ(box->text(), "Enable active status");
    box->setChecked(false);
    EXPECT_FALSE(m_wizard.field("active").toBool());
    EXPECT_EQ(Logo(*page), QPixmap(":icons/32x32/key_stop.png").toImage());

    box->setChecked(true);
    EXPECT_TRUE(m_wizard.field("active").toBool());
    EXPECT_EQ(Logo(*page), QPixmap(":icons/32x32/key_play.png").toImage());
}

// One row of the shared tests: a label for the trace, a factory that adds the page, and the page's
// field names in box order.
struct PeriodPage
{
    const char* name;
    std::function<QWizardPage*()> add;
    QStringList fields;
};

class PeriodPages : public WizardPageFixture
{
protected:
    // Built on each call because the lambdas capture this fixture.
    std::vector<PeriodPage> pages()
    {
        return {
            { "months", [this] { return addPage<SelectActiveMonthsWizardPage>(); }, MONTH_FIELDS },
            { "days", [this] { return addPage<SelectActiveDaysWizardPage>(); }, DAY_FIELDS },
        };
    }

    // Reads each field in the given order. A field the page never registered yields an invalid
    // QVariant, which is reported by name rather than silently read as false.
    std::vector<bool> values(const QStringList& fields)
    {
        std::vector<bool> result;
        for (const QString& field : fields) {
            const QVariant value = m_wizard.field(field);
            EXPECT_TRUE(value.isValid()) << field.toStdString();
            result.push_back(value.toBool());
        }
        return result;
    }

    // Takes every page out, so that the next row starts with a fresh wizard.
    void reset()
    {
        // Removing a page also drops its fields from the wizard, so the next row's page can
        // register names of its own. Removal does not free the page, hence the delete.
        const QList<int> ids = m_wizard.pageIds();
        for (int id : ids) {
            QWizardPage* page = m_wizard.page(id);
            m_wizard.removePage(id);
            delete page;
        }
    }
};

TEST_F(PeriodPages, GroupSwitchesEveryBoxAndOnAgainOverridesSingleChoices)
{
    for (const PeriodPage& period : pages()) {
        SCOPED_TRACE(period.name);
        QWizardPage* page = period.add();
        const std::size_t count = static_cast<std::size_t>(period.fields.size());
        EXPECT_EQ(values(period.fields), std::vector<bool>(count, true));

        // Single boxes off, then the group off and on again.
        const auto boxes = page->findChildren<QCheckBox*>();
        // Checking the box count first makes the first and last boxes line up with the first and
        // last field names below.
        ASSERT_EQ(static_cast<std::size_t>(boxes.size()), count);
        boxes.first()->setChecked(false);
        boxes.last()->setChecked(false);
        std::vector<bool> expected(count, true);
        expected.front() = false;
        expected.back() = false;
        EXPECT_EQ(values(period.fields), expected);

        auto* group = page->findChild<QGroupBox*>();
        // Turning the group off clears every field; turning it on again sets all of them, which
        // drops the two single choices made before.
        group->setChecked(false);
        EXPECT_EQ(values(period.fields), std::vector<bool>(count, false));
        group->setChecked(true);
        EXPECT_EQ(values(period.fields), std::vector<bool>(count, true));

        // No choice at all still lets the user go on.
        group->setChecked(false);
        // With the group off the page is still complete, so Next moves on to the fixture's
        // following page.
        goToPage();
        EXPECT_TRUE(page->isComplete());
        m_wizard.next();
        EXPECT_EQ(m_wizard.currentId(), 2);
        reset();
    }
}

TEST_F(PeriodPages, GoingBackAndForwardKeepsTheChoices)
{
    for (const PeriodPage& period : pages()) {
        SCOPED_TRACE(period.name);
        QWizardPage* page = period.add();
        goToPage();
        const auto boxes = page->findChildren<QCheckBox*>();
        // Only the second box is turned off, so a page that fell back to its defaults would show
        // as a mismatch.
        boxes.at(1)->setChecked(false);
        goBackAndForward();
        std::vector<bool> expected(static_cast<std::size_t>(period.fields.size()), true);
        expected[1] = false;
        EXPECT_EQ(values(period.fields), expected);
        reset();
    }
}

TEST_F(ActivePeriodPages, StatusPageKeepsItsChoiceOnBackAndForward)
{
    auto* page = addPage<SelectActiveStatusWizardPage>();
    goToPage();
    page->findChild<QCheckBox*>()->setChecked(false);
    goBackAndForward();
    EXPECT_FALSE(m_wizard.field("active").toBool());
}

} // namespace
