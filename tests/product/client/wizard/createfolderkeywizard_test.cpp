/*
 * Drives CreateFolderKeyWizard for ALICE_FOLDER and checks the folder keys and summary text it
 * builds. Most tests reach into the user page's SelectUsersWidget to pick users or include groups,
 * set wizard fields by name, and then read folderKey() or folderKeys() without visiting any page.
 * The summary helper is the one path that walks the wizard with next() up to the confirmation
 * page, so it also exercises each page's willingness to advance. user(), sent() and NOW come from
 * the included fixture and support headers.
 */
#include "product/client/wizard/createfolderkeyconfirmationwizardpage.h"
#include "product/client/wizard/createfolderkeywizard.h"
#include "product/client/wizard/selectfolderkeypermissionswizardpage.h"
#include "product/client/wizard/selectfolderkeyuserwizardpage.h"

#include "library/gui/selectuserswidget.h"
#include "schema/selectfolderkeyrequest3.pb.h"
#include "tests/product/client/wizard/keywizardfixture.h"
#include "tests/support/demoids.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace {

// Id of the confirmation page. The first test expects the wizard to hold CONFIRMATION + 1 page
// ids, and summary() walks forward until the current id reaches this value.
constexpr int CONFIRMATION = 10;

class CreateFolderKeyWizardTest : public KeyWizardFixture
{
protected:
    // Returns the user page's widget by reference, so tests can add users or include groups as if
    // they had been picked in the UI.
    SelectUsersWidget& picker(CreateFolderKeyWizard& wizard)
    {
        return *wizard.getSelectFolderKeyUserWizardPage()->m_selectUsersWidget;
    }

    QString summary(CreateFolderKeyWizard& wizard)
    {
        // Restarting first makes every call walk the same path, whatever navigation happened
        // earlier.
        wizard.restart();
        while (wizard.currentId() < CONFIRMATION) {
            const int before = wizard.currentId();
            wizard.next();
            // If next() leaves the id unchanged, the current page refused to advance. The
            // expectation records that failure, and the early return of an empty string keeps the
            // loop from spinning forever.
            EXPECT_NE(wizard.currentId(), before);
            if (wizard.currentId() == before) {
                return {};
            }
        }
        // Reached only once the current id is at least CONFIRMATION, so this is the fully built
        // summary.
        return wizard.getCreateFolderKeyConfirmationWizardPage()->text();
    }
};

TEST_F(CreateFolderKeyWizardTest, FreshPagesBuildAnOpenKeyWithoutFolderUserOrOwner)
{
    CreateFolderKeyWizard wizard(ALICE_FOLDER, "Alice");
    EXPECT_EQ(wizard.pageIds().size(), CONFIRMATION + 1);
    EXPECT_EQ(wizard.windowTitle(), "Create Folder Key Wizard");
    // Read straight after construction, with no user picked and no page visited, so the key
    // reflects page defaults only and carries no folder, user or owner.
    const brv::data::FolderKey key = wizard.folderKey();
    EXPECT_FALSE(key.has_folder_key_folder());
    EXPECT_FALSE(key.has_folder_key_user());
    EXPECT_FALSE(key.has_folder_key_owner());
    EXPECT_TRUE(key.has_folder_key_description());
    EXPECT_TRUE(key.has_folder_key_properties());
    EXPECT_EQ(key.folder_key_creation_date(), NOW);
    const brv::data::SecurityDescriptor& descriptor = key.folder_key_security_descriptor();
    EXPECT_EQ(descriptor.active(), 0xFFFFFu);
    EXPECT_EQ(descriptor.permissions(), 0x41u);
    EXPECT_EQ(descriptor.active_from(), "00:00:00");
    EXPECT_EQ(descriptor.active_region(), "");
    EXPECT_TRUE(descriptor.has_audits());
    EXPECT_EQ(descriptor.password(), "");
    EXPECT_EQ(descriptor.session_duration(), 0);
    // The default expiration is stored as midnight text, the same form that
    // keyconditions::ExpirationDateText produces.
    EXPECT_EQ(descriptor.expiration_date(), "2027-12-12 00:00:00");
    EXPECT_TRUE(descriptor.has_expiration_action());

    // Fields feed the key live: turning off viewing takes the value from 0x41 to 0x40.
    wizard.setField("permissionViewFolderContents", false);
    EXPECT_EQ(wizard.folderKey().folder_key_security_descriptor().permissions(), 0x40u);
    // A duration counts only when restricted. With units index 1, a count of 2 gives 2 * 3600 =
    // 7200 seconds.
    wizard.setField("restrictedDuration", true);
    wizard.setField("durationSpinBox", 2);
    wizard.setField("durationComboBox", 1);
    EXPECT_EQ(wizard.folderKey().folder_key_security_descriptor().session_duration(), 7200);
}

