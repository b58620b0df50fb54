/*
 * Checks the editor window's icon picker and the content icon helpers behind it. The free tests
 * use the icon resources and helpers directly: each offered group and size directory must hold SVG
 * files that render, labels come from file names, and out-of-range enum values are tried on
 * standalone widgets. The fixture tests drive a shown TestEditorView the way a user would.
 * Activating a group refills the size combo, activating a size refills the selection button's
 * menu, and a menu pick sets the button's default action. A click on the button then emits
 * insertIcon and records the icon in a ring of ten memory buttons.
 */
#include "library/gui/contenticons.h"
#include "library/gui/textdocument.h"
#include "tests/product/client/editor/testeditorview.h"
#include "tests/support/temporarysettings.h"

#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace content::icons;

// Takes plain ints so the range loops below can cast them to Group and Size; for the Action group
// at 24px this gives the directory that the default icon path in StartsOnActionAt24Pixels begins
// with.
QString Directory(int group, int size)
{
    return QStringLiteral(":/content/icons/default/%1/svg/production/%2/")
        .arg(GroupDirectory(static_cast<Group>(group)), SizeDirectory(static_cast<Size>(size)));
}

// Collects the item texts in combo order so a whole list can be compared at once; an empty combo
// gives an empty list.
QStringList ComboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
    }
    return texts;
}

class IconPickerTest : public testing::Test
{
protected:
    // The view is shown before the document is set, and the TextDocument is parented to the
    // editor, which owns it.
    void SetUp() override
    {
        view.show();
        view.editor()->setDocument(new TextDocument(view.editor()));
    }
    // Chooses a group or size as the user does, through the combo's activation.
    void chooseGroup(Group group)
    {
        // The Group value doubles as the combo index, so the combo's entries must be in the enum's
        // order.
        view.m_iconGroupComboBox->setCurrentIndex(group);
        // setCurrentIndex alone does not emit activated, so without this emit the view would not
        // refill the size combo.
        emit view.m_iconGroupComboBox->activated(group);
    }
    void chooseSize(const char* size)
    {
        const int index = view.m_iconSizeComboBox->findText(QString::fromLatin1(size));
        // findText gives -1 for a size the group does not offer; the ASSERT returns only from this
        // helper, not from the test.
        ASSERT_GE(index, 0) << size;
        view.m_iconSizeComboBox->setCurrentIndex(index);
        emit view.m_iconSizeComboBox->activated(index);
    }
    // The button's menu must exist, that is, the current group and size must have filled it, or
    // this dereferences null.
    QList<QAction*> menuActions() const { return view.m_iconSelectionToolButton->menu()->actions(); }
    // Picks an icon from the button's menu: the button reports the menu's choice with its triggered signal.
    void pick(QAction* action) { emit view.m_iconSelectionToolButton->triggered(action); }
    // Picks the menu's n-th icon and clicks the main part of the button.
    void insertIconAt(int n)
    {
        pick(menuActions().at(n));
        // The click runs the default action that the pick just set, which is what inserts the
        // icon.
        view.m_iconSelectionToolButton->click();
    }
    // Members are built in declaration order, so the temporary settings exist before the view and
    // outlive it.
    testsupport::TemporarySettings settings;
    TestEditorView view;
};

} // namespace

// Walks every group and size pair: pairs that are not offered must have no files, and offered
// pairs must have files named ic_…px.svg.
TEST(ContentIcons, EveryOfferedDirectoryHoldsIconsThatRender)
{
    int offered = 0;
    for (int group = 0; group < GROUP_COUNT; ++group) {
        for (int size = 0; size < SIZE_COUNT; ++size) {
            const QString directory = Directory(group, size);
            SCOPED_TRACE(directory.toStdString());
            const QStringList files = QDir(directory).entryList(QDir::Files);
            if (!GroupOffersSize(group, size)) {
                EXPECT_TRUE(files.isEmpty());
                continue;
            }
            ++offered;
            ASSERT_FALSE(files.isEmpty());
            for (const QString& file : files) {
                ASSERT_TRUE(file.startsWith(QStringLiteral("ic_")) && file.endsWith(QStringLiteral("px.svg")))
                    << file.toStdString();
            }
            // Rendering every one of the two thousand icons takes long; the first and last of each stand in.
            for (const QString& file : { files.first(), files.last() }) {
                // Rendering to a 24 by 24 pixmap is the check; a file that QIcon cannot load gives
                // a null pixmap.
                EXPECT_FALSE(QIcon(directory + file).pixmap(24, 24).isNull()) << file.toStdString();
            }
        }
    }
    // 14 + 21 + 8 = 43 offered directories are expected in all.
    EXPECT_EQ(offered, 7 * 2 + 7 * 3 + 2 * 4);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/content/icons/default/LICENSE")));
}

