#pragma once

#include <QList>
#include <QWizardPage>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// A small folder browser for the restore-document wizard: it lists the subfolders of one folder at a time,
// starting at the user's home folder, with back, home and forward buttons and a double click to go one level
// down. The user clicks the folder that will receive the document, or stays at the home level with nothing
// selected to restore into the home folder. Moving on checks the choice with the server and stores it in the
// wizard's properties "documentFolderId" and "documentFolderName".
class RestoreDocumentSelectFolderWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit RestoreDocumentSelectFolderWizardPage(QWidget* parent);
    ~RestoreDocumentSelectFolderWizardPage() override;

    void initializePage() override;
    bool validatePage() override;
    bool isComplete() const override;

    // Lists the subfolders of the folder; only a listing the server answered becomes part of the back history.
    void selectFolder(int folderId);
    // True while the user stays at the first level since the last home action.
    bool isHomeFolderSelected() const;

public slots:
    void folderItemClicked(QListWidgetItem* item);
    void folderItemDoubleClicked(QListWidgetItem* item);
    void undoSelectFolder();
    void selectHomeFolder();
    void redoSelectFolder();

private:
    void initializeWindow();
    void initializeLayout();

    QListWidget* m_folderListWidget;
    QToolButton* m_undoButton;
    QToolButton* m_homeButton;
    QToolButton* m_redoButton;
    // Says that the folders could not be listed; hidden while they were.
    QLabel* m_failureLine;
    // The last entry is the folder whose subfolders are listed.
    QList<int> m_undoFolderIds;
    // The last entry is the folder that the forward button returns to.
    QList<int> m_redoFolderIds;
};
