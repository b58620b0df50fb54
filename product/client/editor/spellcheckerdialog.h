#pragma once

#include <QDialog>
#include <QMap>
#include <QSet>
#include <QString>
#include <QTextCursor>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

// Walks the words of a text widget's document from its start to its end, checks each against the process-wide
// spell checker and stops at every word it rejects, offering its suggestions: ignore it once or everywhere,
// change it once or everywhere, or add it to the personal dictionary. The walk starts while the dialog is built.
// Ignore All and Add to Dictionary words are handed to the spell checker when the dialog goes.
class SpellCheckerDialog : public QDialog
{
    Q_OBJECT

public:
    SpellCheckerDialog(QTextEdit& editor, QWidget* parent);
    ~SpellCheckerDialog() override;

public slots:
    void ignore();
    void ignoreAll();
    void change();
    void changeAll();
    void addToDictionary();
    // Resumes the walk until it pauses at a rejected word or reaches the end of the document.
    void checkSpelling();

private:
    // Whether the word needs no decision of the user.
    bool isAccepted(const QString& word) const;
    // Moves the walk cursor to the start of the next word; false when it cannot move any further.
    bool moveToNextWord();
    void pause(const QString& word);
    void setActionButtonsEnabled(bool enabled);
    QString replacement() const;

    QTextEdit* m_editor;
    QTextCursor m_walkCursor;
    QSet<QString> m_ignoreAllWords;
    QMap<QString, QString> m_changeAllWords;
    QListWidget* m_suggestionListWidget;
    QLabel* m_wordLabel;
    QPushButton* m_ignorePushButton;
    QPushButton* m_ignoreAllPushButton;
    QPushButton* m_changePushButton;
    QPushButton* m_changeAllPushButton;
    QPushButton* m_addToDictionaryPushButton;
    QPushButton* m_closePushButton;
    // Set when the walk reached the end of the document; from then on only Close does anything.
    bool m_complete = false;
};
