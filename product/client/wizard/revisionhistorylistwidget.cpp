/*
 * Adds two read-only values of the single selected row to a plain QListWidget: its display text
 * and its Qt::UserRole data as text.
 */
#include "product/client/wizard/revisionhistorylistwidget.h"

RevisionHistoryListWidget::RevisionHistoryListWidget(QWidget* parent)
    : QListWidget(parent)
{ }

QListWidgetItem* RevisionHistoryListWidget::selectedRevision() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    // Zero or several selected rows both yield null, so the properties read as empty.
    return selected.size() == 1 ? selected.first() : nullptr;
}

QString RevisionHistoryListWidget::revisionDateTime() const
{
    const QListWidgetItem* item = selectedRevision();
    return item ? item->text() : QString();
}

QString RevisionHistoryListWidget::revisionSysStart() const
{
    const QListWidgetItem* item = selectedRevision();
    return item ? item->data(Qt::UserRole).toString() : QString();
}
