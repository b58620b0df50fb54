/*
 * Provides the shared tree for the key panes. Each top-level row holds one key. The row's children
 * are the group rows that a KeyRowLayout describes, and their children are the check rows. Every
 * structural cell carries a kind number under m_kindRole, and rowKind reads it back so that
 * toggling and refreshing find the right rows. m_columns maps each field to a column or to
 * NO_COLUMN. Expanding, collapsing and appending rows request a column resize, and that request is
 * coalesced into one deferred pass.
 */
#include "product/client/view/keyring/abstractkeypanetreewidget.h"

#include "library/gui/exchangewaiter.h"
#include "library/gui/linguist.h"
#include "product/client/view/keyring/keyrowlayout.h"

#include <QHeaderView>
#include <QIcon>

namespace {

constexpr char KEY_ICON[] = ":icons/32x32/key.png";

// Made once, when the first row needs it.
const QIcon& KeyIcon()
{
    // Built on the first call and then shared by every row of every pane.
    static const QIcon icon(QString::fromLatin1(KEY_ICON));
    return icon;
}

// NO_COLUMN marks a field that this pane does not show, so the text is skipped.
void SetText(QTreeWidgetItem* item, int column, const QString& text)
{
    if (column != AbstractKeyPaneTreeWidget::NO_COLUMN) {
        item->setText(column, text);
    }
}

Qt::CheckState CheckState(bool on)
{
    return on ? Qt::Checked : Qt::Unchecked;
}

} // namespace

// The header keys are translated one by one, so the order of the labels follows headerKeys.
AbstractKeyPaneTreeWidget::AbstractKeyPaneTreeWidget(
    const KeyRowLayout& layout, const Columns& columns, const QStringList& headerKeys, int kindRole, QWidget* parent)
    : AbstractPaneTreeWidget(parent)
    , m_layout(layout)
    , m_columns(columns)
    , m_kindRole(kindRole)
{
    QStringList labels;
    for (const QString& key : headerKeys) {
        labels << Linguist::tr(key.toLatin1().constData());
    }
    setHeaderLabels(labels);
    setAlternatingRowColors(true);
    connect(this, &QTreeWidget::itemExpanded, this, &AbstractKeyPaneTreeWidget::scheduleResize);
    connect(this, &QTreeWidget::itemCollapsed, this, &AbstractKeyPaneTreeWidget::scheduleResize);
}

// Climbs to the top-level ancestor, which is the key row for any group or check row. The item must
// not be null.
QTreeWidgetItem* AbstractKeyPaneTreeWidget::keyRow(QTreeWidgetItem* item)
{
    while (item->parent() != nullptr) {
        item = item->parent();
    }
    return item;
}

// Returns -1 for a null item, a negative column, or data that is not an int, including unset data.
// This keeps -1 apart from real kinds, provided that no kind is itself -1.
int AbstractKeyPaneTreeWidget::rowKind(const QTreeWidgetItem* item, int column) const
{
    if (item == nullptr || column < 0) {
        return -1;
    }
    const QVariant kind = item->data(column, m_kindRole);
    return kind.typeId() == QMetaType::Int ? kind.toInt() : -1;
}

void AbstractKeyPaneTreeWidget::resizeColumnsToContents()
{
    // Clearing the flag first lets the next scheduleResize queue a new pass.
    m_resizePending = false;
    for (int column = 0; column < columnCount(); ++column) {
        resizeColumnToContents(column);
    }
}

// Many rows appended in one pass queue only one resize. The lambda checks the flag again, so
// nothing further happens if a direct call already cleared it.
void AbstractKeyPaneTreeWidget::scheduleResize()
{
    if (!m_resizePending) {
        m_resizePending = true;
        ExchangeWaiter::later(this, [this] {
            if (m_resizePending) {
                resizeColumnsToContents();
            }
        });
    }
}

void AbstractKeyPaneTreeWidget::viewPermissionsToggled(bool view)
{
    // 0, 1 and 2 index into m_layout.groups(), so their meaning follows the layout's group order.
    toggleGroups(0, view);
}

void AbstractKeyPaneTreeWidget::viewDaysToggled(bool view)
{
    toggleGroups(1, view);
}

void AbstractKeyPaneTreeWidget::viewMonthsToggled(bool view)
{
    toggleGroups(2, view);
}