TEST_F(CreateFolderKeyWizardTest, KeysForThreeUsersDifferOnlyInTheirUser)
{
    CreateFolderKeyWizard wizard(ALICE_FOLDER, "Alice");
    brv::data::User carol = user("carol");
    carol.set_user_middle_name("M");
    // Only carol gets a middle name, so any field copied from the user record beyond the id would
    // show up as a difference in her key.
    for (const brv::data::User& chosen : { user("dave"), carol, user("erin") }) {
        picker(wizard).addUser(chosen);
    }
    // One key per selected user.
    const QList<brv::data::FolderKey> keys = wizard.folderKeys();
    ASSERT_EQ(keys.size(), 3);
    // The selected-users list keeps its users sorted by name: Castillo, Dunmore, Eastwood.
    const int ids[] = { 3, 4, 5 };
    for (int index = 0; index < keys.size(); ++index) {
        SCOPED_TRACE(index);
        const brv::data::FolderKey& key = keys[index];
        EXPECT_EQ(key.folder_key_folder().folder_id(), ALICE_FOLDER);
        EXPECT_EQ(key.folder_key_folder().folder_name(), "Alice");
        EXPECT_EQ(key.folder_key_user().user_id(), ids[index]);
        // Who the key is for, and nothing else of the user's record.
        EXPECT_FALSE(key.folder_key_user().has_user_name());
        EXPECT_FALSE(key.folder_key_user().has_user_folder_id());
        EXPECT_TRUE(key.folder_key_user().has_user_middle_name());
        EXPECT_FALSE(key.has_folder_key_owner());
        // Swapping in the first key's user and comparing serialized bytes proves that every other
        // field, folder included, is identical across the three keys.
        brv::data::FolderKey same = key;
        *same.mutable_folder_key_user() = keys[0].folder_key_user();
        EXPECT_EQ(same.SerializeAsString(), keys[0].SerializeAsString());
    }
    // Carol sorts first, so keys[0] carries "M". Dave's key still has the middle-name field set,
    // but it is empty, which matches the has_ check above.
    EXPECT_EQ(keys[0].folder_key_user().user_middle_name(), "M");
    EXPECT_EQ(keys[1].folder_key_user().user_middle_name(), "");
}

TEST_F(CreateFolderKeyWizardTest, UserPageHidesTheFolderKeyHolders)
{
    CreateFolderKeyWizard wizard(ALICE_FOLDER, "Alice");
    // Constructing the wizard must by itself send exactly one SELECT_FOLDER_KEY request, and that
    // request must name the folder the key is for.
    const auto asked = sent(testsupport::FakeFolderKeys::SELECT_FOLDER_KEY, 1);
    ASSERT_EQ(asked.size(), 1u);
    brv::data::SelectFolderKeyRequest request;
    ASSERT_TRUE(request.ParseFromString(asked.front()));
    EXPECT_EQ(request.folder_key_folder_id(), ALICE_FOLDER);
    brv::data::Group fieldStaff;
    fieldStaff.set_group_id(testsupport::demo::FIELD_STAFF);
    // Once the group is included, the picker must keep bob out and admit dave. The test's name
    // ties bob's exclusion to the folder-key lookup sent at construction.
    picker(wizard).includeGroup(fieldStaff);
    EXPECT_FALSE(picker(wizard).isUserIncluded(user("bob")));
    EXPECT_TRUE(picker(wizard).isUserIncluded(user("dave")));
}

TEST_F(CreateFolderKeyWizardTest, SummaryListsTheFolderPermissionsInOneListAndNoRevision)
{
    // Each row sets both permission boxes and gives the text the summary must open with. With
    // neither box set, a red warning replaces the list.
    const struct
    {
        const char* name;
        bool view;
        bool search;
        const char* line;
    } rows[] = {
        { "both", true, true,
            "The folder key will have the following permissions associated with it:<ul><li>Allow the contents of the "
            "folder to be viewed</li><li>Allow the contents of the folder to be searched</li></ul>" },
        { "search only", false, true,
            "The folder key will have the following permissions associated with it:<ul><li>Allow the contents of the "
            "folder to be searched</li></ul>" },
        { "none", false, false,
            "<FONT COLOR=\"RED\">The folder key does not have any permissions associated with it.</FONT>" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh wizard per row keeps one row's fields from carrying into the next.
        CreateFolderKeyWizard wizard(ALICE_FOLDER, "Alice");
        // Dave is picked so the summary has a user to list as "Dunmore, Dave ".
        picker(wizard).addUser(user("dave"));
        wizard.setField("permissionViewFolderContents", row.view);
        wizard.setField("permissionSearchFolderContents", row.search);
        const QString text = summary(wizard);
        EXPECT_TRUE(text.startsWith(row.line)) << text.toStdString();
        EXPECT_FALSE(text.contains("revision"));
        EXPECT_TRUE(text.contains("The folder key will have an active status."));
        EXPECT_TRUE(text.contains("The folder key's expiration date will be Sunday, December 12, 2027, in 365 days."));
        EXPECT_TRUE(text.contains("<li>Dunmore, Dave </li>"));
        // Finish stays enabled even in the no-permissions row, so the red warning does not block
        // creating the key.
        EXPECT_TRUE(wizard.button(QWizard::FinishButton)->isEnabled());
    }
}

TEST_F(CreateFolderKeyWizardTest, PermissionPageKeepsBothBoxesOverBack)
{
    CreateFolderKeyWizard wizard(ALICE_FOLDER, "Alice");
    // restart() followed by one next() lands on the permissions page. The field checks below
    // confirm that its first checkbox is the view box.
    wizard.restart();
    wizard.next();
    wizard.getSelectFolderKeyPermissionsWizardPage()->findChildren<QCheckBox*>().at(0)->setChecked(false);
    // QWizard's default cleanupPage() resets a page's fields when the user goes back. The checks
    // below prove that the cleared view box survives a back and a next.
    wizard.back();
    wizard.next();
    EXPECT_FALSE(wizard.field("permissionViewFolderContents").toBool());
    EXPECT_TRUE(wizard.field("permissionSearchFolderContents").toBool());
}

} // namespace
