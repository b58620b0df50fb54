/*
 * Extends the search dialog with a replace-with field and two actions. The constructor builds the
 * layout from the base's find row and option rows, then connects the base's signals and its own
 * buttons. replace changes a selection only when it is exactly a match and then steps to the next
 * match with the base's find. replaceAll walks forward from the document start, replacing each
 * match once.
 */
#include "library/gui/replacedialog.h"

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

const int MinimumDialogWidth = 320;

} // namespace

// The widgets are created without a parent; the layouts installed in initializeLayout reparent
// them to the dialog.
ReplaceDialog::ReplaceDialog(QTextEdit& editor, QWidget* parent)
    : SearchDialog(editor, parent)
    , m_replaceWithLabel(new QLabel(tr("ReplaceWith")))
    , m_replacePushButton(new QPushButton(tr("Replace")))
    , m_replaceAllPushButton(new QPushButton(tr("ReplaceAll")))
    , m_replaceWithLineEdit(new QLineEdit)
{
    // The layout is built before the signals are connected, because the base constructor does not
    // call connectSignals itself.
    initializeLayout();
    connectSignals();
    connect(m_replacePushButton, &QPushButton::clicked, this, &ReplaceDialog::replace);
    connect(m_replaceAllPushButton, &QPushButton::clicked, this, &ReplaceDialog::replaceAll);
}

void ReplaceDialog::initializeLayout()
{
    setWindowTitle(tr("ReplaceDialogWindowTitle"));
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/find_replace.png")));
    setMinimumWidth(MinimumDialogWidth);

    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* frameLayout = new QVBoxLayout(frame);
    // The frame holds the find row, a separator line, then the replace row; the direction, case
    // and word options plus Close go below the frame.
    addFindRow(frameLayout);
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    frameLayout->addWidget(line);

    auto* replaceRow = new QHBoxLayout;
    auto* fieldColumn = new QHBoxLayout;
    fieldColumn->addWidget(m_replaceWithLabel);
    fieldColumn->addWidget(m_replaceWithLineEdit);
    fieldColumn->addStretch();
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(m_replacePushButton);
    buttonColumn->addWidget(m_replaceAllPushButton);
    replaceRow->addLayout(fieldColumn);
    replaceRow->addLayout(buttonColumn);
    frameLayout->addLayout(replaceRow);

    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(frame);
    addOptionRows(dialogLayout);
}

// Example: in "abcabc" with find text "abc", the selection [3,6) gives a match at [3,6), so it
// matches. The selection [2,5) finds [3,6) instead, so it does not.
bool ReplaceDialog::selectionMatches(const QTextCursor& selection) const
{
    const QString text = m_findWhatLineEdit->text();
    // The selection matches when a forward search from its start finds exactly the selected range.
    QTextCursor start(selection);
    // setPosition without KeepAnchor drops the selection, so the search starts at the selection's
    // start rather than after its end.
    start.setPosition(selection.selectionStart());
    // Forward flags are used even when Backward is checked, because the check concerns the
    // selected range itself, not the search direction.
    const QTextCursor match = m_editor.document()->find(text, start, getForwardFindFlags());
    return !match.isNull() && match.selectionStart() == selection.selectionStart()
        && match.selectionEnd() == selection.selectionEnd();
}

void ReplaceDialog::replace()
{
    if (m_findWhatLineEdit->text().isEmpty()) {
        return;
    }
    QTextCursor cursor = m_editor.textCursor();
    // Only a selection that is a match is replaced (a selection the user made elsewhere is left alone); then
    // the search goes on to the next match, as a user stepping through the matches expects.
    if (!cursor.isNull() && cursor.hasSelection() && selectionMatches(cursor)) {
        // After insertText the cursor has no selection and sits just after the inserted text.
        // Storing it as m_searchCursor makes find resume from there.
        cursor.insertText(m_replaceWithLineEdit->text());
        m_editor.setTextCursor(cursor);
        m_searchCursor = cursor;
    }
    find();
}

void ReplaceDialog::replaceAll()
{
    const QString text = m_findWhatLineEdit->text();
    if (text.isEmpty()) {
        return;
    }
    // replaceAll always goes forward from the start, whatever the direction option says. With no
    // match, the caret is simply left at the start.
    m_editor.moveCursor(QTextCursor::Start, QTextCursor::MoveAnchor);
    QTextCursor walk = m_editor.textCursor();
    const QString replacement = m_replaceWithLineEdit->text();
    const QTextDocument::FindFlags flags = getForwardFindFlags();
    for (QTextCursor match = m_editor.document()->find(text, walk, flags); !match.isNull();
         match = m_editor.document()->find(text, walk, flags)) {
        walk = match;
        m_editor.setTextCursor(walk);
        m_editor.ensureCursorVisible();
        // The walk cursor ends after the replacement, so the next search begins past it. For
        // example, replacing "a" with "aa" in "aba" gives "aaba" then "aabaa", and then stops.
        walk.insertText(replacement);
    }
}
