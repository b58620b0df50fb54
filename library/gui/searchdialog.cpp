/*
 * Implements the find dialog over a QTextEdit. It stores the editor's cursor to restore on
 * destruction, and keeps its own search cursor that moves to each match. find steps one match at a
 * time in the chosen direction, and findAll highlights every match with extra selections. The
 * layout helpers and connectSignals are meant for subclasses, which must build the layout and then
 * connect.
 */
#include "library/gui/searchdialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

const char* const OptionGroupStyleSheet = "QGroupBox { border: 1px solid lightGray; }";

// Looks up the button texts under the fixed "Linguist" translation context instead of this class's
// own context.
QString Shared(const char* key)
{
    return QCoreApplication::translate("Linguist", key);
}

} // namespace

SearchDialog::SearchDialog(QTextEdit& editor, QWidget* parent)
    : QDialog(parent)
    , m_findWhatLabel(new QLabel(tr("FindWhat")))
    , m_editor(editor)
    , m_savedCursor(editor.textCursor())
{
    const QRect rect = editor.cursorRect();
    // cursorRect is in viewport coordinates, as cursorForPosition expects. Taking its centre
    // yields a cursor at the caret without the selection, so the first find starts at the caret.
    m_searchCursor
        = editor.cursorForPosition(QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2));

    m_findWhatLineEdit = new QLineEdit;
    m_searchForwardRadioButton = new QRadioButton(tr("SearchForward"));
    m_searchBackwardRadioButton = new QRadioButton(tr("SearchBackward"));
    m_caseSensitiveRadioButton = new QRadioButton(tr("CaseSensitive"));
    m_caseInsensitiveRadioButton = new QRadioButton(tr("CaseInsensitive"));
    m_wholeWordsCheckBox = new QCheckBox(tr("MatchOnlyCompleteWords"));
    m_findPushButton = new QPushButton(Shared("Find"));
    m_findAllPushButton = new QPushButton(Shared("FindAll"));
    m_closePushButton = new QPushButton(Shared("Close"));

    // Defaults are forward and case-insensitive. Find stays disabled until textChanged sees
    // non-empty text.
    m_searchForwardRadioButton->setChecked(true);
    m_caseInsensitiveRadioButton->setChecked(true);
    m_findPushButton->setEnabled(false);
}

SearchDialog::~SearchDialog()
{
    // Removes findAll's highlights and returns the editor's cursor to where it was when the dialog
    // opened, discarding the last match's selection.
    m_editor.setExtraSelections({});
    m_editor.setTextCursor(m_savedCursor);
}

QTextDocument::FindFlags SearchDialog::getFindFlags() const
{
    // The forward flags plus FindBackward; only find uses the direction.
    QTextDocument::FindFlags flags = getForwardFindFlags();
    if (m_searchBackwardRadioButton->isChecked()) {
        flags |= QTextDocument::FindBackward;
    }
    return flags;
}

QTextDocument::FindFlags SearchDialog::getForwardFindFlags() const
{
    // For example, case-sensitive with whole words checked gives FindCaseSensitively |
    // FindWholeWords; the defaults give no flags.
    QTextDocument::FindFlags flags;
    if (m_caseSensitiveRadioButton->isChecked()) {
        flags |= QTextDocument::FindCaseSensitively;
    }
    if (m_wholeWordsCheckBox->isChecked()) {
        flags |= QTextDocument::FindWholeWords;
    }
    return flags;
}

void SearchDialog::connectSignals()
{
    // The widgets must exist before this runs; each connection targets a member created in the
    // constructor.
    connect(m_findWhatLineEdit, &QLineEdit::textChanged, this, &SearchDialog::textChanged);
    connect(m_findPushButton, &QPushButton::clicked, this, &SearchDialog::find);
    connect(m_findAllPushButton, &QPushButton::clicked, this, &SearchDialog::findAll);
    connect(m_closePushButton, &QPushButton::clicked, this, &QDialog::close);
}

