/*
 * Drives the five key-condition wizards (active hours, expiration date, passcode, revision,
 * session duration) against the fixture's fake server and pinned clock. Each wizard has an
 * introduction page, a condition page and a confirmation page. Tests build a wizard from a
 * factory, walk it with `confirm` to the confirmation page, and compare the page's text and
 * completeness with a table row. Other tests check the accessors' defaults, the fallback when the
 * server is unreachable, that going Back and Next rebuilds the text, the titles and icons, markup
 * escaping, and running modally through `exec`.
 */
#include "product/client/wizard/setactivehourswizard.h"
#include "product/client/wizard/setexpirationdatewizard.h"
#include "product/client/wizard/setpasscodewizard.h"
#include "product/client/wizard/setrevisionwizard.h"
#include "product/client/wizard/setsessiondurationwizard.h"

#include "library/security/cryptographer.h"
#include "product/client/wizard/abstracttextwizardpage.h"
#include "tests/product/client/wizard/keywizardfixture.h"
#include "tests/support/modaldialogdriver.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

constexpr char OBJECT[] = "Welcome";
constexpr char HOLDER[] = "Bob Marley";
// Page ids in the order the wizards add their pages: introduction 0, condition 1, confirmation 2.
constexpr int CONDITION = 1;
constexpr int CONFIRMATION = 2;

using Make = std::function<std::unique_ptr<QWizard>()>;
using Choose = std::function<void(QWizard&)>;

// Adds wizard factories and a walking helper to the key-wizard fixture, so each table row builds
// its own fresh wizard on the fixture's demo data.
class KeyConditionWizards : public KeyWizardFixture
{
protected:
    // Each factory returns a callable rather than a wizard, so a row can hold it and build a new,
    // unparented wizard only when it is run.
    static Make hours()
    {
        return [] { return std::make_unique<SetActiveHoursWizard>(OBJECT, HOLDER, nullptr); };
    }
    static Make expiration()
    {
        return [] { return std::make_unique<SetExpirationDateWizard>(OBJECT, HOLDER, nullptr); };
    }
    static Make passcode()
    {
        return [] { return std::make_unique<SetPasscodeWizard>(OBJECT, HOLDER, nullptr); };
    }
    static Make revision()
    {
        // Only the revision wizard takes a document id; the fake server knows the revisions of
        // this document, so the condition page can offer a previous one.
        return [] { return std::make_unique<SetRevisionWizard>(OBJECT, HOLDER, nullptr, WELCOME); };
    }
    static Make duration()
    {
        return [] { return std::make_unique<SetSessionDurationWizard>(OBJECT, HOLDER, nullptr); };
    }

    // Turns on the radio button at `index` of the condition page.
    static Choose radio(int index)
    {
        // The index counts radio buttons in `findChildren` order on the condition page, so it
        // depends on the order in which that page creates them.
        return [index](QWizard& wizard) {
            wizard.page(CONDITION)->findChildren<QRadioButton*>().at(index)->setChecked(true);
        };
    }

    // Walks to the condition page, makes the choice and goes on to the confirmation; its text. A choice that the
    // condition page itself refuses to leave is confirmed in place instead.
    static QString confirm(QWizard& wizard, const Choose& choose, bool next = true)
    {
        // Restarting first lets `confirm` be called again on a wizard already walked, as the
        // Back-and-Next test does.
        wizard.restart();
        // From the introduction this lands on the condition page, where `choose` sets the fields.
        wizard.next();
        if (choose) {
            choose(wizard);
        }
        // The cast relies on every one of these wizards using a text page for its confirmation.
        auto* confirmation = static_cast<AbstractTextWizardPage*>(wizard.page(CONFIRMATION));
        // Without `next`, the condition page is not asked to validate. Calling `initializePage`
        // directly builds the confirmation text from the current fields while the wizard stays on
        // the condition page.
        if (!next) {
            confirmation->initializePage();
            return confirmation->text();
        }
        wizard.next();
        // Fails the row if the condition page refused to move on, for example on an invalid
        // choice.
        EXPECT_EQ(wizard.currentId(), CONFIRMATION);
        return confirmation->text();
    }
};

