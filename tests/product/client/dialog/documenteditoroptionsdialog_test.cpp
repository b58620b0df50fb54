/*
 * Tests the document editor options dialog against its stored settings: the defaults it shows,
 * what it writes on Save, how it maps stored area numbers onto its left, right, top and bottom
 * radio buttons, and that Reset and Cancel write nothing. Stored reads every key through Settings,
 * and ExpectStored compares the whole store with an expected map, so an extra key fails too. Each
 * test reaches the widgets through the dialog's getters and option groups, and saves by clicking
 * the Save button of its button box.
 */
#include "product/client/dialog/documenteditoroptionsdialog.h"

#include "library/core/lib/settings.h"
#include "tests/support/temporarysettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>

namespace {

using Dialog = DocumentEditorOptionsDialog;

// Every setting with the value the dialog writes for its defaults.
const std::map<QString, QVariant> DEFAULTS = {
    { Dialog::STANDARD_TOOL_BAR_DISPLAY, true },
    { Dialog::FORMATTING_TOOL_BAR_DISPLAY, true },
    { Dialog::ICON_TOOL_BAR_DISPLAY, false },
    { Dialog::URL_DOCK_DISPLAY, false },
    { Dialog::STANDARD_TOOL_BAR_AREA, 4 },
    { Dialog::FORMATTING_TOOL_BAR_AREA, 4 },
    { Dialog::ICON_TOOL_BAR_AREA, 4 },
    { Dialog::URL_DOCK_AREA, 8 },
    { Dialog::REVISION_DOCK_AREA, 1 },
    { Dialog::STANDARD_TOOL_BAR_BREAK, false },
    { Dialog::FORMATTING_TOOL_BAR_BREAK, true },
    { Dialog::ICON_TOOL_BAR_BREAK, false },
};

// Snapshot of every key currently in the settings, by name, for comparing the store before and
// after the dialog acts.
std::map<QString, QVariant> Stored()
{
    Settings settings;
    std::map<QString, QVariant> stored;
    for (const QString& key : settings.allKeys()) {
        stored[key] = settings.value(key);
    }
    return stored;
}

void ExpectStored(const std::map<QString, QVariant>& expected)
{
    const std::map<QString, QVariant> stored = Stored();
    // Equal sizes plus the key checks below mean the store holds exactly the expected keys. An
    // ASSERT here returns only from this helper; the calling test goes on.
    ASSERT_EQ(stored.size(), expected.size());
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(stored.count(key));
        // Stored values come back as text from the settings file; compare as the editor reads them.
        if (value.typeId() == QMetaType::Bool) {
            // Bools are compared through toBool, so a value read back as text still matches a bool
            // expectation.
            EXPECT_EQ(stored.at(key).toBool(), value.toBool());
        } else {
            // Area numbers are compared through toInt; an expected 4 matches a stored text of 4.
            EXPECT_EQ(stored.at(key).toInt(), value.toInt());
        }
    }
}

// Returns the first checked button in the order left, right, top, bottom, or nullptr when none is.
// Every group passed in must have all four radio buttons, since each one is dereferenced.
QRadioButton* Checked(const Dialog::OptionGroup& group)
{
    for (QRadioButton* button :
        { group.leftRadioButton, group.rightRadioButton, group.topRadioButton, group.bottomRadioButton }) {
        if (button->isChecked()) {
            return button;
        }
    }
    return nullptr;
}

void Save(Dialog& dialog)
{
    // Requires the button box to hold a Save button; clicking it writes the settings and accepts
    // the dialog.
    dialog.getButtonBox()->button(QDialogButtonBox::Save)->click();
}

class DocumentEditorOptionsDialogTest : public testing::Test
{
protected:
    testsupport::TemporarySettings m_settings;
};

} // namespace

