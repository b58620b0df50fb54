#pragma once

#include "library/gui/searchdialog.h"

// The find-and-replace dialog of the text editors.
class ReplaceDialog : public SearchDialog
{
    Q_OBJECT

public:
    ReplaceDialog(QTextEdit& editor, QWidget* parent);

public slots:
    // Replaces the editor's selection when it is a match of the find-what text, then finds the next match.
    virtual void replace();
    // Replaces every match from the start of the document; a replacement is never searched again.
    virtual void replaceAll();

protected:
    virtual void initializeLayout();

private:
    // Whether the editor's selection is exactly a match of the find-what text under the current flags.
    bool selectionMatches(const QTextCursor& selection) const;

    QLabel* m_replaceWithLabel;
    QPushButton* m_replacePushButton;
    QPushButton* m_replaceAllPushButton;
    QLineEdit* m_replaceWithLineEdit;
};
