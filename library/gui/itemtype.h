#pragma once

// The type codes of the list items of the browser panes and of the user picker, above QListWidgetItem::UserType;
// an item's type tells which record it keeps (see RecordRole).
enum ItemType : int
{
    HomeFolderItemType = 2001, // the side pane's home folder
    FolderItemType = 2002,
    FolderKeyItemType = 2003,
    DocumentItemType = 2004,
    DocumentKeyItemType = 2005,
    HomeGroupsItemType = 2006, // the side pane's home groups
    GroupItemType = 2007, // the user picker only
    GroupKeyItemType = 2008,
    UserItemType = 2009,
    MessageRootItemType = 2012, // the message browser's "Messages"
    MessageFolderItemType = 2013,
    UserGroupItemType = 2014 // the user-group window's groups and the user picker's user groups
};
