/*
 * Tests how the message browser options dialog reads and writes the activation mode stored under
 * KEY: which radio button it checks, when it warns, and when OK and Cancel store the choice. Each
 * row of the first test stores a value, opens the dialog under a MessageRecorder and compares the
 * checked button id, the recorded warnings and GetActivationMode.
 */
#include "product/client/dialog/messagebrowseroptionsdialog.h"

#include "library/core/lib/settings.h"
#include "product/client/dialog/messagebrowseroptionsdialoggeneraltab.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/temporarysettings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const char* const KEY = "MessageBrowser/Options/ActivationMode";
// The exact warning text the dialog logs for an unknown stored mode.
const char* const WARNING = "Activation mode value incorrect; using default value.";

class MessageBrowserOptionsDialogTest : public testing::Test
{
protected:
    testsupport::TemporarySettings m_settings;
};

} // namespace

TEST_F(MessageBrowserOptionsDialogTest, ShowsTheStoredModeAndWarnsOnceOfAnUnknownOne)
{
    const struct
    {
        const char* name;
        QVariant stored;
        int checked;
        int read;
        bool warns;
    } rows[] = {
        { "nothing stored", QVariant(), 0, 0, false },
        { "all messages", 0, 0, 0, false },
        { "messages in no folder", 1, 1, 1, false },
        { "five", 5, 0, 5, true },
        { "minus one", -1, 0, -1, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share the fixture's settings, so the key is removed first; a row without a
        // stored value leaves it absent.
        Settings().remove(KEY);
        if (row.stored.isValid()) {
            Settings().setValue(KEY, row.stored);
        }
        testsupport::MessageRecorder recorder;
        MessageBrowserOptionsDialog dialog(nullptr);
        // Button ids match the modes: 0 for all messages, 1 for messages in no folder. The unknown
        // values 5 and -1 check 0, while GetActivationMode still returns the raw 5 or -1.
        EXPECT_EQ(dialog.getGeneralTab()->getButtonGroup()->checkedId(), row.checked);
        EXPECT_EQ(recorder.warnings(), row.warns ? QStringList { WARNING } : QStringList());
        // The stored value is not corrected before OK.
        EXPECT_EQ(MessageBrowserOptionsDialog::GetActivationMode(), row.read);
    }
}

TEST_F(MessageBrowserOptionsDialogTest, OkStoresTheChoiceAndCancelStoresNothing)
{
    Settings().setValue(KEY, 5);
    {
        // 5 is stored, so the dialog warns on opening; the recorder is in scope to take that
        // warning.
        testsupport::MessageRecorder recorder;
        MessageBrowserOptionsDialog dialog(nullptr);
        dialog.getGeneralTab()->getButtonGroup()->button(1)->click();
        // Cancel after a choice keeps the stored 5.
        dialog.getCancelPushButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(MessageBrowserOptionsDialog::GetActivationMode(), 5);
    {
        testsupport::MessageRecorder recorder;
        MessageBrowserOptionsDialog dialog(nullptr);
        // OK with no choice stores the shown default 0, replacing the unknown 5.
        dialog.getOkPushButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(MessageBrowserOptionsDialog::GetActivationMode(), 0);
    {
        // 0 is stored now, so this opening has nothing to warn about and needs no recorder.
        MessageBrowserOptionsDialog dialog(nullptr);
        dialog.getGeneralTab()->getButtonGroup()->button(1)->click();
        dialog.getOkPushButton()->click();
    }
    EXPECT_EQ(MessageBrowserOptionsDialog::GetActivationMode(), 1);
    EXPECT_EQ(Settings().value(KEY).toInt(), 1);

    MessageBrowserOptionsDialog dialog(nullptr);
    EXPECT_EQ(dialog.getGeneralTab()->getButtonGroup()->checkedId(), 1);
    auto* tabs = dialog.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    // The dialog has a single tab, and it is the general tab.
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->widget(0), dialog.getGeneralTab());
}