void AbstractKeyPaneTreeWidget::toggleGroups(int groupIndex, bool view)
{
    const KeyRowLayout::Group& group = m_layout.groups()[static_cast<std::size_t>(groupIndex)];
    const int column = group.inActiveColumn ? m_columns.active : m_columns.name;
    // Groups are the key rows' only children, so two levels are the whole tree.
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* keyRow = topLevelItem(row);
        // Showing a group opens its key row so that the group is visible. Hiding a group leaves
        // the key rows as they are.
        if (view) {
            keyRow->setExpanded(true);
        }
        for (int child = 0; child < keyRow->childCount(); ++child) {
            QTreeWidgetItem* groupRow = keyRow->child(child);
            // Group rows are matched by their kind in the layout's column, not by their position.
            if (rowKind(groupRow, column) == group.kind) {
                groupRow->setExpanded(view);
            }
        }
    }
}

QTreeWidgetItem* AbstractKeyPaneTreeWidget::appendKeyRow(const QVariant& key)
{
    auto* row = new QTreeWidgetItem(this);
    // The name column holds the icon, the name, the stored key and the row's kind.
    row->setIcon(m_columns.name, KeyIcon());
    row->setText(m_columns.name, m_columns.nameIsOwner ? m_layout.ownerName(key) : m_layout.userName(key));
    SetText(row, m_columns.object, m_layout.objectName(key));
    row->setData(m_columns.name, LOADED_KEY_ROLE, key);
    row->setData(m_columns.name, m_kindRole, KeyRowLayout::KEY_ROW_KIND);
    row->setData(m_columns.active, m_kindRole, KeyRowLayout::ACTIVE_CELL_KIND);
    for (const KeyRowLayout::Group& group : m_layout.groups()) {
        const int column = group.inActiveColumn ? m_columns.active : m_columns.name;
        auto* groupRow = new QTreeWidgetItem(row);
        groupRow->setText(column, Linguist::tr(group.textKey));
        groupRow->setData(column, m_kindRole, group.kind);
        for (const KeyRowLayout::CheckRow& check : group.rows) {
            auto* checkRow = new QTreeWidgetItem(groupRow);
            checkRow->setText(column, Linguist::tr(check.textKey));
            checkRow->setData(column, m_kindRole, check.kind);
        }
    }
    // The cells are written after all children exist, because writeKeyCells finds the check rows
    // by child index.
    writeKeyCells(row, key);
    scheduleResize();
    return row;
}

void AbstractKeyPaneTreeWidget::makeReadOnly(QTreeWidgetItem* row)
{
    // No flag for user checking is set, so a read-only row's boxes cannot be toggled. The key row
    // stays selectable, while its children can only be seen.
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    for (int group = 0; group < row->childCount(); ++group) {
        QTreeWidgetItem* groupRow = row->child(group);
        groupRow->setFlags(Qt::ItemIsEnabled);
        for (int check = 0; check < groupRow->childCount(); ++check) {
            groupRow->child(check)->setFlags(Qt::ItemIsEnabled);
        }
    }
}

void AbstractKeyPaneTreeWidget::writeKeyCells(QTreeWidgetItem* row, const QVariant& key) const
{
    // Also used to refresh an existing row from a new key, because it only sets texts and check
    // states and never adds rows.
    const brv::data::SecurityDescriptor descriptor = m_layout.descriptor(key);
    row->setCheckState(m_columns.active, CheckState(KeyRowLayout::isSet(descriptor, KeyRowLayout::activeCell())));
    SetText(row, m_columns.revision, m_layout.revision(key));
    SetText(row, m_columns.hours, KeyRowLayout::hoursText(descriptor));
    SetText(row, m_columns.region, KeyRowLayout::regionText(descriptor));
    SetText(row, m_columns.duration, KeyRowLayout::durationText(descriptor));
    SetText(row, m_columns.expiration, KeyRowLayout::expirationText(descriptor));
    // A group whose kind is not where the layout puts it is not one of ours and keeps its boxes.
    const std::vector<KeyRowLayout::Group>& groups = m_layout.groups();
    // Both bounds apply, so a row with fewer or more children than the layout has groups is still
    // safe to walk.
    for (int index = 0; index < row->childCount() && index < static_cast<int>(groups.size()); ++index) {
        const KeyRowLayout::Group& group = groups[static_cast<std::size_t>(index)];
        const int column = group.inActiveColumn ? m_columns.active : m_columns.name;
        QTreeWidgetItem* groupRow = row->child(index);
        if (rowKind(groupRow, column) != group.kind) {
            continue;
        }
        for (int check = 0; check < groupRow->childCount() && check < static_cast<int>(group.rows.size()); ++check) {
            groupRow->child(check)->setCheckState(
                column, CheckState(KeyRowLayout::isSet(descriptor, group.rows[static_cast<std::size_t>(check)])));
        }
    }
}
