/*
 * Tests the user group member list. addUserItem files each row under its user id, so a repeated id
 * adds nothing, and findUserItem and removeUserItem look rows up through that index. deleteUser
 * asks in a message box before it emits the id of the selected member. Each test builds its pane
 * in a fixture that installs the English client translations, so row texts and dialog texts can be
 * compared as the user sees them. Rows are read back with ItemTexts, and emitted signals are
 * counted with QSignalSpy.
 */
#include "product/client/view/usergroup/usergroupmainpanelistwidget.h"

#include "library/gui/recordrole.h"
#include "resources/clientresources.h"
#include "tests/support/itemtexts.h"
#include "tests/support/modaldialogdriver.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

using testsupport::ItemTexts;
using testsupport::ModalDialogDriver;

// Leaves a field unset, rather than set to zero or empty, when no id or an empty name is given, so
// the tests can tell an absent field from a present one.
brv::data::User MakeUser(std::optional<int> id, const std::string& first, const std::string& last)
{
    brv::data::User user;
    if (id) {
        user.set_user_id(*id);
    }
    if (!first.empty()) {
        user.set_user_first_name(first);
    }
    if (!last.empty()) {
        user.set_user_last_name(last);
    }
    return user;
}

class UserGroupMainPaneTest : public testing::Test
{
protected:
    // Installs the translations on the application, so every text the pane produces afterwards,
    // such as row texts and message boxes, is in English. The destructor removes the translator so
    // it does not outlive the fixture.
    UserGroupMainPaneTest()
    {
        resources::InitClientResources();
        EXPECT_TRUE(translator.load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    ~UserGroupMainPaneTest() override { QCoreApplication::removeTranslator(&translator); }

    QTranslator translator;
    // Has no parent, so the fixture owns the pane and destroys it with itself.
    UserGroupMainPaneListWidget pane { nullptr };
};

TEST_F(UserGroupMainPaneTest, ListsEachUserOnceLastNameFirstAndReportsEachNewRow)
{
    QSignalSpy changed(&pane, &UserGroupMainPaneListWidget::userSelected);
    // Each row adds one more user to the same pane, so the expected texts and the signal count
    // accumulate. A new row raises the count by two. A user whose id is already listed leaves rows
    // and count as they were: id 4 again, or a second user without an id, since both id-less users
    // are filed under 0. A user with an id but no last name is listed with an empty text.
    const struct
    {
        const char* name;
        brv::data::User user;
        QStringList texts;
        int changes;
    } cases[] = {
        { "new user", MakeUser(4, "Dave", "Dunmore"), { "Dunmore, Dave" }, 2 },
        { "listed already", MakeUser(4, "David", "Dunmore"), { "Dunmore, Dave" }, 2 },
        { "no id", MakeUser(std::nullopt, "Nemo", "Nobody"), { "Dunmore, Dave", "Nobody, Nemo" }, 4 },
        { "no id either", MakeUser(std::nullopt, "Other", "Nobody"), { "Dunmore, Dave", "Nobody, Nemo" }, 4 },
        { "no last name", MakeUser(7, "Cher", ""), { "Dunmore, Dave", "Nobody, Nemo", "" }, 6 },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        pane.addUserItem(each.user);
        EXPECT_EQ(ItemTexts(&pane), each.texts);
        EXPECT_EQ(changed.count(), each.changes);
    }
    // The first row keeps the record it was first added with, so the renamed repeat of id 4 did
    // not overwrite it. The id-less user is found under 0.
    const QListWidgetItem* row = pane.item(0);
    EXPECT_EQ(row->type(), 2009);
    EXPECT_FALSE(row->icon().isNull());
    EXPECT_EQ(row->data(UserRecordRole).value<brv::data::User>().user_first_name(), "Dave");
    EXPECT_EQ(pane.findUserItem(0), pane.item(1));
}

TEST_F(UserGroupMainPaneTest, RowsAreRemovedByUserIdAndTheIndexFollowsAClear)
{
    pane.addUserItem(MakeUser(2, "Bob", "Marley"));
    pane.addUserItem(MakeUser(4, "Dave", "Dunmore"));
    // An id that was never listed is ignored.
    pane.removeUserItem(42);
    EXPECT_EQ(pane.count(), 2);
    pane.removeUserItem(2);
    EXPECT_EQ(ItemTexts(&pane), (QStringList { "Dunmore, Dave" }));
    // Clearing the widget also empties the id index, so the same user can be listed again
    // afterwards.
    pane.clear();
    EXPECT_EQ(pane.findUserItem(4), nullptr);
    pane.addUserItem(MakeUser(4, "Dave", "Dunmore"));
    EXPECT_EQ(pane.count(), 1);
}

TEST_F(UserGroupMainPaneTest, ARowIsFoundAndForgottenUnderTheIdItWasFiledUnder)
{
    pane.addUserItem(MakeUser(std::nullopt, "Nemo", "Nobody"));
    pane.addUserItem(MakeUser(4, "Dave", "Dunmore"));
    // Both records are rewritten later with other ids.
    pane.item(0)->setData(UserRecordRole, QVariant::fromValue(MakeUser(8, "Nemo", "Nobody")));
    pane.item(1)->setData(UserRecordRole, QVariant::fromValue(MakeUser(9, "Dave", "Dunmore")));
    // Lookups still use the ids the rows were filed under when they were added (0 for the record
    // without one), not the ids now stored in the rows.
    EXPECT_EQ(pane.findUserItem(0), pane.item(0));
    EXPECT_EQ(pane.findUserItem(8), nullptr);

    // One row goes through removeUserItem and the other is taken out and deleted directly. The
    // index drops both, so neither id is found afterwards.
    pane.removeUserItem(0);
    delete pane.takeItem(0);
    EXPECT_EQ(pane.count(), 0);
    EXPECT_EQ(pane.findUserItem(0), nullptr);
    EXPECT_EQ(pane.findUserItem(4), nullptr);
    // Nothing left behind keeps the users from being listed again.
    pane.addUserItem(MakeUser(std::nullopt, "Nemo", "Nobody"));
    pane.addUserItem(MakeUser(4, "Dave", "Dunmore"));
    EXPECT_EQ(ItemTexts(&pane), (QStringList { "Nobody, Nemo", "Dunmore, Dave" }));
}

TEST_F(UserGroupMainPaneTest, AsksBeforeRemovingTheSelectedMember)
{
    // The overload taking an int is the signal spied on. The call without arguments is what asks
    // the question.
    QSignalSpy removed(&pane, qOverload<int>(&UserGroupMainPaneListWidget::deleteUser));
    pane.addUserItem(MakeUser(4, "Dave", "Dunmore"));
    pane.addUserItem(MakeUser(5, "", ""));
    pane.deleteUser(); // nothing selected: nothing asked
    // Queues one handler for each expected message box, run in order as each modal box opens.
    // done() reports whether every queued handler ran.
    ModalDialogDriver driver;
    QStringList texts;
    // Builds a handler that checks the title and that Cancel is the default button, records the
    // box text and then clicks the given button.
    const auto answer = [&texts](QMessageBox::StandardButton button) {
        return [&texts, button](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Delete Group User");
            EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::Cancel);
            texts << box->text();
            box->button(button)->click();
        };
    };
    driver.expect(answer(QMessageBox::Cancel));
    driver.expect(answer(QMessageBox::Ok));
    // Only the selected row, the member with id 5, is asked about. The first call is answered with
    // Cancel and emits nothing; the second is answered with Ok.
    pane.item(1)->setSelected(true);
    pane.deleteUser();
    EXPECT_EQ(removed.count(), 0);
    pane.deleteUser();
    EXPECT_TRUE(driver.done());
    // A member without a name still gets the question, with no name in it.
    EXPECT_EQ(texts, (QStringList { "Delete group user ?", "Delete group user ?" }));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 5);
    // The pane emits the id but leaves the row in place.
    EXPECT_EQ(pane.count(), 2);
}

} // namespace
