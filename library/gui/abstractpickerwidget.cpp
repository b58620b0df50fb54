/*
 * Implements the picker controller shared by both pickers. The constructor creates three sorted
 * multi-selection lists and six buttons without parents, records them for cleanup and wires each
 * button to its slot. initializeSharedModes ties the enablement of each button to mode ids. add
 * and remove pass the chosen items through the concrete picker's hooks, delete those items and
 * announce the new state of each list. The destructor frees only the controls, and the layout,
 * that no host took over.
 */
#include "library/gui/abstractpickerwidget.h"

#include "library/gui/linguist.h"
#include "library/gui/mode.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

// Only m_mode gets the picker as its parent. The lists, the buttons and the layout stay unowned
// until a host installs getLayout(), and m_adoptedLayout watches that layout so the destructor can
// tell whether it was adopted.
AbstractPickerWidget::AbstractPickerWidget(QWidget* parent)
    : QWidget(parent)
    , m_mode(new Mode(this))
    , m_sourceListWidget(new QListWidget)
    , m_unselectedListWidget(new QListWidget)
    , m_selectedListWidget(new QListWidget)
    , m_includeButton(new QPushButton(Linguist::tr("Include")))
    , m_includeAllButton(new QPushButton(Linguist::tr("IncludeAll")))
    , m_addButton(new QPushButton(Linguist::tr("Add")))
    , m_addAllButton(new QPushButton(Linguist::tr("AddAll")))
    , m_removeButton(new QPushButton(Linguist::tr("Remove")))
    , m_removeAllButton(new QPushButton(Linguist::tr("RemoveAll")))
    , m_layout(new QHBoxLayout)
    , m_adoptedLayout(m_layout)
{
    // The base registers its own controls here, so the destructor can free whichever of them never
    // got a parent.
    addControls({ m_sourceListWidget, m_unselectedListWidget, m_selectedListWidget, m_includeButton, m_includeAllButton,
        m_addButton, m_addAllButton, m_removeButton, m_removeAllButton });
    // Every list toggles items on click and keeps itself sorted, so items the concrete picker
    // inserts land in order.
    for (QListWidget* list : { m_sourceListWidget, m_unselectedListWidget, m_selectedListWidget }) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setSortingEnabled(true);
    }
    // Each button maps to one slot; the All variants select every item and then reuse the
    // single-item slot.
    connect(m_includeButton, &QPushButton::clicked, this, &AbstractPickerWidget::include);
    connect(m_includeAllButton, &QPushButton::clicked, this, &AbstractPickerWidget::includeAll);
    connect(m_addButton, &QPushButton::clicked, this, &AbstractPickerWidget::add);
    connect(m_addAllButton, &QPushButton::clicked, this, &AbstractPickerWidget::addAll);
    connect(m_removeButton, &QPushButton::clicked, this, &AbstractPickerWidget::remove);
    connect(m_removeAllButton, &QPushButton::clicked, this, &AbstractPickerWidget::removeAll);
}

AbstractPickerWidget::~AbstractPickerWidget()
{
    // A QPointer turns null once its widget is deleted elsewhere, and a non-null parentWidget
    // means a host's widget tree owns the control, so only orphaned controls are deleted here.
    for (const QPointer<QWidget>& control : std::as_const(m_controls)) {
        if (!control.isNull() && control->parentWidget() == nullptr) {
            delete control.data();
        }
    }
    // The layout follows the same rule: once a host installs it, it has a parent and is left
    // alone.
    if (!m_adoptedLayout.isNull() && m_adoptedLayout->parent() == nullptr) {
        delete m_adoptedLayout.data();
    }
}

// Controls are appended without a duplicate check; a widget listed twice is deleted once, because
// its second QPointer is already null by then.
void AbstractPickerWidget::addControls(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) {
        m_controls << control;
    }
}

