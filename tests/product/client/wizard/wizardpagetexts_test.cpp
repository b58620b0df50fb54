/*
 * Builds each key-setting wizard page on its own, with the English translation that the fixture
 * installs, and checks its title, subtitle and logo against a table of rows. It then checks the
 * labels and group titles of the month and weekday boxes. The fixture's wizard is not used here.
 * Each page is made with no parent and is owned only by the test, so every page is destroyed
 * before the next row or when the test ends.
 */
#include "product/client/wizard/selectactivedayswizardpage.h"
#include "product/client/wizard/selectactivehourswizardpage.h"
#include "product/client/wizard/selectactivemonthswizardpage.h"
#include "product/client/wizard/selectactivestatuswizardpage.h"
#include "product/client/wizard/selectexpirationdatewizardpage.h"
#include "product/client/wizard/selectpasscodewizardpage.h"
#include "product/client/wizard/selectsessiondurationwizardpage.h"
#include "tests/product/client/wizard/wizardpagefixture.h"
#include "tests/support/timezonetable.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>

#include <functional>
#include <memory>

namespace {

using WizardPageTexts = WizardPageFixture;

// Takes ownership of the raw page that the factory returns, so each row's page is deleted when
// that row's loop pass ends. Nothing else would delete it, because the page has no parent.
std::unique_ptr<QWizardPage> Make(const std::function<QWizardPage*()>& make)
{
    return std::unique_ptr<QWizardPage>(make());
}

// Every page shows its English title and subtitle and a logo from the icon set.
TEST_F(WizardPageTexts, EveryPageHasItsTitleSubtitleAndLogo)
{
    // The time zone table is loaded before any row builds its page.
    testsupport::LoadTimeZoneTable();
    // name tags failures through SCOPED_TRACE, make builds a fresh page, and title, subTitle and
    // logo are the expected English texts and resource path.
    struct Row
    {
        const char* name;
        std::function<QWizardPage*()> make;
        const char* title;
        const char* subTitle;
        const char* logo;
    };
    const Row rows[] = {
        { "status", [] { return new SelectActiveStatusWizardPage(nullptr); }, "Select Active Status",
            "Please enable or disable the active status of this key.", ":icons/32x32/key_play.png" },
        { "months", [] { return new SelectActiveMonthsWizardPage(nullptr); }, "Select Active Months",
            "Please select the months of the year during which this key will be active.", ":icons/32x32/calendar.png" },
        { "days", [] { return new SelectActiveDaysWizardPage(nullptr); }, "Select Active Days",
            "Please select the days on which this key will be active.", ":icons/32x32/calendar_7.png" },
        { "hours", [] { return new SelectActiveHoursWizardPage(nullptr); }, "Select Active Hours",
            "Please select the hours of the day during which this key will be active.", ":icons/32x32/clock.png" },
        { "duration", [] { return new SelectSessionDurationWizardPage(nullptr); }, "Select Session Duration",
            "Please select the session duration that will be associated with this key.", ":icons/32x32/stopwatch.png" },
        { "expiration", [] { return new SelectExpirationDateWizardPage(nullptr); }, "Select Expiration Date",
            "Please select the expiration date of this key.", ":icons/32x32/hourglass.png" },
        { "passcode", [] { return new SelectPasscodeWizardPage(nullptr); }, "Select Passcode",
            "Select the passcode that will be associated with this key.", ":icons/32x32/lock3.png" },
    };
    for (const Row& row : rows) {
        // Every failure inside this pass is reported with the row's name, such as "hours".
        SCOPED_TRACE(row.name);
        const auto page = Make(row.make);
        EXPECT_EQ(page->title(), row.title);
        EXPECT_EQ(page->subTitle(), row.subTitle);
        // The expected logo is loaded straight from its resource path.
        const QPixmap expected(row.logo);
        // A missing resource would give a null pixmap, and two null images compare equal, so
        // without this guard a missing logo could pass.
        ASSERT_FALSE(expected.isNull());
        // The pixmaps are compared as images because QImage has an equality operator and QPixmap
        // has none.
        EXPECT_EQ(page->pixmap(QWizard::LogoPixmap).toImage(), expected.toImage());
    }
}

// The month and weekday boxes carry the shared names, in calendar order.
TEST_F(WizardPageTexts, PeriodBoxesShowTheSharedNames)
{
    // Both pages live on the stack with no parent and are destroyed when the test ends.
    SelectActiveMonthsWizardPage months(nullptr);
    SelectActiveDaysWizardPage days(nullptr);
    // Collects the text of every button below the page, searching recursively in child creation
    // order. The expected lists therefore also fix the order in which the boxes are created, and
    // any extra button on the page would make the lists differ.
    const auto labels = [](QWidget& page) {
        QStringList texts;
        for (const QAbstractButton* box : page.findChildren<QAbstractButton*>()) {
            texts << box->text();
        }
        return texts;
    };
    EXPECT_EQ(labels(months),
        QStringList({ "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
            "November", "December" }));
    EXPECT_EQ(
        labels(days), QStringList({ "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" }));
    // findChild returns the first group box under the page, so this checks the title of that box.
    EXPECT_EQ(months.findChild<QGroupBox*>()->title(), "Active months");
    EXPECT_EQ(days.findChild<QGroupBox*>()->title(), "Active days");
}

} // namespace
