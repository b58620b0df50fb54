/*
 * Tests the wizard that builds document keys. It covers the wizard's twelve pages and their
 * default fields, how those fields become a key's security descriptor, and the keys made for each
 * chosen user. It also covers the key-holder and revision-history requests sent to the fake server
 * of KeyWizardFixture, and the summary on the confirmation page. Tests set fields through the
 * wizard. They read results through documentKey(), which leaves document id, user and owner unset,
 * and documentKeys(), which gives one filled key per chosen user. goTo only steps forward, so a
 * test that goes back reaches later pages again through goTo or Next, and the confirmation text is
 * rebuilt each time that page is entered.
 */
#include "product/client/wizard/createdocumentkeyconfirmationwizardpage.h"
#include "product/client/wizard/createdocumentkeywizard.h"
#include "product/client/wizard/selectdocumentkeypermissionswizardpage.h"
#include "product/client/wizard/selectdocumentkeyuserwizardpage.h"
#include "product/client/wizard/selectrevisionwizardpage.h"

#include "library/core/lib/registry.h"
#include "library/core/proxy/documentkeyreader.h"
#include "library/gui/selectuserswidget.h"
#include "library/security/cryptographer.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentrequest3.pb.h"
#include "tests/product/client/wizard/keywizardfixture.h"
#include "tests/support/demoids.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedtimezone.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

#include <functional>

namespace {

// Revision string a key holds when it opens the current revision. The revision-history request's
// period ends at the same value.
constexpr char CURRENT_REVISION[] = "9999-12-31 00:00:00";
// The descriptor's active mask with the status box and every month and day box on. The status box
// is its lowest bit, since switching it off gives ALL_ACTIVE - 1.
constexpr unsigned ALL_ACTIVE = 0xFFFFF;
// Permission bits of the two boxes that are checked on fresh pages, view and search.
constexpr unsigned VIEW_AND_SEARCH = 0x41;

// Listed in page order, so each value equals the wizard's id for that page. goTo compares ids
// against these values, and PAGE_COUNT is checked against the wizard's page count.
enum Page
{
    Introduction,
    Revision,
    Permissions,
    ActiveStatus,
    ActiveMonths,
    ActiveDays,
    ActiveHours,
    SessionDuration,
    ExpirationDate,
    Passcode,
    Users,
    Confirmation,
    PAGE_COUNT
};

class CreateDocumentKeyWizardTest : public KeyWizardFixture
{
protected:
    // A wizard that has not been shown has current id -1, so restart() enters the first page. The
    // loop only steps forward: asking for a page before the current one does nothing. The
    // assertion ends the loop when Next cannot move, as on the user page with no user chosen.
    void goTo(CreateDocumentKeyWizard& wizard, int page)
    {
        if (wizard.currentId() < 0) {
            wizard.restart();
        }
        while (wizard.currentId() < page) {
            const int before = wizard.currentId();
            wizard.next();
            ASSERT_NE(wizard.currentId(), before) << "stuck on page " << before;
        }
    }

    // Boxes come in child order. The tests use index 1 for update, 2 for paste and 4 for export to
    // a text file.
    QCheckBox* permissionBox(CreateDocumentKeyWizard& wizard, int index)
    {
        return wizard.getSelectDocumentKeyPermissionsWizardPage()->findChildren<QCheckBox*>().at(index);
    }

    // The second radio button selects a previous revision, which makes the page request the
    // history; the first button selects the current revision.
    void choosePreviousRevision(CreateDocumentKeyWizard& wizard)
    {
        wizard.getSelectRevisionWizardPage()->findChildren<QRadioButton*>().at(1)->setChecked(true);
    }

    QListWidget* history(CreateDocumentKeyWizard& wizard)
    {
        return wizard.getSelectRevisionWizardPage()->findChild<QListWidget*>();
    }