TEST_F(DocumentEditorOptionsDialogTest, ShowsTheDefaultsAndSavesExactlyThem)
{
    Dialog dialog(nullptr);
    EXPECT_TRUE(dialog.getStandardToolBarOptions().displayCheckBox->isChecked());
    EXPECT_TRUE(dialog.getFormattingToolBarOptions().displayCheckBox->isChecked());
    EXPECT_FALSE(dialog.getIconToolBarOptions().displayCheckBox->isChecked());
    EXPECT_FALSE(dialog.getUrlDockOptions().displayCheckBox->isChecked());
    // The tool bars default to top, the web-link dock to bottom and the revision dock to left,
    // which are the area numbers 4, 8 and 1 in DEFAULTS as the next test pairs them.
    EXPECT_EQ(Checked(dialog.getStandardToolBarOptions()), dialog.getStandardToolBarOptions().topRadioButton);
    EXPECT_EQ(Checked(dialog.getFormattingToolBarOptions()), dialog.getFormattingToolBarOptions().topRadioButton);
    EXPECT_EQ(Checked(dialog.getIconToolBarOptions()), dialog.getIconToolBarOptions().topRadioButton);
    EXPECT_EQ(Checked(dialog.getUrlDockOptions()), dialog.getUrlDockOptions().bottomRadioButton);
    EXPECT_EQ(Checked(dialog.getRevisionDockOptions()), dialog.getRevisionDockOptions().leftRadioButton);
    EXPECT_FALSE(dialog.getStandardToolBarOptions().breakCheckBox->isChecked());
    EXPECT_TRUE(dialog.getFormattingToolBarOptions().breakCheckBox->isChecked());
    EXPECT_FALSE(dialog.getIconToolBarOptions().breakCheckBox->isChecked());
    // The revision dock has neither a display nor a break choice; the web-link dock has no break.
    EXPECT_EQ(dialog.getRevisionDockOptions().displayCheckBox, nullptr);
    EXPECT_EQ(dialog.getRevisionDockOptions().breakCheckBox, nullptr);
    EXPECT_EQ(dialog.getUrlDockOptions().breakCheckBox, nullptr);
    // With nothing stored beforehand the store stays empty, so merely opening the dialog writes no
    // defaults.
    EXPECT_TRUE(Stored().empty()) << "opening writes nothing";

    Save(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Save writes all twelve defaulted settings even though none was changed.
    ExpectStored(DEFAULTS);
}

// Each row stores one area number, checks which radio button the dialog selects and checks the
// number written back on Save. Known numbers round-trip: 1 left, 2 right, 4 top, 8 bottom. An
// unknown number selects the group's default and writes that default: 3 on the standard tool bar
// shows top and writes 4, 15 on the web-link dock shows bottom and writes 8, 0 on the revision
// dock shows left and writes 1.
TEST_F(DocumentEditorOptionsDialogTest, ShowsStoredAreasAndWritesUnknownOnesAsTheGroupsFallback)
{
    const struct
    {
        const char* key;
        int stored;
        // Pointer to the OptionGroup member holding the button expected to be checked.
        QRadioButton* Dialog::OptionGroup::*shown;
        int written;
        // Pointer to the dialog getter that returns the group this key belongs to.
        const Dialog::OptionGroup& (Dialog::*group)() const;
    } rows[] = {
        { Dialog::STANDARD_TOOL_BAR_AREA, 1, &Dialog::OptionGroup::leftRadioButton, 1,
            &Dialog::getStandardToolBarOptions },
        { Dialog::FORMATTING_TOOL_BAR_AREA, 2, &Dialog::OptionGroup::rightRadioButton, 2,
            &Dialog::getFormattingToolBarOptions },
        { Dialog::ICON_TOOL_BAR_AREA, 8, &Dialog::OptionGroup::bottomRadioButton, 8, &Dialog::getIconToolBarOptions },
        { Dialog::STANDARD_TOOL_BAR_AREA, 3, &Dialog::OptionGroup::topRadioButton, 4,
            &Dialog::getStandardToolBarOptions },
        { Dialog::URL_DOCK_AREA, 4, &Dialog::OptionGroup::topRadioButton, 4, &Dialog::getUrlDockOptions },
        { Dialog::URL_DOCK_AREA, 1, &Dialog::OptionGroup::leftRadioButton, 1, &Dialog::getUrlDockOptions },
        { Dialog::URL_DOCK_AREA, 15, &Dialog::OptionGroup::bottomRadioButton, 8, &Dialog::getUrlDockOptions },
        { Dialog::REVISION_DOCK_AREA, 8, &Dialog::OptionGroup::bottomRadioButton, 8, &Dialog::getRevisionDockOptions },
        { Dialog::REVISION_DOCK_AREA, 2, &Dialog::OptionGroup::rightRadioButton, 2, &Dialog::getRevisionDockOptions },
        { Dialog::REVISION_DOCK_AREA, 0, &Dialog::OptionGroup::leftRadioButton, 1, &Dialog::getRevisionDockOptions },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " = " + std::to_string(row.stored));
        // Each row gets its own TemporarySettings so the rows do not see each other's saved
        // values; ExpectStored below counts on that.
        testsupport::TemporarySettings settings;
        Settings().setValue(row.key, row.stored);
        Dialog dialog(nullptr);
        // Calls the getter through the member-function pointer; group.*row.shown then picks the
        // expected button from the same group.
        const Dialog::OptionGroup& group = (dialog.*row.group)();
        EXPECT_EQ(Checked(group), group.*row.shown);
        Save(dialog);
        std::map<QString, QVariant> expected = DEFAULTS;
        // After Save only the stored key differs from the defaults, and it holds the written
        // number, which for an unknown value is not the stored one.
        expected[row.key] = row.written;
        ExpectStored(expected);
    }
}

