#pragma once

#include <Qt>

// The item-data roles at which list and tree items keep their record as a QVariant.
enum RecordRole : int
{
    FolderRecordRole = Qt::UserRole + 1,
    FolderKeyRecordRole = Qt::UserRole + 2,
    DocumentRecordRole = Qt::UserRole + 3,
    DocumentKeyRecordRole = Qt::UserRole + 4,
    GroupRecordRole = Qt::UserRole + 5,
    GroupKeyRecordRole = Qt::UserRole + 6,
    UserRecordRole = Qt::UserRole + 7,
    MessageRecordRole = Qt::UserRole + 9,
    MessageFolderRecordRole = Qt::UserRole + 10,
    UserGroupRecordRole = Qt::UserRole + 11
};