    // Reaches the user page's widget member directly, so tests can add users and include groups on
    // it without going through the page.
    SelectUsersWidget& picker(CreateDocumentKeyWizard& wizard)
    {
        return *wizard.getSelectDocumentKeyUserWizardPage()->m_selectUsersWidget;
    }
};

TEST_F(CreateDocumentKeyWizardTest, FreshPagesBuildAKeyToTheCurrentRevisionOpenAllYear)
{
    // No user is chosen and no field is changed, so every value checked here is a page default.
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    EXPECT_EQ(wizard.pageIds().size(), PAGE_COUNT);
    EXPECT_TRUE(wizard.field("currentRevision").toBool());
    EXPECT_FALSE(wizard.field("previousRevision").toBool());
    EXPECT_EQ(wizard.field("revisionDateTime").toString(), "");
    EXPECT_EQ(wizard.field("revisionSysStart").toString(), "");
    EXPECT_TRUE(wizard.field("active").toBool());
    EXPECT_FALSE(wizard.field("restrictedHours").toBool());
    EXPECT_EQ(wizard.field("fromTime").toTime(), QTime(8, 0));
    EXPECT_EQ(wizard.field("toTime").toTime(), QTime(17, 0));
    EXPECT_EQ(wizard.field("durationSpinBox").toInt(), 60);
    // today() and NOW come from the fixture's pinned clock, so the expected dates do not move.
    EXPECT_EQ(wizard.field("expirationDateCalendar").toDate(), today().addYears(1));

    const brv::data::DocumentKey key = wizard.documentKey();
    const DocumentKeyReader reader(key);
    EXPECT_EQ(key.document_key_document().document_name(), "Welcome");
    EXPECT_FALSE(key.document_key_document().has_document_id());
    // The template key has no user or owner; only documentKeys() fills them in.
    EXPECT_FALSE(key.has_document_key_user());
    EXPECT_FALSE(key.has_document_key_owner());
    EXPECT_EQ(key.document_key_document_revision(), CURRENT_REVISION);
    EXPECT_EQ(key.document_key_creation_date(), NOW);
    const brv::data::SecurityDescriptor& descriptor = key.document_key_security_descriptor();
    EXPECT_EQ(descriptor.active(), ALL_ACTIVE);
    EXPECT_EQ(descriptor.permissions(), VIEW_AND_SEARCH);
    // Unrestricted hours are stored as midnight to midnight with an empty region.
    EXPECT_EQ(descriptor.active_from(), "00:00:00");
    EXPECT_EQ(descriptor.active_to(), "00:00:00");
    ASSERT_TRUE(descriptor.has_active_region());
    EXPECT_EQ(descriptor.active_region(), "");
    ASSERT_TRUE(descriptor.has_audits());
    EXPECT_EQ(descriptor.audits(), 0u);
    ASSERT_TRUE(descriptor.has_password());
    EXPECT_EQ(descriptor.password(), "");
    EXPECT_EQ(descriptor.session_duration(), 0);
    EXPECT_EQ(descriptor.expiration_date(), "2027-12-12 00:00:00") << "a year from the pinned day";
    ASSERT_TRUE(descriptor.has_expiration_action());
    EXPECT_EQ(descriptor.expiration_action(), 0u);
    EXPECT_FALSE(key.has_document_key_security_descriptor_password_length());
    // The reader does not count the current-revision value as a valid revision.
    EXPECT_FALSE(reader.documentRevisionValid());
}

// Each row changes some fields of fresh pages and names what the key then holds.
TEST_F(CreateDocumentKeyWizardTest, TurnsTheChoicesIntoTheKeysConditions)
{
    using Fields = std::vector<std::pair<const char*, QVariant>>;
    struct Row
    {
        const char* name;
        Fields fields;
        std::function<void(const brv::data::SecurityDescriptor&)> check;
    };
    // Each row starts from fresh pages, so it lists only the fields it changes. Durations are
    // stored in seconds: 90 minutes give 90 x 60 = 5400, and 2 with the unit box at index 1 give 2
    // x 3600 = 7200. Without restrictedDuration the spin box and unit box are ignored. Turning off
    // every month and Sunday clears 13 bits: 0xFFFFF - 0xFC001 = 0x3FFE, bits 1 to 13. The six
    // extra permissions add 0xF82 to the default 0x41, giving 0xFC3.
    const Row rows[] = {
        { "90 minutes", { { "restrictedDuration", true }, { "durationSpinBox", 90 } },
            [](const auto& d) { EXPECT_EQ(d.session_duration(), 5400); } },
        { "2 hours", { { "restrictedDuration", true }, { "durationSpinBox", 2 }, { "durationComboBox", 1 } },
            [](const auto& d) { EXPECT_EQ(d.session_duration(), 7200); } },
        { "unrestricted keeps no duration", { { "durationSpinBox", 2 }, { "durationComboBox", 1 } },
            [](const auto& d) { EXPECT_EQ(d.session_duration(), 0); } },
        { "office hours", { { "restrictedHours", true }, { "fromTime", QTime(8, 0) }, { "toTime", QTime(17, 0) } },
            [](const auto& d) {
                EXPECT_EQ(d.active_from(), "08:00:00");
                EXPECT_EQ(d.active_to(), "17:00:00");
                EXPECT_FALSE(d.active_region().empty());
            } },
        { "equal hours store no window",
            { { "restrictedHours", true }, { "fromTime", QTime(9, 0) }, { "toTime", QTime(9, 0) } },
            [](const auto& d) {
                EXPECT_EQ(d.active_from(), "00:00:00");
                EXPECT_EQ(d.active_to(), "00:00:00");
                EXPECT_EQ(d.active_region(), "");
            } },
        { "switched off", { { "active", false } }, [](const auto& d) { EXPECT_EQ(d.active(), ALL_ACTIVE - 1); } },
        { "no month and no Sunday",
            { { "january", false }, { "february", false }, { "march", false }, { "april", false }, { "may", false },
                { "june", false }, { "july", false }, { "august", false }, { "september", false }, { "october", false },
                { "november", false }, { "december", false }, { "sunday", false } },
            [](const auto& d) { EXPECT_EQ(d.active(), 0xFC001u); } },
        { "no permission",
            { { "permissionViewDocumentContents", false }, { "permissionSearchDocumentContents", false } },
            [](const auto& d) { EXPECT_EQ(d.permissions(), 0u); } },
        { "every permission",
            { { "permissionUpdateDocument", true }, { "permissionCopyDocumentContentsFromClipboard", true },
                { "permissionCopyDocumentContentsToClipboard", true },
                { "permissionExportDocumentContentsToTextFile", true },
                { "permissionExportDocumentContentsToPdfFile", true }, { "permissionPrintDocumentContents", true } },
            [](const auto& d) { EXPECT_EQ(d.permissions(), 0xFC3u); } },
        { "an unconfirmed passcode is not stored", { { "passcode", "2468" }, { "passcodeIsValid", false } },
            [](const auto& d) { EXPECT_EQ(d.password(), ""); } },
        { "a confirmed passcode decodes against its digits", { { "passcode", "2468" }, { "passcodeIsValid", true } },
            [](const auto& d) {
                const Cryptographer* cryptographer = CryptographerSingleton::instance();
                EXPECT_TRUE(cryptographer->decodePassword(cryptographer->hashPassword("2468"), d.password()));
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
        for (const auto& [name, value] : row.fields) {
            // setField on an unknown name changes nothing, and field() then returns an invalid
            // QVariant. Reading each field back at once therefore fails the row on a misspelled
            // name.
            wizard.setField(name, value);
            ASSERT_EQ(wizard.field(name), value) << name;
        }
        row.check(wizard.documentKey().document_key_security_descriptor());
    }
}

TEST_F(CreateDocumentKeyWizardTest, StoresTheCalendarDayPickedEastOfUtc)
{
    // In a zone ahead of UTC, local midnight of the picked day falls on the previous day in UTC.
    // The expected string shows that the key still carries the picked calendar day.
    testsupport::PinnedTimeZone zone("Asia/Tokyo");
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    wizard.setField("expirationDateCalendar", QDate(2027, 6, 10));
    EXPECT_EQ(wizard.documentKey().document_key_security_descriptor().expiration_date(), "2027-06-10 00:00:00");
}

TEST_F(CreateDocumentKeyWizardTest, GivesEachChosenUserAKeyWithOneCreationDateAndAliceAsOwner)
{
    brv::data::User alice = user("alice");
    // Giving the logged-on user a stored password lets the test check that it is not copied into
    // any key's owner.
    alice.mutable_user_security_descriptor()->set_password("stored-hash");
    RegistrySingleton::instance()->setUser(alice);
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    // With no user chosen there are no keys.
    EXPECT_TRUE(wizard.documentKeys().isEmpty());
    // A user without an id. Its key's user id is 0, and the id field is still present.
    brv::data::User nameless;
    nameless.set_user_first_name("No");
    nameless.set_user_last_name("Id");
    for (const brv::data::User& chosen : { user("dave"), user("erin"), nameless }) {
        picker(wizard).addUser(chosen);
    }
    wizard.setField("restrictedDuration", true);
    wizard.setField("durationSpinBox", 90);

    const QList<brv::data::DocumentKey> keys = wizard.documentKeys();
    ASSERT_EQ(keys.size(), 3);
    // Keys follow the order in which users were added; the user without an id gets 0.
    const std::vector<int> ids = { 4, 5, 0 };
    for (int index = 0; index < keys.size(); ++index) {
        SCOPED_TRACE(index);
        const brv::data::DocumentKey& key = keys[index];
        EXPECT_EQ(key.document_key_document().document_id(), WELCOME);
        EXPECT_EQ(key.document_key_document().document_name(), "Welcome");
        EXPECT_EQ(key.document_key_user().user_id(), ids[index]);
        EXPECT_TRUE(key.document_key_user().has_user_id());
        EXPECT_TRUE(key.has_document_key_description());
        EXPECT_EQ(key.document_key_description(), "");
        EXPECT_TRUE(key.has_document_key_properties());
        EXPECT_EQ(key.document_key_creation_date(), keys[0].document_key_creation_date());
        EXPECT_EQ(key.document_key_security_descriptor().session_duration(), 5400);
        // The owner is who alice is, never her credentials.
        const brv::data::User& owner = key.document_key_owner();
        EXPECT_EQ(owner.user_id(), alice.user_id());
        EXPECT_EQ(owner.user_first_name(), "Alice");
        EXPECT_EQ(owner.user_last_name(), "Liddell");
        EXPECT_FALSE(owner.has_user_name());
        EXPECT_FALSE(owner.has_user_security_descriptor());
    }
    EXPECT_EQ(keys[0].document_key_user().user_name(), "dave");
    EXPECT_EQ(keys[1].document_key_user().user_first_name(), "Erin");
}

TEST_F(CreateDocumentKeyWizardTest, UserPageHidesTheHoldersAndWaitsForAUser)
{
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    // Building the wizard sends exactly one key-selection request for this document, decoded here
    // from what the fake server recorded.
    const auto asked = sent(testsupport::FakeDocumentKeys::SELECT_DOCUMENT_KEY, 1);
    ASSERT_EQ(asked.size(), 1u);
    brv::data::SelectDocumentKeyRequest request;
    ASSERT_TRUE(request.ParseFromString(asked.front()));
    EXPECT_EQ(request.document_key_document_id(), WELCOME);

    SelectUsersWidget& users = picker(wizard);
    // Including both demo groups makes their members available. Users who already hold a key to
    // this document stay excluded, while other members are included.
    for (const char* group : { "Head Office", "Field Staff" }) {
        brv::data::Group home;
        home.set_group_id(
            std::string(group) == "Head Office" ? testsupport::demo::HEAD_OFFICE : testsupport::demo::FIELD_STAFF);
        users.includeGroup(home);
    }
    EXPECT_FALSE(users.isUserIncluded(user("bob")));
    EXPECT_FALSE(users.isUserIncluded(user("carol")));
    EXPECT_TRUE(users.isUserIncluded(user("dave")));

    goTo(wizard, Users);
    QAbstractButton* next = wizard.button(QWizard::NextButton);
    // The user page stays incomplete, with Next disabled, until at least one user is chosen, and
    // becomes so again once all users are removed.
    EXPECT_FALSE(wizard.currentPage()->isComplete());
    EXPECT_FALSE(next->isEnabled());
    users.addUser(user("dave"));
    EXPECT_TRUE(wizard.currentPage()->isComplete());
    EXPECT_TRUE(next->isEnabled());
    users.removeAll();
    EXPECT_FALSE(next->isEnabled());
    users.addUser(user("dave"));
    wizard.back();
    wizard.next();
    EXPECT_TRUE(next->isEnabled()) << "going Back keeps the selection";
}

TEST_F(CreateDocumentKeyWizardTest, AWizardBuiltWithoutAServerExcludesNobody)
{
    // With the server stopped before construction, no holder list arrives, so the user page starts
    // with nothing selected.
    stopServer();
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    EXPECT_TRUE(wizard.getSelectDocumentKeyUserWizardPage()->selectedItems().isEmpty());
    // Without a reachable server, choosing a previous revision leaves the current revision chosen
    // and the history hidden.
    choosePreviousRevision(wizard);
    EXPECT_TRUE(wizard.field("currentRevision").toBool());
    EXPECT_TRUE(history(wizard)->isHidden());
}

TEST_F(CreateDocumentKeyWizardTest, APreviousRevisionIsPickedFromTheHistoryAndStoredAsSent)
{
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    goTo(wizard, Revision);
    choosePreviousRevision(wizard);
    // Choosing a previous revision sends one revision request for this document. Its period ends
    // at the current-revision value.
    const auto asked
        = sent(testsupport::FakeDocumentRevisions::SELECT_DOCUMENT, SelectRevisionWizardPage::REVISIONS_MINOR_OPCODE);
    ASSERT_EQ(asked.size(), 1u);
    brv::data::SelectDocumentRequest request;
    ASSERT_TRUE(request.ParseFromString(asked.front()));
    EXPECT_EQ(request.document_id(), WELCOME);
    EXPECT_EQ(request.sys_period().from(), "1400-01-01 00:00:00");
    EXPECT_EQ(request.sys_period().to(), "9999-12-31 00:00:00");

    QListWidget* list = history(wizard);
    // The history lists the fake server's three revisions, and the first entry's start is used
    // until another entry is selected.
    ASSERT_EQ(list->count(), 3);
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(wizard.field("revisionSysStart").toString(), "2026-11-02 09:15:00");
    // Selecting a row copies the start from its Qt::UserRole into the field, kept with its
    // fractional seconds exactly as the server sent it.
    list->item(1)->setSelected(true);
    EXPECT_EQ(wizard.field("revisionSysStart").toString(), "2026-11-20 14:30:00.250000");
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toString(), "2026-11-20 14:30:00.250000");
    EXPECT_EQ(wizard.documentKey().document_key_document_revision(), "2026-11-20 14:30:00.250000");

    // A key to an earlier revision can neither update nor paste.
    goTo(wizard, Permissions);
    QCheckBox* update = permissionBox(wizard, 1);
    QCheckBox* paste = permissionBox(wizard, 2);
    EXPECT_FALSE(update->isEnabled());
    EXPECT_FALSE(paste->isEnabled());
    // 0x82 masks the update and paste bits, which stay clear for a key to an earlier revision.
    // Going Back enables both boxes again.
    EXPECT_EQ(wizard.documentKey().document_key_security_descriptor().permissions() & 0x82u, 0u);
    wizard.back();
    EXPECT_TRUE(update->isEnabled());
    EXPECT_TRUE(paste->isEnabled());

    // Back to the current revision: the history is emptied and its fields with it.
    wizard.getSelectRevisionWizardPage()->findChildren<QRadioButton*>().at(0)->setChecked(true);
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(wizard.field("revisionSysStart").toString(), "");
    EXPECT_EQ(wizard.documentKey().document_key_document_revision(), CURRENT_REVISION);
    choosePreviousRevision(wizard);
    EXPECT_EQ(
        sent(testsupport::FakeDocumentRevisions::SELECT_DOCUMENT, SelectRevisionWizardPage::REVISIONS_MINOR_OPCODE)
            .size(),
        2u)
        << "the history is asked for anew on every switch";
}

TEST_F(CreateDocumentKeyWizardTest, ARevisionHistoryWithoutReadableStartsFallsBackToTheCurrentRevision)
{
    // A revision whose start cannot be parsed is dropped from the history. The readable revision
    // remains and is taken as the default.
    brv::data::Document unreadable;
    unreadable.set_document_id(1001);
    unreadable.mutable_sys_period()->set_from("yesterday");
    m_revisions.addRevision(unreadable);
    m_revisions.addRevision(1001, "To Do", "2026-12-01 08:00:00", "9999-12-31 00:00:00");
    CreateDocumentKeyWizard toDo(1001, "To Do");
    choosePreviousRevision(toDo);
    ASSERT_EQ(history(toDo)->count(), 1) << "the unreadable start is left out";
    EXPECT_EQ(toDo.field("revisionSysStart").toString(), "2026-12-01 08:00:00");

    // A document whose only revision has an empty start gives an empty history, so the current
    // revision stays chosen.
    m_revisions.addRevision(unreadable.document_id() + 1, "", "", "");
    CreateDocumentKeyWizard none(unreadable.document_id() + 1, "Nothing readable");
    choosePreviousRevision(none);
    EXPECT_TRUE(none.field("currentRevision").toBool());
    EXPECT_TRUE(history(none)->isHidden());
}

TEST_F(CreateDocumentKeyWizardTest, PermissionPageKeepsItsChoicesOverBackExceptUpdateAndPaste)
{
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    goTo(wizard, Permissions);
    // On returning to the page, update is cleared again, while the other choices survive Back and
    // Next.
    permissionBox(wizard, 1)->setChecked(true); // update
    permissionBox(wizard, 4)->setChecked(true); // export to a text file
    wizard.back();
    wizard.next();
    EXPECT_FALSE(wizard.field("permissionUpdateDocument").toBool());
    EXPECT_TRUE(wizard.field("permissionExportDocumentContentsToTextFile").toBool());
    EXPECT_TRUE(permissionBox(wizard, 1)->isEnabled());
}

class CreateDocumentKeySummary : public CreateDocumentKeyWizardTest
{
protected:
    // goTo reaches the confirmation page only when a user is chosen, because the user page blocks
    // Next otherwise. Entering the page rebuilds its text.
    QString summary(CreateDocumentKeyWizard& wizard)
    {
        goTo(wizard, Confirmation);
        EXPECT_EQ(wizard.currentId(), Confirmation);
        return wizard.getCreateDocumentKeyConfirmationWizardPage()->text();
    }
};

TEST_F(CreateDocumentKeySummary, ListsEveryChoiceOfFreshPagesInOrder)
{
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    brv::data::User dave = user("dave");
    dave.set_user_middle_name("M");
    picker(wizard).addUser(dave);
    picker(wizard).addUser(user("erin"));
    const QString text = summary(wizard);
    // The fragments leave out the middle months and days. Each fragment is searched from the end
    // of the previous match, so they must appear in this order. Names read last name, then first
    // and middle name, with a trailing space when there is no middle name.
    const QStringList expected = {
        "The document key will access the current revision of the document.",
        "The document key will have the following permissions associated with it: <ul>",
        "<li>Allow the contents of the document to be viewed</li><li>Allow the contents of the document to be "
        "searched</li></ul>",
        "The document key will have an active status.",
        "The document key will be active during the following months:<ul><li>January</li><li>February</li>",
        "<li>December</li></ul>",
        "The document key will be active on the following days:<ul><li>Monday</li>",
        "<li>Saturday</li><li>Sunday</li></ul>",
        "The document key will not be restricted to a time interval during the day.",
        "The document key will not have a session duration associated with it.",
        "The document key's expiration date will be Sunday, December 12, 2027, in 365 days.",
        "The document key will not have a passcode.",
        "A document key with these selections will be created for each of the following users:<ul>"
        "<li>Dunmore, Dave M</li><li>Eastwood, Erin </li></ul>",
    };
    // Example: if the first fragment is found at 10 and is 70 characters long, the second is
    // searched from 80, and a match that starts earlier fails the assertion.
    qsizetype from = 0;
    for (const QString& part : expected) {
        SCOPED_TRACE(part.toStdString());
        const qsizetype at = text.indexOf(part, from);
        ASSERT_GE(at, from) << text.toStdString();
        from = at + part.size();
    }
    // Warnings come wrapped in red font tags, so none of them are present.
    EXPECT_FALSE(text.contains("RED"));
}

TEST_F(CreateDocumentKeySummary, WarnsInRedAboutWhatMakesTheKeyUseless)
{
    using Fields = std::vector<std::pair<const char*, QVariant>>;
    const struct
    {
        const char* name;
        Fields fields;
        const char* line;
    } rows[] = {
        { "no permission",
            { { "permissionViewDocumentContents", false }, { "permissionSearchDocumentContents", false } },
            "<FONT COLOR=\"RED\">The document key does not have any permissions associated with it.</FONT>" },
        { "switched off", { { "active", false } },
            "<FONT COLOR=\"RED\">The document key will not have an active status.</FONT>" },
        { "no month",
            { { "january", false }, { "february", false }, { "march", false }, { "april", false }, { "may", false },
                { "june", false }, { "july", false }, { "august", false }, { "september", false }, { "october", false },
                { "november", false }, { "december", false } },
            "<FONT COLOR=\"RED\">The document key will not be active during any months.</FONT>" },
        { "no weekday",
            { { "monday", false }, { "tuesday", false }, { "wednesday", false }, { "thursday", false },
                { "friday", false }, { "saturday", false }, { "sunday", false } },
            "<FONT COLOR=\"RED\">The document key will not be active on any days.</FONT>" },
        { "no user", {}, "<FONT COLOR=\"RED\">No users have been selected.</FONT>" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
        for (const auto& [name, value] : row.fields) {
            wizard.setField(name, value);
        }
        // The summary is read straight from the page: without a user the user page would not let the user on.
        wizard.getCreateDocumentKeyConfirmationWizardPage()->initializePage();
        EXPECT_TRUE(wizard.getCreateDocumentKeyConfirmationWizardPage()->text().contains(row.line));
    }
}

TEST_F(CreateDocumentKeySummary, NamesTheHoursDurationExpiryPasscodeAndRevision)
{
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    picker(wizard).addUser(user("dave"));
    // Entering the revision page first is what makes the radio button request the history, so the
    // summary can name the first entry's text.
    goTo(wizard, Revision);
    choosePreviousRevision(wizard);
    // restrictedHours alone keeps the default window, 8:00 to 17:00, which the summary shows in
    // English 12-hour form.
    wizard.setField("restrictedHours", true);
    wizard.setField("restrictedDuration", true);
    wizard.setField("durationSpinBox", 2);
    wizard.setField("durationComboBox", 1);
    wizard.setField("passcode", "2468");
    wizard.setField("passcodeIsValid", true);
    QString text = summary(wizard);
    const QString revision = history(wizard)->item(0)->text();
    EXPECT_TRUE(text.contains("The document key will access revision <u>" + revision + "</u> of the document."));
    EXPECT_TRUE(text.contains("The document key will be active during the time interval from 8:00 AM to 5:00 PM."));
    EXPECT_TRUE(text.contains("The document key will have a session duration of 2 hours."));
    EXPECT_TRUE(text.contains("The document key has a passcode that has been entered and validated."));

    // Equal times store no window, and the summary says what is stored.
    wizard.back();
    wizard.setField("toTime", QTime(8, 0));
    wizard.setField("fromTime", QTime(8, 0));
    wizard.setField("expirationDateCalendar", today().addDays(1));
    text = summary(wizard);
    EXPECT_TRUE(text.contains("The document key will not be restricted to a time interval during the day."));
    EXPECT_TRUE(text.contains("The document key's expiration date will be Sunday, December 13, 2026, tomorrow."));

    // Left open past midnight, the chosen day is today.
    m_clock.advance(boost::posix_time::hours(24));
    wizard.back();
    text = summary(wizard);
    EXPECT_TRUE(text.contains(
        "<FONT COLOR=\"RED\">The document key's expiration date will be Sunday, December 13, 2026, today.</FONT>"));
}

// The whole wizard as its caller runs it: twelve pages, a user chosen, Finish.
TEST_F(CreateDocumentKeyWizardTest, RunsModallyToFinishAndHandsBackTheKeys)
{
    CreateDocumentKeyWizard wizard(WELCOME, "Welcome");
    EXPECT_EQ(wizard.windowTitle(), "Create Document Key Wizard");
    testsupport::ModalDialogDriver driver;
    std::vector<QString> titles;
    // exec() blocks, so the wizard is driven from the dialog handler. It clicks Next on each page
    // up to the user page, adds a user, clicks Next to reach the confirmation page and then
    // Finish, collecting one title per page on the way.
    driver.expect([&](QWidget* dialog) {
        auto* running = qobject_cast<CreateDocumentKeyWizard*>(dialog);
        ASSERT_NE(running, nullptr);
        while (running->currentId() != Users) {
            titles.push_back(running->currentPage()->title());
            running->button(QWizard::NextButton)->click();
        }
        titles.push_back(running->currentPage()->title());
        picker(*running).addUser(user("dave"));
        running->button(QWizard::NextButton)->click();
        titles.push_back(running->currentPage()->title());
        ASSERT_TRUE(running->button(QWizard::FinishButton)->isEnabled());
        running->button(QWizard::FinishButton)->click();
    });
    EXPECT_EQ(wizard.exec(), QDialog::Accepted);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(PAGE_COUNT));
    EXPECT_EQ(titles.front(), "Introduction");
    EXPECT_EQ(titles.back(), "Confirmation");
    const QList<brv::data::DocumentKey> keys = wizard.documentKeys();
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys.front().document_key_user().user_name(), "dave");
    EXPECT_EQ(sent(21, 1).size(), 0u) << "the wizard sends no key itself";

    CreateDocumentKeyWizard cancelled(WELCOME, "Welcome");
    // Rejecting the dialog makes exec() return Rejected.
    driver.expect(testsupport::ModalDialogDriver::Reject());
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
}

} // namespace
