#pragma once

#include <QDialog>
#include <QTextCursor>
#include <QTextDocument>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The common base of the find and replace dialogs: the find-what field, the direction, case and whole-word
// choices, the Find, Find All and Close buttons, and the find logic over a QTextEdit's document. The caller
// builds the dialog on its stack over the text widget, runs exec() and destroys it; the destructor removes the
// Find All highlights and gives the widget back the cursor it had when the dialog opened.
class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    SearchDialog(QTextEdit& editor, QWidget* parent);
    ~SearchDialog() override;

    QTextDocument::FindFlags getFindFlags() const;

public slots:
    void textChanged(const QString& text);
    void find();
    void findAll();

protected:
    virtual void connectSignals();

    // The find flags without the direction: Find All and Replace All always walk forward.
    QTextDocument::FindFlags getForwardFindFlags() const;
    // Builds the row of the find-what label and field beside the Find and Find All buttons.
    void addFindRow(class QBoxLayout* frameLayout);
    // Adds the direction and case boxes, the whole-words box, a line and the Close row below the frame.
    void addOptionRows(class QBoxLayout* dialogLayout);

    QLabel* m_findWhatLabel;
    QTextEdit& m_editor;
    QTextCursor m_savedCursor;
    QTextCursor m_searchCursor;
    QLineEdit* m_findWhatLineEdit;
    QRadioButton* m_searchForwardRadioButton;
    QRadioButton* m_searchBackwardRadioButton;
    QRadioButton* m_caseSensitiveRadioButton;
    QRadioButton* m_caseInsensitiveRadioButton;
    QCheckBox* m_wholeWordsCheckBox;
    QPushButton* m_findPushButton;
    QPushButton* m_findAllPushButton;
    QPushButton* m_closePushButton;
};