TEST_F(DocumentEditorOptionsDialogTest, SavesTheUsersChoices)
{
    {
        // The dialog lives only in this block; the store is checked after it is gone, and a second
        // dialog reads the store back below.
        Dialog dialog(nullptr);
        dialog.getIconToolBarOptions().displayCheckBox->setChecked(true);
        dialog.getStandardToolBarOptions().displayCheckBox->setChecked(false);
        dialog.getStandardToolBarOptions().rightRadioButton->setChecked(true);
        dialog.getUrlDockOptions().leftRadioButton->setChecked(true);
        dialog.getRevisionDockOptions().topRadioButton->setChecked(true);
        dialog.getFormattingToolBarOptions().breakCheckBox->setChecked(false);
        dialog.getIconToolBarOptions().breakCheckBox->setChecked(true);
        Save(dialog);
    }
    std::map<QString, QVariant> expected = DEFAULTS;
    expected[Dialog::ICON_TOOL_BAR_DISPLAY] = true;
    expected[Dialog::STANDARD_TOOL_BAR_DISPLAY] = false;
    // rightRadioButton is written as 2, leftRadioButton as 1 and topRadioButton as 4.
    expected[Dialog::STANDARD_TOOL_BAR_AREA] = 2;
    expected[Dialog::URL_DOCK_AREA] = 1;
    expected[Dialog::REVISION_DOCK_AREA] = 4;
    expected[Dialog::FORMATTING_TOOL_BAR_BREAK] = false;
    expected[Dialog::ICON_TOOL_BAR_BREAK] = true;
    ExpectStored(expected);

    // A second opening shows what was saved.
    Dialog again(nullptr);
    EXPECT_FALSE(again.getStandardToolBarOptions().displayCheckBox->isChecked());
    EXPECT_EQ(Checked(again.getStandardToolBarOptions()), again.getStandardToolBarOptions().rightRadioButton);
    EXPECT_EQ(Checked(again.getRevisionDockOptions()), again.getRevisionDockOptions().topRadioButton);
    EXPECT_TRUE(again.getIconToolBarOptions().breakCheckBox->isChecked());
}

TEST_F(DocumentEditorOptionsDialogTest, ResetShowsTheDefaultsAndWritesNothingUntilSave)
{
    Settings().setValue(Dialog::STANDARD_TOOL_BAR_DISPLAY, false);
    Settings().setValue(Dialog::ICON_TOOL_BAR_AREA, 1);
    Settings().setValue(Dialog::REVISION_DOCK_AREA, 8);
    Settings().setValue(Dialog::FORMATTING_TOOL_BAR_BREAK, false);
    // The four stored non-defaults; the store must equal this snapshot until the final Save.
    const std::map<QString, QVariant> before = Stored();
    {
        Dialog dialog(nullptr);
        // Reset only puts the widgets back to the defaults.
        dialog.getButtonBox()->button(QDialogButtonBox::Reset)->click();
        EXPECT_TRUE(dialog.getStandardToolBarOptions().displayCheckBox->isChecked());
        EXPECT_EQ(Checked(dialog.getIconToolBarOptions()), dialog.getIconToolBarOptions().topRadioButton);
        EXPECT_EQ(Checked(dialog.getRevisionDockOptions()), dialog.getRevisionDockOptions().leftRadioButton);
        EXPECT_TRUE(dialog.getFormattingToolBarOptions().breakCheckBox->isChecked());
        EXPECT_EQ(Stored(), before) << "reset writes nothing";
        // Cancel after Reset rejects the dialog, so the reset choices are dropped.
        dialog.getButtonBox()->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(Stored(), before) << "cancel writes nothing";

    Dialog dialog(nullptr);
    dialog.getButtonBox()->button(QDialogButtonBox::Reset)->click();
    Save(dialog);
    // Reset followed by Save overwrites the four stored values, leaving exactly the defaults.
    ExpectStored(DEFAULTS);
}