void SearchDialog::textChanged(const QString& /*text*/)
{
    // Find All is not disabled here; findAll returns early on empty text instead.
    const bool searchable = !m_findWhatLineEdit->text().isEmpty();
    m_searchForwardRadioButton->setEnabled(searchable);
    m_searchBackwardRadioButton->setEnabled(searchable);
    m_findPushButton->setEnabled(searchable);
}

void SearchDialog::find()
{
    const QString text = m_findWhatLineEdit->text();
    if (text.isEmpty()) {
        return;
    }
    // Qt's find starts after the cursor's selection going forward, or before it going backward, so
    // each call moves on to the next match. A null cursor starts at the document start.
    const QTextCursor match = m_editor.document()->find(text, m_searchCursor, getFindFlags());
    // There is no wrap-around. At the last match nothing changes, and that match stays selected.
    if (match.isNull()) {
        return;
    }
    m_searchCursor = match;
    m_editor.setTextCursor(match);
    m_editor.ensureCursorVisible();
}

void SearchDialog::findAll()
{
    const QString text = m_findWhatLineEdit->text();
    if (text.isEmpty()) {
        return;
    }
    // Like replaceAll, this always searches forward from the start. It leaves the editor selecting
    // the last match, or at the start if there is none.
    m_editor.moveCursor(QTextCursor::Start, QTextCursor::MoveAnchor);
    QTextCursor walk = m_editor.textCursor();
    QList<QTextEdit::ExtraSelection> selections;
    QTextCharFormat highlight;
    highlight.setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
    const QTextDocument::FindFlags flags = getForwardFindFlags();
    for (QTextCursor match = m_editor.document()->find(text, walk, flags); !match.isNull();
         match = m_editor.document()->find(text, walk, flags)) {
        walk = match;
        m_editor.setTextCursor(walk);
        m_editor.ensureCursorVisible();
        // Each match's cursor is copied into the list, so the highlights stay fixed while walk
        // moves on.
        selections.append({ walk, highlight });
    }
    // Replaces any earlier highlights as a whole; no match gives an empty list and clears them.
    m_editor.setExtraSelections(selections);
}

void SearchDialog::addFindRow(QBoxLayout* frameLayout)
{
    // The label and field sit on the left with a stretch, and Find and Find All are stacked on the
    // right.
    auto* row = new QHBoxLayout;
    auto* fieldColumn = new QHBoxLayout;
    fieldColumn->addWidget(m_findWhatLabel);
    fieldColumn->addWidget(m_findWhatLineEdit);
    fieldColumn->addStretch();
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(m_findPushButton);
    buttonColumn->addWidget(m_findAllPushButton);
    row->addLayout(fieldColumn);
    row->addLayout(buttonColumn);
    frameLayout->addLayout(row);
}

void SearchDialog::addOptionRows(QBoxLayout* dialogLayout)
{
    // Each pair of radio buttons gets its own group box. Auto-exclusive radio buttons that share a
    // parent would otherwise form one group, so that checking Case Sensitive would uncheck Search
    // Forward.
    auto* directionBox = new QGroupBox;
    directionBox->setStyleSheet(QString::fromLatin1(OptionGroupStyleSheet));
    auto* directionLayout = new QHBoxLayout(directionBox);
    directionLayout->addWidget(m_searchForwardRadioButton);
    directionLayout->addWidget(m_searchBackwardRadioButton);

    auto* caseBox = new QGroupBox;
    caseBox->setStyleSheet(QString::fromLatin1(OptionGroupStyleSheet));
    auto* caseLayout = new QHBoxLayout(caseBox);
    caseLayout->addWidget(m_caseInsensitiveRadioButton);
    caseLayout->addWidget(m_caseSensitiveRadioButton);

    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    // The stretches on both sides centre the Close button.
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_closePushButton);
    closeRow->addStretch();

    dialogLayout->addWidget(directionBox);
    dialogLayout->addWidget(caseBox);
    dialogLayout->addWidget(m_wholeWordsCheckBox);
    dialogLayout->addWidget(line);
    dialogLayout->addLayout(closeRow);
}
