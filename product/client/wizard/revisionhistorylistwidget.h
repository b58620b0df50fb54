#pragma once

#include <QListWidget>

// The list of a document's revisions on the revision page. Each row shows the revision's date and time and keeps
// the start of its system period (a DbTimestamp record text) at Qt::UserRole. The two read-only properties give
// the one selected row's values, so that a wizard can register them as fields and read the current choice.
class RevisionHistoryListWidget : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(QString revisionDateTime READ revisionDateTime)
    Q_PROPERTY(QString revisionSysStart READ revisionSysStart)

public:
    explicit RevisionHistoryListWidget(QWidget* parent = nullptr);

    // The selected row's display text; a null string unless exactly one row is selected.
    QString revisionDateTime() const;
    // The selected row's Qt::UserRole data as text; a null string unless exactly one row is selected.
    QString revisionSysStart() const;

private:
    QListWidgetItem* selectedRevision() const;
};
