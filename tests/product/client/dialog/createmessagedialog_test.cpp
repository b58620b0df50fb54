/*
 * Tests CreateMessageDialog, which writes directly into the Message it is given. The tests cover
 * the permissions set at construction, and a subject that is trimmed and enables OK only when it
 * holds more than blanks. They also check that the read-only box narrows permissions to viewing
 * and disables boxes, that leaving it restores some of them, and that every tab title fits its
 * bar. Permission values are bit positions, and Bits turns a list of them into a mask.
 */
#include "product/client/dialog/createmessagedialog.h"

#include "product/client/dialog/createmessagedialoggeneraltab.h"
#include "product/client/dialog/createmessagedialogmessagecontentpermissionstab.h"
#include "product/client/dialog/createmessagedialogmessageuserpermissionstab.h"
#include "schema/message3.pb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using Bit = MessageProxy::Permission;

// Each Permission is a bit index; for example positions 0 and 2 give 1 | 4 = 5.
unsigned Bits(std::initializer_list<Bit> bits)
{
    unsigned word = 0;
    for (const Bit bit : bits) {
        word |= 1U << bit;
    }
    return word;
}

unsigned Permissions(const brv::data::Message& message)
{
    return message.message_security_descriptor().permissions();
}

TEST(CreateMessageDialog, StartsWithViewSearchReplyAndReplyToAllAndAnEmptySubject)
{
    brv::data::Message message;
    CreateMessageDialog dialog(&message, nullptr);
    // The dialog fills these permissions in its constructor, before any user action.
    EXPECT_EQ(Permissions(message),
        Bits({ Bit::PermissionViewMessageContents, Bit::PermissionSearchMessageContents, Bit::PermissionReply,
            Bit::PermissionReplyAll }));
    EXPECT_TRUE(dialog.generalTab()->subjectLineEdit()->text().isEmpty());
    EXPECT_FALSE(dialog.okPushButton()->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), dialog.generalTab()->subjectLineEdit());
}

TEST(CreateMessageDialog, TakesTheTrimmedSubjectAndEnablesOkOnlyForMoreThanBlanks)
{
    brv::data::Message message;
    CreateMessageDialog dialog(&message, nullptr);
    QLineEdit* subject = dialog.generalTab()->subjectLineEdit();
    QTest::keyClicks(subject, "   ");
    EXPECT_FALSE(dialog.okPushButton()->isEnabled());
    // Appended after the three blanks, so the text is "   Lunch  " and the stored subject is the
    // trimmed "Lunch".
    QTest::keyClicks(subject, "Lunch  ");
    EXPECT_TRUE(dialog.okPushButton()->isEnabled());
    EXPECT_EQ(message.message_subject(), "Lunch");
    // Selecting all and then typing replaces the whole text with a single blank.
    subject->selectAll();
    QTest::keyClicks(subject, " ");
    EXPECT_FALSE(dialog.okPushButton()->isEnabled());
    EXPECT_EQ(message.message_subject(), "Lunch"); // the last real subject stays
}

TEST(CreateMessageDialog, ReadOnlyLeavesOnlyViewingAndLeavingItRestoresReplies)
{
    brv::data::Message message;
    CreateMessageDialog dialog(&message, nullptr);
    dialog.userTab()->checkBox(Bit::PermissionForward)->click();
    dialog.contentTab()->checkBox(Bit::PermissionPrintMessageContents)->click();
    // Forward and print are switched on first, so the next step can show that read-only discards
    // them.
    EXPECT_TRUE(Permissions(message) & Bits({ Bit::PermissionForward, Bit::PermissionPrintMessageContents }));

    dialog.generalTab()->readOnlyCheckBox()->click();
    EXPECT_EQ(Permissions(message), Bits({ Bit::PermissionViewMessageContents }));
    for (const Bit bit : { Bit::PermissionViewMessageContents, Bit::PermissionSearchMessageContents }) {
        EXPECT_FALSE(dialog.contentTab()->checkBox(bit)->isEnabled());
    }
    EXPECT_FALSE(dialog.userTab()->checkBox(Bit::PermissionReply)->isEnabled());

    // Leaving read-only brings back view, reply and reply-all but not search, forward or print,
    // even though their boxes are enabled again.
    dialog.generalTab()->readOnlyCheckBox()->click();
    EXPECT_EQ(Permissions(message),
        Bits({ Bit::PermissionViewMessageContents, Bit::PermissionReply, Bit::PermissionReplyAll }));
    EXPECT_TRUE(dialog.contentTab()->checkBox(Bit::PermissionSearchMessageContents)->isEnabled());
    EXPECT_TRUE(dialog.userTab()->checkBox(Bit::PermissionForward)->isEnabled());
}

TEST(CreateMessageDialog, ShowsEveryTabTitleWhole)
{
    brv::data::Message message;
    CreateMessageDialog dialog(&message, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto* tabBar = dialog.findChild<QTabBar*>();
    ASSERT_NE(tabBar, nullptr);
    for (int index = 0; index < tabBar->count(); ++index) {
        // QRect::right() is left + width - 1, so a tab fits when its right edge is at most width -
        // 1.
        EXPECT_LE(tabBar->tabRect(index).right(), tabBar->width() - 1) << tabBar->tabText(index).toStdString();
    }
}

} // namespace
