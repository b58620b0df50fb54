#pragma once

#include "library/database/lib/dbid.h"
#include "schema/document3.pb.h"
#include "schema/documents3.pb.h"
#include "schema/folder3.pb.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class Mode;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

// The document picker: the user walks the folder tree from the home folder (back, home, forward), includes
// folders so that their documents are offered, and moves documents between an unselected and a selected list.
// It is a controller: its controls are laid out in one layout that a host adopts with getLayout(), so they live on
// the host's window. It asks the server for folders and documents itself, off the bus, and keeps its six action
// buttons' enabled state in a mode registry of its own, whose mode ids it announces with setMode().
class SelectDocumentsWidget : public QWidget
{
    Q_OBJECT

public:
    // Item types and the roles of the records they carry.
    static constexpr int FOLDER_ITEM_TYPE = 2002;
    static constexpr int DOCUMENT_ITEM_TYPE = 2004;
    static constexpr int FOLDER_ROLE = Qt::UserRole + 1;
    static constexpr int DOCUMENT_ROLE = Qt::UserRole + 3;

    explicit SelectDocumentsWidget(QWidget* parent);
    ~SelectDocumentsWidget() override;

    QLayout* getLayout();

    void setUserId(int userId);
    void addExcludedDocument(int documentId);

    void selectFolder(int folderId);
    void includeFolder(const brv::data::Folder& folder);
    void includeDocument(const brv::data::Document& document);
    void addDocument(const brv::data::Document& document);
    bool isDocumentIncluded(const brv::data::Document& document);
    bool isDocumentAdded(const brv::data::Document& document);
    brv::data::Documents selectedDocuments() const;
    QList<QListWidgetItem*> selectedItems() const;
    void clear();

    // Mode ids, in registration order; hosts compare the argument of setMode() with them.
    int modeStart;
    int modeFoldersEmpty;
    int modeFoldersFilled;
    int modeFoldersItemNotSelected;
    int modeFoldersItemSelected;
    int modeFoldersIncluded;
    int modeFoldersAllIncluded;
    int modeUnselectedDocumentsEmpty;
    int modeUnselectedDocumentsFilled;
    int modeUnselectedDocumentsItemNotSelected;
    int modeUnselectedDocumentsItemSelected;
    int modeSelectedDocumentsEmpty;
    int modeSelectedDocumentsFilled;
    int modeSelectedDocumentsItemNotSelected;
    int modeSelectedDocumentsItemSelected;

signals:
    void setMode(int mode);

public slots:
    void undoSelectFolder();
    void selectHomeFolder();
    void redoSelectFolder();
    void foldersListWidgetItemSelectionChanged();
    void unselectedDocumentsListWidgetItemSelectionChanged();
    void selectedDocumentsListWidgetItemSelectionChanged();
    void include();
    void includeAll();
    void add();
    void addAll();
    void remove();
    void removeAll();
    void init();
    void folderItemDoubleClicked(QListWidgetItem* item);
    virtual void enterMode(int mode);
    virtual void leaveMode(int mode);

private:
    void initializeModes();
    void layOut();

    Mode* m_mode;
    QListWidget* m_foldersListWidget;
    QPushButton* m_includeButton;
    QToolButton* m_undoButton;
    QToolButton* m_homeButton;
    QToolButton* m_redoButton;
    QPushButton* m_includeAllButton;
    QLabel* m_unselectedDocumentsLabel;
    QListWidget* m_unselectedDocumentsListWidget;
    QPushButton* m_addButton;
    QPushButton* m_addAllButton;
    QLabel* m_selectedDocumentsLabel;
    QListWidget* m_selectedDocumentsListWidget;
    QPushButton* m_removeButton;
    QPushButton* m_removeAllButton;
    QHBoxLayout* m_layout;
    DbId m_userId { DbId::m_NullId };
    QSet<int> m_excludedDocuments;
    QList<int> m_undoFolderIds;
    QList<int> m_redoFolderIds;

    // The controls are made without a parent and belong to the host's window once it adopts the layout; those a
    // host never adopted are deleted with the widget.
    QList<QPointer<QWidget>> m_controls;
    QPointer<QHBoxLayout> m_adoptedLayout;
};
