/*
 * Checks two small dialogs. The group dialogs show preset text as given, hand back a trimmed name
 * and description, and close as accepted or rejected through their two buttons. The revision
 * dialog titles itself with the revision time moved from UTC into the pinned zone. For a time that
 * does not parse, it warns and leaves the title empty. In every case it shows its HTML body
 * read-only.
 */
#include "library/gui/dialog/documentrevisiondialog.h"
#include "library/gui/dialog/editgroupdialog.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/pinnedtimezone.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

TEST(GroupDialogs, HandBackNameAndDescriptionTrimmed)
{
    CreateGroupDialog dialog;
    // The first line edit is taken as the name and the second as the description, so creating the
    // dialog's widgets in another order would swap them.
    const auto edits = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 2);
    edits[0]->setText("  Auditors ");
    // Leading and trailing blanks and tabs go, but the blank inside "The audit team" stays.
    edits[1]->setText("\tThe audit team  ");

    EXPECT_EQ(dialog.getGroupName(), "Auditors");
    EXPECT_EQ(dialog.getGroupDescription(), "The audit team");
}

TEST(GroupDialogs, EditShowsThePresetsUntrimmed)
{
    EditGroupDialog dialog;
    // The setters put the text into the edits unchanged, and only the getters trim it.
    dialog.setGroupName(" Auditors ");
    dialog.setGroupDescription(" The audit team ");
    const auto edits = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 2);

    EXPECT_EQ(edits[0]->text(), " Auditors ");
    EXPECT_EQ(edits[1]->text(), " The audit team ");
    EXPECT_EQ(dialog.getGroupName(), "Auditors");
    EXPECT_EQ(dialog.windowTitle(), EditGroupDialog::tr("EditGroupDialogWindowTitle"));
}

TEST(GroupDialogs, OkAcceptsAndCancelRejects)
{
    // Each pass builds a fresh dialog, with buttons[0] taken as OK and buttons[1] as Cancel.
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CreateGroupDialog dialog;
        const auto buttons = dialog.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 2);
        // A zero-time single shot fires only once exec() runs its own event loop, so the click
        // lands inside the modal wait and exec() returns its result.
        QTimer::singleShot(0, &dialog, [&buttons, ok] { buttons[ok ? 0 : 1]->click(); });
        EXPECT_EQ(dialog.exec(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

class DocumentRevisionDialogTest : public testing::Test
{
protected:
    // Pinned for the fixture's lifetime, so the local time shown in the title does not depend on
    // the machine.
    testsupport::PinnedTimeZone m_zone { "Europe/Berlin" };
};

TEST_F(DocumentRevisionDialogTest, TitlesTheRevisionWithItsLocalTime)
{
    // In July the zone is two hours ahead of UTC, so 10:20:30 UTC becomes 12:20:30. The "%2" in
    // the name is expected untouched, because the two-argument arg() fills both markers in one
    // pass.
    DocumentRevisionDialog dialog("Plan %2", "2024-07-01 10:20:30.123456", "<p>Body</p>");

    const QString expected = DocumentRevisionDialog::tr("WindowTitle")
                                 .arg("Plan %2",
                                     QDateTime(QDate(2024, 7, 1), QTime(12, 20, 30))
                                         .toString(QCoreApplication::translate("Linguist", "QDateTimeFormat")));
    EXPECT_EQ(dialog.windowTitle(), expected);
}

TEST_F(DocumentRevisionDialogTest, WarnsAndLeavesTheTitleEmptyForATimeThatIsNoTimestamp)
{
    testsupport::MessageRecorder recorder;
    // "yesterday" parses as no timestamp, yet the body is still set, as the last check shows.
    DocumentRevisionDialog dialog("Plan", "yesterday", "<p>Body</p>");

    EXPECT_EQ(dialog.windowTitle(), "");
    EXPECT_TRUE(recorder.warnings().join('\n').contains("not documentRevisionDateTimeUTC.isValid()"))
        << recorder.warnings().join('\n').toStdString();
    EXPECT_EQ(dialog.findChild<QTextEdit*>()->toPlainText(), "Body");
}

TEST_F(DocumentRevisionDialogTest, ShowsTheBodyWithoutAnyTextInteractionAndClosesAsRejected)
{
    // The link in the body would invite clicking, and NoTextInteraction keeps it from being
    // followed or selected.
    DocumentRevisionDialog dialog("Plan", "2024-07-01 10:20:30", "<p>Body <a href='x'>link</a></p>");
    auto* view = dialog.findChild<QTextEdit*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->textInteractionFlags(), Qt::NoTextInteraction);

    auto* close = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    QTimer::singleShot(0, close, [close] { close->click(); });
    // The Close role of a button box rejects the dialog.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

} // namespace
