/*
 * Runs a spell check over an editor's document with a cursor of its own. The constructor selects
 * the first word and calls checkSpelling, which walks word by word until isAccepted rejects a
 * word. pause then selects that word in the editor and lists the suggestions. Each action slot
 * records its decision and ends in ignore, which steps past the word and calls checkSpelling
 * again, so the walk resumes where it stopped. The Change All map is consulted during the walk,
 * and the Ignore All set is both a filter in isAccepted and, in the destructor, added to the
 * shared Hunspell object.
 */
#include "product/client/editor/spellcheckerdialog.h"

#include "library/gui/linguist.h"
#include "library/gui/spellchecker.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include <hunspell/hunspell.hxx>

namespace {

// Enlarges the label that shows the word awaiting a decision.
const char* const WordLabelStyleSheet = "QLabel { font-size: 14px; }";

} // namespace

// The walk cursor is separate from the editor's own cursor and starts at the document's start. The
// widgets get no parent here; they are reparented to the dialog when the layouts are installed on
// it.
SpellCheckerDialog::SpellCheckerDialog(QTextEdit& editor, QWidget* parent)
    : QDialog(parent)
    , m_editor(&editor)
    , m_walkCursor(editor.document())
    , m_suggestionListWidget(new QListWidget)
    , m_wordLabel(new QLabel)
    , m_ignorePushButton(new QPushButton(Linguist::tr("Ignore")))
    , m_ignoreAllPushButton(new QPushButton(Linguist::tr("IgnoreAll")))
    , m_changePushButton(new QPushButton(Linguist::tr("Change")))
    , m_changeAllPushButton(new QPushButton(Linguist::tr("ChangeAll")))
    , m_addToDictionaryPushButton(new QPushButton(tr("AddToDictionary")))
    , m_closePushButton(new QPushButton(Linguist::tr("Close")))
{
    setWindowTitle(tr("SpellCheckerDialogWindowTitle"));
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/spellcheck.png")));
    m_wordLabel->setStyleSheet(QString::fromLatin1(WordLabelStyleSheet));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ignorePushButton);
    buttons->addWidget(m_ignoreAllPushButton);
    buttons->addWidget(m_changePushButton);
    buttons->addWidget(m_changeAllPushButton);
    buttons->addStretch();
    buttons->addWidget(m_addToDictionaryPushButton);
    buttons->addStretch();
    buttons->addWidget(m_closePushButton);
    auto* row = new QHBoxLayout;
    row->addWidget(m_suggestionListWidget);
    row->addStretch();
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_wordLabel);
    layout->addLayout(row);

    connect(m_ignorePushButton, &QPushButton::clicked, this, &SpellCheckerDialog::ignore);
    connect(m_ignoreAllPushButton, &QPushButton::clicked, this, &SpellCheckerDialog::ignoreAll);
    connect(m_changePushButton, &QPushButton::clicked, this, &SpellCheckerDialog::change);
    connect(m_changeAllPushButton, &QPushButton::clicked, this, &SpellCheckerDialog::changeAll);
    connect(m_addToDictionaryPushButton, &QPushButton::clicked, this, &SpellCheckerDialog::addToDictionary);
    // Close only closes the dialog: changes already made stay in the document, and the Ignore All
    // words are handed over only when the dialog object is destroyed.
    connect(m_closePushButton, &QPushButton::clicked, this, &QDialog::close);

    // Selects the first word before the first check, so the selection start is still 0 when
    // checkSpelling's end test reads it.
    m_walkCursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    // The first rejected word is therefore already selected and shown when exec opens the dialog.
    checkSpelling();
}

SpellCheckerDialog::~SpellCheckerDialog()
{
    // Without a loaded dictionary the Ignore All words are dropped.
    if (Hunspell* hunspell = SpellChecker::instance().getSpellChecker()) {
        for (const QString& word : std::as_const(m_ignoreAllWords)) {
            hunspell->add(word.toStdString());
        }
    }
}

void SpellCheckerDialog::checkSpelling()
{
    // Clears the previous word's suggestions and disables the actions while walking; pause
    // re-enables only those that apply to the word it stops at.
    m_suggestionListWidget->clear();
    setActionButtonsEnabled(false);
    // An iterative walk: a document of many correct words costs no stack.
    while (!m_complete) {
        // The end is reached when no word starts before it: the first word is already selected when the walk
        // starts, so a document of one word is at its end by position but still has that word to check.
        if (m_walkCursor.selectionStart() >= m_walkCursor.document()->characterCount() - 1) {
            // characterCount includes the closing paragraph separator, so for the text "Hi" it is
            // 3, and the walk ends once a selection would start at 2 or later.
            m_complete = true;
            break;
        }
        // The anchor sits at the word's start after moveToNextWord, so this selects the whole word
        // for selectedText.
        m_walkCursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        const QString word = m_walkCursor.selectedText();
        if (!isAccepted(word)) {
            // A rejected word with a Change All replacement is replaced silently and the walk goes
            // on; only a word without one stops the walk.
            const auto changed = m_changeAllWords.constFind(word);
            if (changed == m_changeAllWords.constEnd()) {
                pause(word);
                return;
            }
            // insertText replaces the selection and leaves the cursor after the inserted text, so
            // moveToNextWord continues from there.
            m_walkCursor.insertText(changed.value());
        }
        // A failed move means the cursor is already at the document's last position.
        if (!moveToNextWord()) {
            m_complete = true;
        }
    }
    // Also reached on any later call, because m_complete is never reset once set.
    m_wordLabel->setText(tr("SpellCheckComplete"));
}

