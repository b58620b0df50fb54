#pragma once

#include "library/gui/recordrole.h"

#include <QListWidgetItem>
#include <QVariant>

// Reading and writing the record that a list item keeps at its record role.
namespace recorditem {

// A copy of the record; an empty record when the item keeps none of that type.
template <typename Record> Record Stored(const QListWidgetItem* item, RecordRole role)
{
    return item->data(role).value<Record>();
}

template <typename Record> void Store(QListWidgetItem* item, RecordRole role, const Record& record)
{
    item->setData(role, QVariant::fromValue(record));
}

} // namespace recorditem
