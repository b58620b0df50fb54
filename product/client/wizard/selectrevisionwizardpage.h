#pragma once

#include <QWizardPage>

class QListWidgetItem;
class QRadioButton;
class RevisionHistoryListWidget;

// Which revision of a document a key opens: the current one, whatever it will be, or one earlier revision picked
// from the document's history, which the page asks the server for each time the user turns "Previous Revision"
// on. Wizard fields: "currentRevision" and "previousRevision" (bool), "revisionDateTime" (the picked revision's
// start in local time) and "revisionSysStart" (its system-period start exactly as the server sent it).
class SelectRevisionWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    // The minor opcode of the document select that lists a document's revisions; the server echoes it.
    static constexpr int REVISIONS_MINOR_OPCODE = -52;

    SelectRevisionWizardPage(QWidget* parent, int documentId);

    // The picked revision, or null when none is selected.
    QListWidgetItem* revisionHistoryListWidgetItem() const;

    // Going Back keeps the choice.
    void cleanupPage() override;

public slots:
    // The current revision hides and empties the history; a previous one loads it, or falls back to the current
    // revision when the document has no revision to show.
    void toggleCurrentRevision(bool state);

private:
    void initializeWindow();
    void initializeWidgets();

    int m_documentId;
    QRadioButton* m_currentRevision;
    QRadioButton* m_previousRevision;
    RevisionHistoryListWidget* m_history;
};
