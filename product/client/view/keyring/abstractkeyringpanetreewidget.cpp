/*
 * Keeps each key row of a keyring tree holding two copies of its key, as loaded and as edited, and
 * keeps the row's cells, icon and font in step with the edited copy. addKey appends a row whose
 * two copies are equal and files it in the per-user index. keyChanged turns a clicked box into a
 * new edited key, and updateKey makes a saved key both loaded and edited. deleteKey deletes the
 * first row of a user. Each change of the edited key ends in showState, which compares the
 * descriptors of the two copies to pick the icon.
 */
#include "product/client/view/keyring/abstractkeyringpanetreewidget.h"

#include "library/core/proxy/securitydescriptorproxy.h"
#include "library/gui/toplevelitemindex.h"
#include "product/client/view/keyring/keyrowlayout.h"

#include <QApplication>
#include <QIcon>

namespace {

constexpr char KEY_ICON[] = ":icons/32x32/key.png";
constexpr char KEY_EDIT_ICON[] = ":icons/32x32/key_edit.png";

// Both icons are built once, on the first call, and every row shares them; a row whose edited
// descriptor differs from its loaded one gets the edit icon.
const QIcon& Icon(bool modified)
{
    static const QIcon plain(QString::fromLatin1(KEY_ICON));
    static const QIcon edited(QString::fromLatin1(KEY_EDIT_ICON));
    return modified ? edited : plain;
}

} // namespace

AbstractKeyringPaneTreeWidget::AbstractKeyringPaneTreeWidget(
    const KeyRowLayout& layout, const Columns& columns, const QStringList& headerKeys, QWidget* parent)
    : AbstractKeyPaneTreeWidget(layout, columns, headerKeys, KIND_ROLE, parent)
    , m_rowsByUser(new TopLevelItemIndex(this))
{
    connect(this, &QTreeWidget::itemClicked, this, &AbstractKeyringPaneTreeWidget::keyChanged);
}

bool AbstractKeyringPaneTreeWidget::isKeyRow(const QTreeWidgetItem* item)
{
    if (item == nullptr || item->parent() != nullptr) {
        return false;
    }
    bool isInt = false;
    // An item with no kind, or a kind that is not an int, fails the toInt check, so only key rows
    // pass.
    const int kind = item->data(0, KIND_ROLE).toInt(&isInt);
    return isInt && kind == KeyRowLayout::KEY_ROW_KIND;
}

QVariant AbstractKeyringPaneTreeWidget::editedKey(const QTreeWidgetItem* row)
{
    return row->data(0, EDITED_KEY_ROLE);
}

QVariant AbstractKeyringPaneTreeWidget::loadedKey(const QTreeWidgetItem* row)
{
    return row->data(0, LOADED_KEY_ROLE);
}

bool AbstractKeyringPaneTreeWidget::isModified(const QTreeWidgetItem* row) const
{
    // Only the security descriptors are compared, so two keys that differ in other fields, such as
    // the revision, do not make the row modified.
    return layout().descriptor(editedKey(row)) != layout().descriptor(loadedKey(row));
}

void AbstractKeyringPaneTreeWidget::setEditedKey(QTreeWidgetItem* row, const QVariant& key)
{
    row->setData(0, EDITED_KEY_ROLE, key);
    writeKeyCells(row, key);
    showState(row, key);
}

void AbstractKeyringPaneTreeWidget::addKey(const QVariant& key)
{
    QTreeWidgetItem* row = appendKeyRow(key);
    row->setData(0, EDITED_KEY_ROLE, key);
    showState(row, key);
    m_rowsByUser->add(row, layout().userId(key));
}

void AbstractKeyringPaneTreeWidget::updateKey(const QVariant& key)
{
    QTreeWidgetItem* row = m_rowsByUser->first(layout().userId(key));
    if (row == nullptr) {
        return;
    }
    // The loaded copy is set before setEditedKey, so showState compares the new edited key with
    // the new loaded key and the edit icon goes away.
    row->setData(0, LOADED_KEY_ROLE, key);
    setEditedKey(row, key);
    scheduleResize();
}

void AbstractKeyringPaneTreeWidget::deleteKey(int userId)
{
    // The index forgets the row as it leaves the tree.
    delete m_rowsByUser->first(userId);
}

void AbstractKeyringPaneTreeWidget::keyChanged(QTreeWidgetItem* item, int column)
{
    const int kind = rowKind(item, column);
    const KeyRowLayout::CheckRow* check = layout().checkRow(kind);
    // A click on a cell whose kind has no check row in the layout, such as a name cell, changes
    // nothing.
    if (check == nullptr) {
        return;
    }
    QTreeWidgetItem* row = keyRow(item);
    // Only the edited copy gets the clicked bit, and the loaded copy stays as it was, so the row
    // turns modified unless the click undoes an earlier one.
    brv::data::SecurityDescriptor descriptor = layout().descriptor(editedKey(row));
    KeyRowLayout::set(descriptor, *check, item->checkState(column) == Qt::Checked);
    const QVariant edited = layout().withDescriptor(editedKey(row), descriptor);
    row->setData(0, EDITED_KEY_ROLE, edited);
    showState(row, edited);
    scheduleResize();
}

void AbstractKeyringPaneTreeWidget::showState(QTreeWidgetItem* row, const QVariant& edited) const
{
    const brv::data::SecurityDescriptor descriptor = layout().descriptor(edited);
    row->setIcon(0, Icon(descriptor != layout().descriptor(loadedKey(row))));
    // Starts from the row's own font when it has one, else the application font, so other font
    // settings of the row survive; an inactive key shows at normal weight and struck out, an
    // active one bold.
    QFont font = row->data(0, Qt::FontRole).isValid() ? row->font(0) : QApplication::font();
    const bool inactive = layout().inactive(descriptor);
    font.setWeight(inactive ? QFont::Normal : QFont::Bold);
    font.setStrikeOut(inactive);
    row->setFont(0, font);
}