// With two sizes in a name, as in the last row, only the final "x24px" part goes and the "26"
// stays in the label.
TEST(ContentIcons, LabelsDropThePrefixAndTheSize)
{
    const struct
    {
        const char* file;
        const char* label;
    } rows[] = {
        { "ic_folder_open_18px.svg", "folder open" },
        { "ic_3d_rotation_24px.svg", "3d rotation" },
        { "ic_signal_wifi_statusbar_null_26x24px.svg", "signal wifi statusbar null 26" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(IconLabel(QString::fromLatin1(row.file)), QString::fromLatin1(row.label));
    }
}

TEST(ContentIcons, OutOfRangeValuesLeaveTheWidgetsAlone)
{
    // Each widget gets a valid call and then an out-of-range one, and the checks read its state
    // after both.
    QComboBox sizes;
    InitIconSizeComboBox(&sizes, Action);
    InitIconSizeComboBox(&sizes, static_cast<Group>(16));
    EXPECT_EQ(sizes.count(), 0);
    QToolButton button;
    InitIconSelectionToolButton(&button, Communication, Size18px);
    InitIconSelectionToolButton(&button, static_cast<Group>(-1), Size24px);
    EXPECT_EQ(button.menu(), nullptr);
}

// The default Action group at 24px lists 215 icons; the default action is the first menu entry,
// and no icon has been inserted yet, so the memory counter is 0.
TEST_F(IconPickerTest, StartsOnActionAt24Pixels)
{
    EXPECT_EQ(ComboTexts(view.m_iconGroupComboBox).size(), 16);
    EXPECT_EQ(view.m_iconGroupComboBox->currentText(), QStringLiteral("Action"));
    EXPECT_EQ(ComboTexts(view.m_iconSizeComboBox), (QStringList { "18px", "24px", "48px" }));
    EXPECT_EQ(view.m_iconSizeComboBox->currentText(), QStringLiteral("24px"));
    EXPECT_EQ(menuActions().size(), 215);
    EXPECT_EQ(view.m_iconSelectionToolButton->defaultAction()->data().toString(),
        QStringLiteral(":/content/icons/default/action/svg/production/24px/ic_3d_rotation_24px.svg"));
    EXPECT_EQ(view.m_iconMemoryCounter, 0u);
}

// Choosing any group brings 24px back as the current size, and each row checks the size list that
// group offers.
TEST_F(IconPickerTest, GroupsOfferTheirSizesWith24PixelsCurrent)
{
    const struct
    {
        Group group;
        QStringList sizes;
    } rows[] = {
        { Alert, { "18px", "24px", "36px", "48px" } },
        { Content, { "24px", "48px" } },
        { Navigation, { "18px", "24px", "36px", "48px" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.group);
        chooseGroup(row.group);
        EXPECT_EQ(ComboTexts(view.m_iconSizeComboBox), row.sizes);
        EXPECT_EQ(view.m_iconSizeComboBox->currentText(), QStringLiteral("24px"));
    }
    chooseGroup(Navigation);
    chooseSize("36px");
    // Navigation at 36px holds 20 icons, and the menu paths show the new size directory.
    EXPECT_EQ(menuActions().size(), 20);
    EXPECT_TRUE(menuActions().first()->data().toString().contains(QStringLiteral("/navigation/svg/production/36px/")));
}

// Picking from the menu only sets the default action; nothing is emitted and the text stays empty
// until the button is clicked.
TEST_F(IconPickerTest, ChoosingFromTheMenuOnlyChangesTheButtonAndClickingInsertsTheIcon)
{
    QSignalSpy inserted(&view, &AbstractTextEditorView::insertIcon);
    QAction* chosen = menuActions().at(3);
    pick(chosen);
    EXPECT_EQ(view.m_iconSelectionToolButton->defaultAction(), chosen);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_TRUE(view.editor()->toPlainText().isEmpty());

    view.m_iconSelectionToolButton->click();
    ASSERT_EQ(inserted.count(), 1);
    const QString path = chosen->data().toString();
    EXPECT_EQ(inserted.at(0).at(0).toString(), path);
    EXPECT_TRUE(view.editor()->toHtml().contains(QStringLiteral("<img src=\"%1\"").arg(path)));
}

// Trace: icon 0 inserted twice counts once, so the counter is 1. Icons 1 to 9 then fill slots 1 to
// 9, and icon 10, the eleventh distinct one, wraps into slot 0, which leaves the counter at 11.
// The tooltip keeps the "ic" prefix and the size, unlike IconLabel.
TEST_F(IconPickerTest, MemoryButtonsRememberTenDifferentIconsOldestGivingWay)
{
    insertIconAt(0);
    insertIconAt(0);
    EXPECT_EQ(view.m_iconMemoryCounter, 1u);
    EXPECT_EQ(view.m_iconMemoryToolButtons[0]->toolTip(), QStringLiteral("ic 3d rotation 24px"));
    EXPECT_EQ(view.m_iconMemoryToolButtons[1]->defaultAction(), nullptr);

    for (int i = 1; i <= 10; ++i) {
        insertIconAt(i);
    }
    EXPECT_EQ(view.m_iconMemoryCounter, 11u);
    const QString eleventh = menuActions().at(10)->data().toString();
    EXPECT_EQ(view.m_iconMemoryToolButtons[0]->defaultAction()->data().toString(), eleventh);
    EXPECT_EQ(
        view.m_iconMemoryToolButtons[9]->defaultAction()->data().toString(), menuActions().at(9)->data().toString());

    QSignalSpy inserted(&view, &AbstractTextEditorView::insertIcon);
    // Inserting again from a memory button emits insertIcon with the stored path but does not add
    // to the counter.
    view.m_iconMemoryToolButtons[0]->click();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(0).toString(), eleventh);
    EXPECT_EQ(view.m_iconMemoryCounter, 11u);
}

TEST_F(IconPickerTest, EmptyMemoryButtonsAndDatalessActionsInsertNothing)
{
    QSignalSpy inserted(&view, &AbstractTextEditorView::insertIcon);
    // Slot 4 has never held an icon, and a null action is passed straight to the slot; neither may
    // emit insertIcon.
    view.m_iconMemoryToolButtons[4]->click();
    view.iconMemoryToolButtonTriggered(nullptr);
    EXPECT_EQ(inserted.count(), 0);
}
