#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// Edits the list of directories searched for pictures. The caller fills the list before exec() and reads it
// back after an accepted one; the dialog reads and writes no settings. The list never holds one path twice.
class PictureDirectoriesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PictureDirectoriesDialog(QWidget* parent);

    QListWidget* getDirectoryListWidget() const { return m_directoryListWidget; }

public slots:
    void addDirectory();
    void editDirectory();
    void removeDirectory();

private:
    void initializeWidgets();
    void initializeLayout();
    void updateEntryButtons();
    // The one selected entry that the user may change; null otherwise.
    QListWidgetItem* selectedEntry() const;
    QListWidgetItem* findEntry(const QString& path) const;

    QListWidget* m_directoryListWidget;
    QPushButton* m_addPushButton;
    QPushButton* m_editPushButton;
    QPushButton* m_removePushButton;
    QPushButton* m_okPushButton;
    QPushButton* m_cancelPushButton;
};
