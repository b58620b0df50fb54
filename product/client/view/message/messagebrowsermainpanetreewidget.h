#pragma once

#include "library/gui/abstractmainpanetreewidget.h"
#include "library/gui/recordrole.h"
#include "schema/message3.pb.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <QHash>
#include <QPoint>
#include <QSet>
#include <QString>

class QMimeData;

// The message list of the message browser: one row per message with a collapsed "Permissions" row of nine check
// rows under it, through which the sender switches the message's permission bits. Each message row keeps the
// message as loaded or saved and as edited through its check rows; the row is modified while their permission
// words differ. Rows are found by message id through an index kept beside the tree. The pane sends no request;
// its only server traffic is the To cell, the recipients of a message, fetched once a row is scrolled into view.
class MessageBrowserMainPaneTreeWidget : public AbstractMainPaneTreeWidget
{
    Q_OBJECT

public:
    // Column 0 of every row carries its level; message rows carry the edited copy at the message record role and
    // the loaded copy at the loaded role.
    static constexpr int LOADED_MESSAGE_ROLE = Qt::UserRole;
    static constexpr int EDITED_MESSAGE_ROLE = MessageRecordRole;
    static constexpr int LEVEL_ROLE = Qt::UserRole + 2;
    // Set on a message row once its To cell holds the recipients.
    static constexpr int RECIPIENTS_ROLE = Qt::UserRole + 3;
    // The id a message row is filed under in the index: its message id as listed, which a later rewrite of the
    // row's records (a record without an id gets the null id) does not change.
    static constexpr int FILED_ID_ROLE = Qt::UserRole + 4;
    static constexpr int MESSAGE_LEVEL = 0;
    static constexpr int PERMISSIONS_LEVEL = 1;
    static constexpr int FIRST_CHECK_LEVEL = 2;
    static constexpr int LAST_CHECK_LEVEL = 10;
    enum Column : int
    {
        ToColumn = 0,
        FromColumn = 1,
        SubjectColumn = 2,
        CreatedColumn = 3,
        ModifiedColumn = 4,
        ColumnCount = 5
    };
    // How far (Manhattan, in pixels) beyond the desktop's drag distance the pointer must move to start a drag.
    static constexpr int EXTRA_DRAG_DISTANCE = 25;

    explicit MessageBrowserMainPaneTreeWidget(QWidget* parent);
    ~MessageBrowserMainPaneTreeWidget() override;

    // The message row of any row of the list; null, with a warning, for an item without a valid level.
    QTreeWidgetItem* getTopLevelItem(QTreeWidgetItem* item) const;
    const QTreeWidgetItem* getTopLevelItem(const QTreeWidgetItem* item) const;
    // The row of a message id; null when the list has none.
    QTreeWidgetItem* findMessageItem(int messageId) const;
    // The message row of the selected row, null when none is: every action on "the selected message" takes it
    // from here. Closing a row drops a selection that it hides, so that nothing unseen stays selected.
    QTreeWidgetItem* selectedMessageItem() const;
    int shownFolderId() const { return m_shownFolderId; }
    bool showsAllMessages() const { return m_showsAllMessages; }

    // The edited and the loaded copy of the item's message row, and whether they differ in their permissions.
    bool isMessageModified(const QTreeWidgetItem* item, brv::data::Message& edited, brv::data::Message& loaded) const;
    bool isMessageModified(const QTreeWidgetItem* item) const;
    bool isMessageModified() const;
    // Appends the subject of every modified row, in row order.
    bool isMessageModified(QList<QString>& subjects) const;
    // The edited copy of the item's message row; an empty message when there is none.
    brv::data::Message getMessage(const QTreeWidgetItem* item) const;

    // Shows a received copy in normal weight and clears its unread mark in both copies.
    void handleOpenMessage(const brv::data::Message& message);
    // Lists the messages of a load, without changing the current row: a message already listed is refreshed.
    void addMessageItems(const google::protobuf::RepeatedPtrField<brv::data::Message>& messages);
    // Fills the To cells of the rows in view that do not have them yet.
    void fillVisibleRecipients();

    // Says in the list that its contents are not known (a load failed), instead of any row, until the next reset.
    void showNote(const QString& note);
    const QString& note() const { return m_note; }
    // Paints a note across the viewport below `top`, in the colour of placeholder texts.
    static void paintNote(QWidget& viewport, int top, const QString& note);

    // Whether a drag passing over a message pane may be dropped there: a message, to be moved.
    static bool offersMessage(const QMimeData* data, Qt::DropAction action);
    // The folder of the message for the logged-on user.
    static int messageFolderId(const brv::data::Message& message);

signals:
    void editMessage(const brv::data::Message& message);
    void deleteMessage(const brv::data::Message& message);
    void moveMessage(const brv::data::Message& message, int messageFolderId);
    void resetMessageViewerPane();
    void updateMessage(const brv::data::Message& message);

public slots:
    // Opens every message's "Permissions" rows, or closes them; a selection that closing hides is dropped, so
    // that nothing unseen stays selected.
    void showPermissions(bool shown);
    void hidePane();
    void showPane();
    // Shows the folder's messages from now on and removes every row; `allMessages` when the list holds every
    // message of the user whatever its folder.
    void resetPane(int messageFolderId, bool allMessages = false);
    void resetPane();
    void editMessage();
    void deleteMessage();
    // Lists a new message and makes its row current, or refreshes the row of that id.
    void addMessageItem(const brv::data::Message& message);
    // Refreshes the row of that id with the message as loaded and edited; nothing when there is none.
    void updateMessageItem(const brv::data::Message& message);
    // Copies the check rows of the item's message into its edited copy.
    void updateMessageItem(QTreeWidgetItem* item, int column = 0);
    // The message of that id now lies in that folder (of its author for an own message, of the logged-on user for
    // a received copy): its row follows, staying where the list still shows it and going where it does not.
    void moveMessageItem(int messageId, int messageFolderId);
    void removeMessageItem(int messageId);
    // After a folder was deleted: its rows go, and a list that showed it shows the root message folder.
    void removeMessageFolderMessageItems(int folderId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The decision of dropEvent, with the drag's source passed in: emits the move and returns true when the drop
    // is taken. Only another browser's list, showing another folder, moves a message here.
    bool dropMessage(const QMimeData& data, Qt::DropAction action, const QObject* source);
    void performDrag();

private:
    QTreeWidgetItem* createMessageTreeWidgetItem(const brv::data::Message& message);
    void fillMessageItem(QTreeWidgetItem* item, const brv::data::Message& message, bool withCreated);
    void fillRecipients(QTreeWidgetItem* item);
    void setPermissionChecks(QTreeWidgetItem* item, const brv::data::Message& message);
    void storeMessage(QTreeWidgetItem* item, const brv::data::Message& message);
    void clearRows();
    // Keeps the index in step with every row that leaves the tree, however it goes.
    void forgetRows(const QModelIndex& parent, int first, int last);
    static int filedId(const QTreeWidgetItem* row);
    void scheduleRecipients();
    void buildPermissionsItem(QTreeWidgetItem* item);
    void dropHiddenSelection();

    QPoint m_dragStartPosition;
    int m_shownFolderId = 0;
    bool m_showsAllMessages = false;
    bool m_recipientsScheduled = false;
    QHash<int, QTreeWidgetItem*> m_rows;
    // Message ids of the rows whose permission words differ, so that asking whether any row is modified is cheap.
    QSet<int> m_modified;
    QString m_note;
};
