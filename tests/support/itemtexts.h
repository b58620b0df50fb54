#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTreeWidget>

namespace testsupport {

// The texts of a list's rows, from the top.
inline QStringList ItemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// The column-0 texts of a tree's top-level rows, from the top.
inline QStringList ItemTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        texts << tree->topLevelItem(row)->text(0);
    }
    return texts;
}

} // namespace testsupport
