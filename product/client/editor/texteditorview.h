/*
 * Connects one editor to a view's actions for the lifetime of the window. Every connection is made
 * once, in the constructor, and targets m_editor, so the editor is already wired when a concrete
 * window's constructor runs. Slots are named through Editor's member pointers, which bind at
 * compile time: a concrete Editor must provide each of them, or the window does not compile. The
 * view's own setAlignment and insertIcon signals are forwarded to the editor, and the editor's
 * cursorPositionChanged is passed back to the view, the only connection running from editor to
 * view.
 */
#pragma once

#include "library/gui/abstracttexteditorview.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QToolButton>

// The editor window template: creates the window's editor (a DocumentEditor or a MessageEditor, owned by the
// window) and connects the editing actions and the format combos to it. Save, Cut, Copy, Paste, the exports and
// the print actions stay unconnected: the concrete window applies the rights and reports the audit counts.
template <typename Editor> class TextEditorView : public AbstractTextEditorView
{
public:
    explicit TextEditorView(QWidget* parent)
        : AbstractTextEditorView(parent)
        , m_editor(new Editor(this))
    {
        connect(this, &AbstractTextEditorView::setAlignment, m_editor, &QTextEdit::setAlignment);
        connect(this, &AbstractTextEditorView::insertIcon, m_editor, &Editor::insertIcon);
        // Undo, redo and select all use QTextEdit's built-in slots directly.
        connect(m_undoAction, &QAction::triggered, m_editor, &QTextEdit::undo);
        connect(m_redoAction, &QAction::triggered, m_editor, &QTextEdit::redo);
        connect(m_selectAllAction, &QAction::triggered, m_editor, &QTextEdit::selectAll);
        connect(m_findAction, &QAction::triggered, m_editor, &Editor::findText);
        // Through a member pointer to a virtual slot, a concrete editor's override of replaceText
        // is the one called.
        connect(m_replaceAction, &QAction::triggered, m_editor, &Editor::replaceText);
        connect(m_insertHorizontalRulerAction, &QAction::triggered, m_editor, &Editor::insertHorizontalRuler);
        connect(m_insertPictureAction, &QAction::triggered, m_editor, &Editor::insertPicture);
        connect(m_insertTableAction, &QAction::triggered, m_editor, &Editor::insertTable);
        connect(m_insertTextListCircleAction, &QAction::triggered, m_editor, &Editor::insertTextListCircle);
        connect(m_insertTextListDiscAction, &QAction::triggered, m_editor, &Editor::insertTextListDisc);
        connect(m_insertTextListSquareAction, &QAction::triggered, m_editor, &Editor::insertTextListSquare);
        connect(m_insertTextListDecimalAction, &QAction::triggered, m_editor, &Editor::insertTextListDecimal);
        connect(m_insertTextListUpperAlphaAction, &QAction::triggered, m_editor, &Editor::insertTextListUpperAlpha);
        connect(m_insertTextListLowerAlphaAction, &QAction::triggered, m_editor, &Editor::insertTextListLowerAlpha);
        connect(m_insertTextListUpperRomanAction, &QAction::triggered, m_editor, &Editor::insertTextListUpperRoman);
        connect(m_insertTextListLowerRomanAction, &QAction::triggered, m_editor, &Editor::insertTextListLowerRoman);
        connect(m_boldAction, &QAction::triggered, m_editor, &Editor::formatBold);
        connect(m_italicAction, &QAction::triggered, m_editor, &Editor::formatItalic);
        connect(m_underlineAction, &QAction::triggered, m_editor, &Editor::formatUnderline);
        // Only a user's choice in a combo applies a format; the window's own updates of the combos do not.
        connect(m_fontNameComboBox, &QComboBox::textActivated, m_editor, &Editor::formatFont);
        connect(m_fontSizeComboBox, &QComboBox::textActivated, m_editor, &Editor::formatFontSize);
        connect(m_fontColorComboBox, &QComboBox::textActivated, m_editor, &Editor::formatFontColor);
        connect(m_increaseIndentAction, &QAction::triggered, m_editor, &Editor::formatIncreaseIndent);
        connect(m_decreaseIndentAction, &QAction::triggered, m_editor, &Editor::formatDecreaseIndent);
        connect(m_noTextListAction, &QAction::triggered, m_editor, &Editor::unformatTextList);
        connect(m_textListCircleAction, &QAction::triggered, m_editor, &Editor::formatTextListCircle);
        connect(m_textListDiscAction, &QAction::triggered, m_editor, &Editor::formatTextListDisc);
        connect(m_textListSquareAction, &QAction::triggered, m_editor, &Editor::formatTextListSquare);
        connect(m_textListDecimalAction, &QAction::triggered, m_editor, &Editor::formatTextListDecimal);
        connect(m_textListUpperAlphaAction, &QAction::triggered, m_editor, &Editor::formatTextListUpperAlpha);
        connect(m_textListLowerAlphaAction, &QAction::triggered, m_editor, &Editor::formatTextListLowerAlpha);
        connect(m_textListUpperRomanAction, &QAction::triggered, m_editor, &Editor::formatTextListUpperRoman);
        connect(m_textListLowerRomanAction, &QAction::triggered, m_editor, &Editor::formatTextListLowerRoman);
        connect(m_insertRowsAction, &QAction::triggered, m_editor, &Editor::insertRows);
        connect(m_insertColumnsAction, &QAction::triggered, m_editor, &Editor::insertColumns);
        connect(m_deleteRowsAction, &QAction::triggered, m_editor, &Editor::deleteRows);
        connect(m_deleteColumnsAction, &QAction::triggered, m_editor, &Editor::deleteColumns);
        // Opens the column width input for the cell under the cursor; outside a table it does
        // nothing.
        connect(m_setColumnWidthAction, &QAction::triggered, m_editor, &Editor::setColumnWidth);
        // The opposite direction: the editor reports its cursor moves to the view.
        connect(
            m_editor, &AbstractTextEditor::cursorPositionChanged, this, &AbstractTextEditorView::cursorPositionChanged);
        // TextEditor restores the user's cursor after the spell check dialog closes.
        connect(m_checkSpellingAction, &QAction::triggered, m_editor, &Editor::checkSpelling);
    }

protected:
    // Owned through Qt parenting by the view; this class never deletes it.
    Editor* m_editor;
};
