/*
 * Tests the insert-table dialog's initial values, the way its column list follows the column
 * count, and the spin-box editor that the column-width delegate gives that list. Widths reads the
 * list's entries, one per column, in order.
 */
#include "product/client/dialog/columnwidthdelegate.h"
#include "product/client/dialog/inserttabledialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList Widths(const QListWidget* list)
{
    QStringList widths;
    for (int i = 0; i < list->count(); ++i) {
        widths << list->item(i)->text();
    }
    return widths;
}

} // namespace

TEST(InsertTableDialog, OpensWithOneColumnOneRowAndLeftAlignment)
{
    InsertTableDialog dialog(nullptr);
    EXPECT_EQ(dialog.getAlignmentComboBox()->count(), 4);
    EXPECT_EQ(dialog.getAlignmentComboBox()->currentText(), QStringLiteral("Left"));
    EXPECT_EQ(dialog.getAlignmentComboBox()->itemText(2), QStringLiteral("Centered"));
    EXPECT_EQ(dialog.getCellPaddingSpinBox()->value(), 1);
    EXPECT_EQ(dialog.getCellSpacingSpinBox()->value(), 1);
    EXPECT_EQ(dialog.getRowsSpinBox()->value(), 1);
    EXPECT_EQ(dialog.getRowsSpinBox()->minimum(), 1);
    EXPECT_EQ(dialog.getColumnsSpinBox()->value(), 1);
    EXPECT_EQ(dialog.getColumnsSpinBox()->minimum(), 1);
    // A single column starts with the width 100, and its entry can be edited in place.
    EXPECT_EQ(Widths(dialog.getColumnsListWidget()), QStringList { QStringLiteral("100") });
    EXPECT_TRUE(dialog.getColumnsListWidget()->item(0)->flags() & Qt::ItemIsEditable);
}

TEST(InsertTableDialog, KeepsOneWidthPerColumnAndKeepsEditedWidths)
{
    InsertTableDialog dialog(nullptr);
    QListWidget* list = dialog.getColumnsListWidget();
    dialog.getColumnsSpinBox()->setValue(4);
    // Raising the count appends entries with the width 100.
    EXPECT_EQ(Widths(list), QStringList(4, QStringLiteral("100")));
    list->item(1)->setText(QStringLiteral("250"));
    list->item(3)->setText(QStringLiteral("40"));
    // Lowering the count drops entries from the end: the 40 typed into the fourth column goes with
    // it.
    dialog.getColumnsSpinBox()->setValue(2);
    EXPECT_EQ(Widths(list), (QStringList { QStringLiteral("100"), QStringLiteral("250") }));
    dialog.getColumnsSpinBox()->setValue(3);
    // Growing again appends a fresh 100 rather than bringing back 40, while the edited 250 stays.
    EXPECT_EQ(Widths(list), (QStringList { QStringLiteral("100"), QStringLiteral("250"), QStringLiteral("100") }));
}

TEST(ColumnWidthDelegate, EditsWidthsBetween20And1000)
{
    InsertTableDialog dialog(nullptr);
    QListWidget* list = dialog.getColumnsListWidget();
    // qobject_cast yields nullptr if the list uses another delegate class, and the ASSERT then
    // stops the test.
    auto* delegate = qobject_cast<ColumnWidthDelegate*>(list->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QModelIndex index = list->model()->index(0, 0);
    // The editor is owned by the unique_ptr; deleting a child widget also detaches it from the
    // viewport.
    std::unique_ptr<QWidget> editor(delegate->createEditor(list->viewport(), QStyleOptionViewItem(), index));
    auto* spinBox = qobject_cast<QSpinBox*>(editor.get());
    ASSERT_NE(spinBox, nullptr);
    EXPECT_EQ(spinBox->minimum(), 20);
    EXPECT_EQ(spinBox->maximum(), 1000);

    // setEditorData loads the entry's text, 100, into the spin box.
    delegate->setEditorData(spinBox, index);
    EXPECT_EQ(spinBox->value(), 100);
    const struct
    {
        int typed;
        const char* stored;
    } rows[] = { { 640, "640" }, { 5, "20" }, { 5000, "1000" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // QSpinBox::setValue clamps to its range, so 5 becomes 20 and 5000 becomes 1000 before
        // setModelData writes the value back as text.
        spinBox->setValue(row.typed);
        delegate->setModelData(spinBox, list->model(), index);
        EXPECT_EQ(list->item(0)->text(), QString::fromLatin1(row.stored));
    }
}