bool SpellCheckerDialog::isAccepted(const QString& word) const
{
    // Punctuation between words comes out as words of one character; a run of white space is no word at all.
    if (word.size() <= 1 || word.trimmed().isEmpty()) {
        return true;
    }
    Hunspell* hunspell = SpellChecker::instance().getSpellChecker();
    // Without a dictionary there is nothing to check against.
    if (hunspell == nullptr || hunspell->spell(word.toStdString())) {
        return true;
    }
    // A word the dictionary rejects is still accepted after Ignore All or Add to Dictionary; the
    // set lookup is exact, so a different case counts as another word.
    return m_ignoreAllWords.contains(word);
}

bool SpellCheckerDialog::moveToNextWord()
{
    // Success is judged by the position moving forward, not by movePosition's return value.
    const int before = m_walkCursor.position();
    m_walkCursor.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor);
    if (m_walkCursor.position() > before) {
        return true;
    }
    // The word movement is stuck (at a position it cannot leave): step one character so the walk always ends.
    m_walkCursor.setPosition(before);
    // At the last position NextCharacter fails too, and that false return ends the walk.
    return m_walkCursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor);
}

void SpellCheckerDialog::pause(const QString& word)
{
    // The editor shows the word selected only where the walk stops; moving its cursor for every passed word
    // would only slow a long walk down.
    m_editor->setTextCursor(m_walkCursor);
    m_editor->ensureCursorVisible();
    m_wordLabel->setText(word);
    if (Hunspell* hunspell = SpellChecker::instance().getSpellChecker()) {
        for (const std::string& suggestion : hunspell->suggest(word.toStdString())) {
            // Hunspell returns std::string suggestions, decoded here as UTF-8 to match the
            // toStdString encoding of the word passed in.
            m_suggestionListWidget->addItem(QString::fromUtf8(suggestion.data(), qsizetype(suggestion.size())));
        }
    }
    m_ignorePushButton->setEnabled(true);
    m_ignoreAllPushButton->setEnabled(true);
    m_addToDictionaryPushButton->setEnabled(true);
    // Change and Change All insert the current suggestion, so they stay disabled when there is
    // none; otherwise the first suggestion is preselected.
    if (m_suggestionListWidget->count() > 0) {
        m_suggestionListWidget->setCurrentRow(0);
        m_changePushButton->setEnabled(true);
        m_changeAllPushButton->setEnabled(true);
    }
}

void SpellCheckerDialog::setActionButtonsEnabled(bool enabled)
{
    // Close is not in this list, so the dialog can always be closed.
    for (QPushButton* button : { m_ignorePushButton, m_ignoreAllPushButton, m_changePushButton, m_changeAllPushButton,
             m_addToDictionaryPushButton }) {
        button->setEnabled(enabled);
    }
}

QString SpellCheckerDialog::replacement() const
{
    const QListWidgetItem* item = m_suggestionListWidget->currentItem();
    // Empty when no suggestion is selected; change and changeAll test currentItem first and so
    // never insert this empty text.
    return item != nullptr ? item->text() : QString();
}

// Every action ends here. The walk cursor still selects the word or its replacement, and a
// NextWord move drops that selection and steps on.
void SpellCheckerDialog::ignore()
{
    if (m_complete) {
        return;
    }
    if (!moveToNextWord()) {
        m_complete = true;
    }
    checkSpelling();
}

void SpellCheckerDialog::ignoreAll()
{
    if (m_complete) {
        return;
    }
    // The label still holds the paused word exactly as pause set it, so it serves as the word to
    // remember.
    m_ignoreAllWords.insert(m_wordLabel->text());
    ignore();
}

void SpellCheckerDialog::change()
{
    if (m_complete || m_suggestionListWidget->currentItem() == nullptr) {
        return;
    }
    // Replaces the selected word; ignore then steps on from the end of the inserted text, so the
    // replacement itself is not checked.
    m_walkCursor.insertText(replacement());
    ignore();
}

void SpellCheckerDialog::changeAll()
{
    if (m_complete || m_suggestionListWidget->currentItem() == nullptr) {
        return;
    }
    // Recorded before change, so later occurrences are replaced without stopping; earlier ones are
    // not revisited.
    m_changeAllWords.insert(m_wordLabel->text(), replacement());
    change();
}

void SpellCheckerDialog::addToDictionary()
{
    if (m_complete) {
        return;
    }
    // The entry goes to the personal dictionary through SpellChecker; ignoreAll then accepts the
    // word for the rest of this walk and hands it to Hunspell when the dialog goes.
    SpellChecker::instance().addDictionaryEntry(
        DictionaryEntry(m_wordLabel->text().toStdString(), std::string(), std::string(), DictionaryEntry::Private));
    ignoreAll();
}