void AbstractPickerWidget::initializeSharedModes(const PickerModes& modes)
{
    // The ids are stored so that add() and remove() can emit the right modes later.
    m_modes = modes;
    const auto enabled = [this](int mode, QWidget* button, bool value) {
        m_mode->registerProp(mode, Mode::Entering, button, "enabled", value);
    };
    for (QPushButton* button :
        { m_includeButton, m_includeAllButton, m_addButton, m_addAllButton, m_removeButton, m_removeAllButton }) {
        // Every button starts disabled on entering the start mode.
        enabled(modes.start, button, false);
    }
    // The rows below enable a button only in the modes where it has something to act on. For
    // example, Add turns on when unselected.itemSelected is entered and off when
    // unselected.itemNotSelected or unselected.empty is.
    enabled(modes.sourceItemNotSelected, m_includeButton, false);
    enabled(modes.sourceItemSelected, m_includeButton, true);
    enabled(modes.included, m_includeButton, false);
    enabled(modes.allIncluded, m_includeButton, false);
    enabled(modes.allIncluded, m_includeAllButton, false);
    enabled(modes.unselected.empty, m_addButton, false);
    enabled(modes.unselected.empty, m_addAllButton, false);
    enabled(modes.unselected.filled, m_addAllButton, true);
    enabled(modes.unselected.itemNotSelected, m_addButton, false);
    enabled(modes.unselected.itemSelected, m_addButton, true);
    enabled(modes.selected.empty, m_removeButton, false);
    enabled(modes.selected.empty, m_removeAllButton, false);
    enabled(modes.selected.filled, m_removeAllButton, true);
    enabled(modes.selected.itemNotSelected, m_removeButton, false);
    enabled(modes.selected.itemSelected, m_removeButton, true);
    // This is connected last, so a setMode emitted before this call reaches no registry.
    connect(this, &AbstractPickerWidget::setMode, m_mode, &Mode::setMode);
}

// The same layout is returned every time; installing it gives it a parent, which the destructor
// checks.
QLayout* AbstractPickerWidget::getLayout()
{
    return m_layout;
}

// This walks rows 0 to count-1, so it returns every item of the selected list, not just the
// highlighted ones.
QList<QListWidgetItem*> AbstractPickerWidget::selectedItems() const
{
    QList<QListWidgetItem*> items;
    for (int row = 0; row < m_selectedListWidget->count(); ++row) {
        items << m_selectedListWidget->item(row);
    }
    return items;
}

// Selecting every source first lets include() treat "all" as an ordinary selection.
void AbstractPickerWidget::includeAll()
{
    m_sourceListWidget->selectAll();
    include();
}

void AbstractPickerWidget::add()
{
    const QList<QListWidgetItem*> chosen = m_unselectedListWidget->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    // The count from before the move shows whether addRecordOf accepted any record at all.
    const int selectedCount = m_selectedListWidget->count();
    for (const QListWidgetItem* item : chosen) {
        addRecordOf(item);
    }
    // The chosen items are removed from the unselected list even when addRecordOf refused their
    // record.
    qDeleteAll(chosen);
    // Nothing stays selected after the move, so the list announces itemNotSelected if rows remain
    // and empty otherwise. For example, 5 rows with 2 chosen leave 3 and give itemNotSelected.
    emit setMode(m_unselectedListWidget->count() > 0 ? m_modes.unselected.itemNotSelected : m_modes.unselected.empty);
    // selected.filled, which enables Remove All, is entered only when at least one record arrived.
    if (m_selectedListWidget->count() > selectedCount) {
        emit setMode(m_modes.selected.filled);
    }
}

void AbstractPickerWidget::addAll()
{
    // Selecting every offered record lets add() move them all in one pass.
    m_unselectedListWidget->selectAll();
    add();
}

void AbstractPickerWidget::remove()
{
    // This mirrors add() in the other direction, and an empty selection changes nothing.
    const QList<QListWidgetItem*> chosen = m_selectedListWidget->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    // The count shows whether includeRecordOf put any record back among the offered ones.
    const int unselectedCount = m_unselectedListWidget->count();
    for (const QListWidgetItem* item : chosen) {
        includeRecordOf(item);
    }
    qDeleteAll(chosen);
    // For example, removing 4 of 4 selected items leaves 0 rows and gives selected.empty.
    emit setMode(m_selectedListWidget->count() > 0 ? m_modes.selected.itemNotSelected : m_modes.selected.empty);
    if (m_unselectedListWidget->count() > unselectedCount) {
        emit setMode(m_modes.unselected.filled);
    }
}

void AbstractPickerWidget::removeAll()
{
    // Selecting every chosen record lets remove() move them all back in one pass.
    m_selectedListWidget->selectAll();
    remove();
}

void AbstractPickerWidget::announceSelection(const QListWidget* list, int notSelected, int selected)
{
    // With the source list and no highlighted item, for example, this emits notSelected, which is
    // sourceItemNotSelected.
    emit setMode(list->selectedItems().isEmpty() ? notSelected : selected);
}

bool AbstractPickerWidget::HoldsRecord(const QListWidget* list, int recordId)
{
    // This is a linear scan of the ids stored under RECORD_ID_ROLE; an empty list gives false.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(RECORD_ID_ROLE).toInt() == recordId) {
            return true;
        }
    }
    return false;
}

QHBoxLayout* AbstractPickerWidget::ButtonRow(QPushButton* left, QPushButton* right)
{
    // The row comes back without a parent; the caller that adds it to another layout takes
    // ownership of it.
    auto* row = new QHBoxLayout;
    row->addWidget(left);
    row->addWidget(right);
    return row;
}
