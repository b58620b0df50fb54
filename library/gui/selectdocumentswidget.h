#pragma once

#include "library/database/lib/dbid.h"
#include "library/gui/abstractpickerwidget.h"
#include "schema/document3.pb.h"
#include "schema/documents3.pb.h"
#include "schema/folder3.pb.h"

#include <QList>
#include <QSet>

class QLabel;
class QToolButton;

// The document picker: the user walks the folder tree from the home folder (back, home, forward), includes
// folders so that their documents are offered, and moves documents between an unselected and a selected list.
// It is a controller: its controls are laid out in one layout that a host adopts with getLayout(), so they live on
// the host's window. It asks the server for folders and documents itself, off the bus, and keeps its six action
// buttons' enabled state in a mode registry of its own, whose mode ids it announces with setMode().
class SelectDocumentsWidget : public AbstractPickerWidget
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

    void setUserId(int userId);
    void addExcludedDocument(int documentId);

    void selectFolder(int folderId);
    void includeFolder(const brv::data::Folder& folder);
    void includeDocument(const brv::data::Document& document);
    void addDocument(const brv::data::Document& document);
    bool isDocumentIncluded(const brv::data::Document& document);
    bool isDocumentAdded(const brv::data::Document& document);
    brv::data::Documents selectedDocuments() const;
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

public slots:
    void undoSelectFolder();
    void selectHomeFolder();
    void redoSelectFolder();
    void foldersListWidgetItemSelectionChanged();
    void unselectedDocumentsListWidgetItemSelectionChanged();
    void selectedDocumentsListWidgetItemSelectionChanged();
    void include() override;
    void init();
    void folderItemDoubleClicked(QListWidgetItem* item);
    virtual void enterMode(int mode);
    virtual void leaveMode(int mode);

protected:
    void addRecordOf(const QListWidgetItem* item) override;
    void includeRecordOf(const QListWidgetItem* item) override;

private:
    static QListWidgetItem* NewDocumentItem(const brv::data::Document& document);
    void initializeModes();
    void layOut();

    // The folder list is the base's source list.
    QListWidget* const m_foldersListWidget;
    QToolButton* m_undoButton;
    QToolButton* m_homeButton;
    QToolButton* m_redoButton;
    QLabel* m_unselectedDocumentsLabel;
    QLabel* m_selectedDocumentsLabel;
    DbId m_userId { DbId::m_NullId };
    QSet<int> m_excludedDocuments;
    QList<int> m_undoFolderIds;
    QList<int> m_redoFolderIds;
};