// One row per wizard and choice, with the expected confirmation text and whether Finish is
// allowed. Example: the hours page starts at 8:00, so setting only `toTime` to 17:30 gives "from
// 8:00 AM to 5:30 PM". Equal from and to times, both 9:00, count as no restriction. Duration index
// 1 turns a spin value of 2 into "2 hours".
TEST_F(KeyConditionWizards, ConfirmEachChoiceAndGateFinish)
{
    // An empty `std::function`; `confirm` tests it and skips the call, so the page defaults stand.
    const Choose nothing;
    // Builds a choice that sets the named wizard fields in the listed order, so a flag such as
    // `restrictedHours` is on before its times are set.
    const auto fields = [](std::vector<std::pair<const char*, QVariant>> values) {
        return [values](QWizard& wizard) {
            for (const auto& [name, value] : values) {
                wizard.setField(name, value);
            }
        };
    };
    struct Row
    {
        const char* name;
        Make make;
        Choose choose;
        QString text;
        bool finish;
        // Defaults to walking with Next; the passcode rows turn it off to confirm in place.
        bool next = true;
    };
    const Row rows[] = {
        { "hours untouched", hours(), nothing,
            "The key that grants Bob Marley access to 'Welcome' will not have restricted hours.", true },
        { "office hours", hours(), fields({ { "restrictedHours", true }, { "toTime", QTime(17, 30) } }),
            "The key that grants Bob Marley access to 'Welcome' will be active from 8:00 AM to 5:30 PM.", true },
        { "equal hours are no restriction", hours(),
            fields({ { "restrictedHours", true }, { "fromTime", QTime(9, 0) }, { "toTime", QTime(9, 0) } }),
            "The key that grants Bob Marley access to 'Welcome' will not have restricted hours.", true },
        { "expiration preset", expiration(), nothing,
            "The expiration date of the key will be Sunday, December 12, 2027, in 365 days.<br />", true },
        { "expiration tomorrow", expiration(),
            [](QWizard& wizard) {
                // Sets the calendar to the day after the pinned day, so the text reads "tomorrow".
                radio(12)(wizard);
                wizard.setField("expirationDateCalendar", QDate(2026, 12, 13));
            },
            "The expiration date of the key will be Sunday, December 13, 2026, tomorrow.<br />", true },
        { "no passcode", passcode(), nothing,
            "No passcode will be set for the key that grants Bob Marley access to 'Welcome' and its contents.", true },
        // The passcode page lets only a passcode typed twice through (its own tests type them); these two rows
        // confirm in place. Should an unconfirmed passcode reach the confirmation, Finish stays disabled.
        { "unconfirmed passcode", passcode(), radio(1),
            "<FONT COLOR=\"RED\">An invalid passcode has been selected for the key that grants Bob Marley access to "
            "'Welcome' and its contents.</FONT><br />",
            false, false },
        { "confirmed passcode", passcode(),
            [](QWizard& wizard) {
                // Sets the fields that the passcode page would set after two matching entries,
                // without typing them.
                radio(1)(wizard);
                wizard.setField("passcode", "2468");
                wizard.setField("passcodeIsValid", true);
            },
            "A valid passcode has been selected and will be set for the key that grants Bob Marley access to "
            "'Welcome' and its contents.",
            true, false },
        { "current revision", revision(), nothing,
            "You have selected the current (i.e. latest) revision of the document.", true },
        { "previous revision", revision(), radio(1),
            "You have selected a previous (2026-11-02 09:15:00) revision of the document.", true },
        { "duration untouched", duration(), nothing,
            "The session duration of the key that grants Bob Marley access to 'Welcome' and its contents will not be "
            "set.",
            true },
        { "90 minutes", duration(), fields({ { "restrictedDuration", true }, { "durationSpinBox", 90 } }),
            "The session duration of the key that grants Bob Marley access to 'Welcome' and its contents will be set "
            "to 90 minutes.",
            true },
        { "2 hours", duration(),
            fields({ { "restrictedDuration", true }, { "durationSpinBox", 2 }, { "durationComboBox", 1 } }),
            "The session duration of the key that grants Bob Marley access to 'Welcome' and its contents will be set "
            "to 2 hours.",
            true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto wizard = row.make();
        // `SCOPED_TRACE` adds the row name to any failure, since all rows share these assertions.
        EXPECT_EQ(confirm(*wizard, row.choose, row.next), row.text);
        // The confirmation page's completeness is what gates Finish; an unconfirmed passcode
        // leaves it incomplete.
        EXPECT_EQ(wizard->page(CONFIRMATION)->isComplete(), row.finish);
        // The Finish button is only checked when the wizard actually stands on the confirmation
        // page. In place, the wizard is still on the condition page, where Finish is not in play.
        if (row.next) {
            EXPECT_EQ(wizard->button(QWizard::FinishButton)->isEnabled(), row.finish);
        }
    }
}

// Accessor defaults before any choice: hours 8:00 to 17:00 and unrestricted, expiration 365 days
// after the pinned day, no passcode, the current revision with an empty start, and 60 minutes with
// unit index 0.
TEST_F(KeyConditionWizards, AccessorsReadTheConditionPage)
{
    SetActiveHoursWizard hoursWizard(OBJECT, HOLDER, nullptr);
    EXPECT_FALSE(hoursWizard.restrictedHours());
    EXPECT_EQ(hoursWizard.activeFrom(), QTime(8, 0));
    EXPECT_EQ(hoursWizard.activeTo(), QTime(17, 0));
    // The region accessor reads the `region` field, which is never empty.
    EXPECT_EQ(hoursWizard.activeRegion(), hoursWizard.field("region").toString());
    EXPECT_FALSE(hoursWizard.activeRegion().isEmpty());

    SetExpirationDateWizard expirationWizard(OBJECT, HOLDER, nullptr);
    EXPECT_EQ(expirationWizard.expirationDate(), QDate(2027, 12, 12));

    SetPasscodeWizard passcodeWizard(OBJECT, HOLDER, nullptr);
    EXPECT_TRUE(passcodeWizard.noPasscode());
    EXPECT_FALSE(passcodeWizard.passcodeIsValid());
    passcodeWizard.setField("passcode", "1357");
    const Cryptographer* cryptographer = CryptographerSingleton::instance();
    // `passcode()` returns a stored form; `decodePassword` checks a fresh hash of the typed text
    // against it instead of comparing strings.
    EXPECT_TRUE(cryptographer->decodePassword(cryptographer->hashPassword("1357"), passcodeWizard.passcode()));
    EXPECT_NE(passcodeWizard.passcode(), passcodeWizard.passcode()) << "salted afresh on every call";

    SetRevisionWizard revisionWizard(OBJECT, HOLDER, nullptr, WELCOME);
    EXPECT_TRUE(revisionWizard.currentRevision());
    EXPECT_EQ(revisionWizard.revisionSysStart(), "");
    // The second radio button selects the previous revision; both revision accessors then give its
    // start time as the fake server holds it.
    revisionWizard.page(CONDITION)->findChildren<QRadioButton*>().at(1)->setChecked(true);
    EXPECT_FALSE(revisionWizard.currentRevision());
    EXPECT_EQ(revisionWizard.revisionSysStart(), "2026-11-02 09:15:00");
    EXPECT_EQ(revisionWizard.revisionDateTime(), "2026-11-02 09:15:00");

    SetSessionDurationWizard durationWizard(OBJECT, HOLDER, nullptr);
    EXPECT_FALSE(durationWizard.restrictedDuration());
    EXPECT_EQ(durationWizard.durationSpinBox(), 60);
    EXPECT_EQ(durationWizard.durationComboBox(), 0);
}

TEST_F(KeyConditionWizards, RevisionFallsBackToTheCurrentOneWithoutAServer)
{
    // The server is stopped before the wizard is built, so its revision list cannot be loaded.
    stopServer();
    SetRevisionWizard wizard(OBJECT, HOLDER, nullptr, WELCOME);
    // Even with the second radio chosen, the text and the accessor both report the current
    // revision, and Finish stays allowed.
    EXPECT_EQ(confirm(wizard, radio(1)), "You have selected the current (i.e. latest) revision of the document.");
    EXPECT_TRUE(wizard.currentRevision());
    EXPECT_TRUE(wizard.button(QWizard::FinishButton)->isEnabled());
}

TEST_F(KeyConditionWizards, BackChangeAndNextRewritesTheConfirmation)
{
    SetSessionDurationWizard wizard(OBJECT, HOLDER, nullptr);
    confirm(wizard, [](QWizard& w) {
        w.setField("restrictedDuration", true);
        w.setField("durationSpinBox", 90);
    });
    // Going back from the confirmation page to the condition page keeps the field values.
    wizard.back();
    EXPECT_EQ(wizard.durationSpinBox(), 90) << "going Back keeps the choice";
    // Unit index 1 makes the same 90 count as hours; the following Next rebuilds the confirmation
    // text from it.
    wizard.setField("durationComboBox", 1);
    wizard.next();
    EXPECT_TRUE(
        static_cast<AbstractTextWizardPage*>(wizard.currentPage())->text().endsWith("will be set to 90 hours."));

    // Past midnight the chosen day is today, in red.
    SetExpirationDateWizard expiring(OBJECT, HOLDER, nullptr);
    confirm(expiring, [](QWizard& w) {
        radio(12)(w);
        w.setField("expirationDateCalendar", QDate(2026, 12, 13));
    });
    // Moving the pinned clock a whole day makes the chosen day the current day, and Back then Next
    // re-runs the confirmation page's initialization.
    m_clock.advance(boost::posix_time::hours(24));
    expiring.back();
    expiring.next();
    EXPECT_EQ(static_cast<AbstractTextWizardPage*>(expiring.currentPage())->text(),
        "<FONT COLOR=\"RED\">The expiration date of the key will be Sunday, December 13, 2026, today.</FONT><br />");
}

TEST_F(KeyConditionWizards, ShowTheirTitlesTextsAndIcons)
{
    struct Row
    {
        const char* name;
        Make make;
        const char* title;
        const char* icon;
        QStringList pageTitles;
        const char* introduction;
    };
    const Row rows[] = {
        { "hours", hours(), "Set Active Hours Wizard", ":icons/32x32/clock.png",
            { "Introduction", "Select Active Hours", "Confirmation" },
            "This wizard allows you to select the hours of the day during which Bob Marley will have access to "
            "'Welcome' and its contents." },
        { "expiration", expiration(), "Set Expiration Date Wizard", ":icons/32x32/hourglass.png",
            { "Introduction", "Select Expiration Date", "Confirmation" },
            "This wizard allows you to set or modify the expiration date of the key that grants Bob Marley access to "
            "'Welcome' and its contents." },
        { "passcode", passcode(), "Set Passcode Wizard", ":icons/32x32/lock3.png",
            { "Introduction", "Select Passcode", "Confirmation" },
            "This wizard allows you to set or modify the passcode of the key that grants Bob Marley access to "
            "'Welcome' and its contents." },
        { "revision", revision(), "Set Revision Wizard", ":icons/32x32/document_empty_clock_back.png",
            { "Set Document Revision", "Select Revision", "Set Revision" },
            "This wizard will allow you to select which revision of the document (Welcome) you want to associate "
            "with the document key created for the user (Bob Marley). <em>This determines" },
        { "duration", duration(), "Set Session Duration Wizard", ":icons/32x32/stopwatch.png",
            { "Introduction", "Select Session Duration", "Confirmation" },
            "This wizard allows you to set the session duration of the key that grants Bob Marley access to "
            "'Welcome' and its contents." },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto wizard = row.make();
        EXPECT_EQ(wizard->windowTitle(), row.title);
        // Every wizard shares the modern style and a 640 by 480 minimum size.
        EXPECT_EQ(wizard->wizardStyle(), QWizard::ModernStyle);
        EXPECT_EQ(wizard->minimumSize(), QSize(640, 480));
        // Compares the images rather than the pixmaps, since pixmaps loaded separately need not
        // compare equal.
        EXPECT_EQ(wizard->windowIcon().pixmap(32).toImage(), QPixmap(row.icon).toImage());
        QStringList titles;
        // `pageIds` lists the pages in id order, so the titles come out introduction, condition,
        // confirmation.
        for (int id : wizard->pageIds()) {
            titles << wizard->page(id)->title();
        }
        EXPECT_EQ(titles, row.pageTitles);
        // The introduction page's logo is the same image as the window icon.
        EXPECT_EQ(wizard->page(0)->pixmap(QWizard::LogoPixmap).toImage(), QPixmap(row.icon).toImage());
        EXPECT_EQ(wizard->page(0)->subTitle().isEmpty(), false);
        // A prefix match, because the revision introduction continues past the text in its row.
        EXPECT_TRUE(static_cast<AbstractTextWizardPage*>(wizard->page(0))->text().startsWith(row.introduction));
        EXPECT_EQ(wizard->page(CONFIRMATION)->subTitle(), "Please confirm your selections.");
    }
}

// Names come from the server and are shown as text, never read as markup.
TEST_F(KeyConditionWizards, ShowNamesAsTheyAre)
{
    // The object and holder names carry markup characters that must appear escaped in the rich
    // text.
    SetPasscodeWizard wizard("<b>Plans</b> & more", "Bob <i>", nullptr);
    // An empty choice leaves the passcode wizard on "no passcode", whose text names both the
    // holder and the object.
    const QString text = confirm(wizard, {});
    EXPECT_TRUE(text.contains("grants Bob &lt;i&gt; access to '&lt;b&gt;Plans&lt;/b&gt; &amp; more'"));
    EXPECT_TRUE(static_cast<AbstractTextWizardPage*>(wizard.page(0))->text().contains("Bob &lt;i&gt;"));
}

// As its caller runs it: Finish returns Accepted, Cancel Rejected.
TEST_F(KeyConditionWizards, RunModallyToFinishOrCancel)
{
    SetSessionDurationWizard wizard(OBJECT, HOLDER, nullptr);
    // The driver answers the modal dialog that `exec` opens, running the expected steps inside the
    // dialog's event loop.
    testsupport::ModalDialogDriver driver;
    driver.expect([](QWidget* dialog) {
        auto* running = qobject_cast<QWizard*>(dialog);
        ASSERT_NE(running, nullptr);
        // The first click moves from the introduction to the condition page, where the duration
        // fields are set.
        running->button(QWizard::NextButton)->click();
        running->setField("restrictedDuration", true);
        running->setField("durationSpinBox", 45);
        running->button(QWizard::NextButton)->click();
        // Finish closes the dialog; the chosen fields stay readable on the wizard after `exec`
        // returns.
        running->button(QWizard::FinishButton)->click();
    });
    EXPECT_EQ(wizard.exec(), QDialog::Accepted);
    EXPECT_TRUE(wizard.restrictedDuration());
    EXPECT_EQ(wizard.durationSpinBox(), 45);

    SetPasscodeWizard cancelled(OBJECT, HOLDER, nullptr);
    // The second expectation cancels the passcode wizard as soon as it opens.
    driver.expect(testsupport::ModalDialogDriver::Reject());
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
    // `done` confirms that the driver used up every expectation it was given.
    EXPECT_TRUE(driver.done());
}

} // namespace
