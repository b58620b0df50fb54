#pragma once

#include "schema/document3.pb.h"

#include <QDateTime>
#include <QWizardPage>

#include <optional>

class QDateTimeEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

// Finds the documents the user deleted between two times, one row per document with its deletion time, lists the
// revisions of the clicked document latest first, and lets the user restore the chosen revision into the folder
// that held it or into a folder chosen on the next page. Moving on checks the choice with the server and stores
// it in the wizard's properties "document", "documentFolderId" and "documentFolderName".
class RestoreDocumentSelectDocumentWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    // The item-data role at which the table's name cells and the revision rows keep their Document record.
    static constexpr int DOCUMENT_ROLE = 1000;
    // How far back the search reaches when the page opens.
    static constexpr int DEFAULT_SPAN_DAYS = 1;

    explicit RestoreDocumentSelectDocumentWizardPage(QWidget* parent);
    ~RestoreDocumentSelectDocumentWizardPage() override;

    void initializePage() override;
    bool validatePage() override;
    bool isComplete() const override;
    int nextId() const override;

public slots:
    void fromDateTimeChanged(const QDateTime& dateTime);
    void toDateTimeChanged(const QDateTime& dateTime);
    void documentsTableWidgetItemClicked(QTableWidgetItem* item);
    void revisionsListWidgetItemDoubleClicked(QListWidgetItem* item);

private:
    void initializeLayout();
    // Lists the documents deleted between the two dates, each with its latest record.
    void searchDeletedDocuments();
    // Both folder options enabled, the automatic one chosen.
    void resetFolderOptions();
    // The record of the selected table row, taken from its name cell.
    std::optional<brv::data::Document> selectedDocument() const;
    // The record of the first selected revision row.
    std::optional<brv::data::Document> selectedRevision() const;

    QDateTimeEdit* m_fromDateTimeEdit;
    QDateTimeEdit* m_toDateTimeEdit;
    QTableWidget* m_documentsTableWidget;
    QListWidget* m_revisionsListWidget;
    QRadioButton* m_originalFolderRadioButton;
    QRadioButton* m_selectedFolderRadioButton;
    // Says which list could not be read; hidden while both were.
    QLabel* m_failureLine;
};
