/*
 * Implements the rich-text editor's slots on top of the reader. Formatting slots build a
 * QTextCharFormat, QTextBlockFormat or QTextListFormat and apply it through a copy of the current
 * text cursor, and table slots act on the cell under that cursor. When a view is set, its Copy and
 * Paste actions gate the text that crosses the editor's edge: the menu cut, the Cut and Paste keys
 * and every mime-data insertion go through cutToClipboard and insertFromMimeData. Those two
 * methods emit their counts, in UTF-16 code units, only after the edit is done. The constructor
 * relays QTextEdit's cursor signal with the cursor attached.
 */
#include "library/gui/abstracttexteditor.h"

#include "library/gui/abstracttexteditorview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>

namespace {

// Font weights on Qt's scale, where 400 is normal and 700 bold; formatBold writes one or the other
// and never an in-between weight.
const int BoldWeight = 700;
const int NormalWeight = 400;

// The plain text that a paste or drop brings in: what the user sees arrive, counted in UTF-16 code units.
QString IncomingText(const QMimeData* source)
{
    // Plain text wins when the source offers both, so an HTML clipboard that also carries text is
    // counted by its text form; HTML alone is first reduced to plain text, so "<b>hi</b>" counts
    // 2.
    if (source->hasText()) {
        return source->text();
    }
    if (source->hasHtml()) {
        return QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    }
    // Neither text nor HTML gives an empty string, which insertFromMimeData treats as nothing to
    // insert.
    return QString();
}

} // namespace

AbstractTextEditor::AbstractTextEditor(AbstractTextEditorView* view)
    : AbstractTextReader(view)
    , m_view(view)
{
    // qOverload<> picks QTextEdit's argument-free signal, because this class declares its own
    // cursorPositionChanged that carries the cursor; handleCursorPositionChanged re-emits it in
    // that form.
    connect(
        this, qOverload<>(&QTextEdit::cursorPositionChanged), this, &AbstractTextEditor::handleCursorPositionChanged);
}

bool AbstractTextEditor::isCopyAllowed() const
{
    // With no view there is no Copy action to consult, so copying is allowed; with a view, the
    // action's enabled state decides.
    return m_view == nullptr || m_view->copyAction()->isEnabled();
}

bool AbstractTextEditor::isPasteAllowed() const
{
    // A read-only editor never takes text in, whatever the Paste action says.
    return !isReadOnly() && (m_view == nullptr || m_view->pasteAction()->isEnabled());
}

void AbstractTextEditor::cutToClipboard()
{
    // Nothing happens, and no signal is sent, unless getCopyAvailable holds, copying is allowed
    // and the editor is writable.
    if (!getCopyAvailable() || !isCopyAllowed() || isReadOnly()) {
        return;
    }
    // The selection is read before the cut because the cut removes it; its length is the count
    // emitted afterwards, so cutting "abc" emits 3.
    const QString selected = textCursor().selectedText();
    QTextEdit::cut();
    emit cutBytesToClipboard(static_cast<uint>(selected.size()));
}

void AbstractTextEditor::pasteFromClipboard()
{
    // The count is raised where the text comes in, in insertFromMimeData, once for every way of pasting.
    if (QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty()) {
        return;
    }
    // QTextEdit::paste hands the clipboard's mime data to the overridden insertFromMimeData, so
    // the Paste gate is applied there as well.
    QTextEdit::paste();
}

bool AbstractTextEditor::canInsertFromMimeData(const QMimeData* source) const
{
    // The editor's own dragged text may always be dropped back, even with Paste disabled, so
    // moving text inside the editor keeps working; only the base class's format check applies.
    if (isDraggingOwnText(source)) {
        return QTextEdit::canInsertFromMimeData(source);
    }
    return isPasteAllowed() && QTextEdit::canInsertFromMimeData(source);
}

void AbstractTextEditor::insertFromMimeData(const QMimeData* source)
{
    // A null source inserts nothing and emits nothing.
    if (source == nullptr) {
        return;
    }
    if (isDraggingOwnText(source)) {
        // A move inside the editor: no text left it and none came in.
        markDroppedOnSelf();
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // Outside text is dropped silently when pasting is not allowed, whichever path brought it
    // here.
    if (!isPasteAllowed()) {
        return;
    }
    const QString text = IncomingText(source);
    // Text is all the editor takes in; a picture alone on the clipboard inserts nothing.
    if (text.isEmpty()) {
        return;
    }
    // The base class inserts the full mime data, rich text included, while the count emitted
    // afterwards is the plain-text length worked out above.
    QTextEdit::insertFromMimeData(source);
    emit pasteBytesFromClipboard(static_cast<uint>(text.size()));
}

void AbstractTextEditor::keyPressEvent(QKeyEvent* event)
{
    // Cut and paste keys go through the counted, gated operations, like the menu's Cut and Paste.
    if (event == QKeySequence::Cut) {
        // The key is consumed even when cutToClipboard declines, so the reader's own key handling
        // never sees a Cut key.
        cutToClipboard();
        event->accept();
        return;
    }
    if (event == QKeySequence::Paste) {
        // When Paste is not allowed, the key still counts as handled and nothing is inserted.
        if (isPasteAllowed()) {
            pasteFromClipboard();
        }
        event->accept();
        return;
    }
    // Every other key, Copy among them, goes to the reader's own handling.
    AbstractTextReader::keyPressEvent(event);
}

void AbstractTextEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // With no view there are no shared actions, so no menu is shown at all, not even the default
    // one.
    if (m_view == nullptr) {
        return;
    }
    // The menu reuses the view's own actions, so their enabled states and connections are the
    // window's; exec blocks until the menu closes, and the menu is destroyed on return.
    QMenu menu(this);
    menu.addAction(m_view->undoAction());
    menu.addAction(m_view->redoAction());
    menu.addSeparator();
    menu.addAction(m_view->cutAction());
    menu.addAction(m_view->copyAction());
    menu.addAction(m_view->pasteAction());
    menu.exec(event->globalPos());
}

void AbstractTextEditor::handleCursorPositionChanged()
{
    // The cursor is passed along so that listeners can read its formats without asking the editor.
    emit cursorPositionChanged(textCursor());
}

void AbstractTextEditor::mergeFormatOnWordOrSelection(const QTextCharFormat& format)
{
    // Only a copy of the cursor changes, so the visible selection stays as it was even when a word
    // is selected here.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        cursor.select(QTextCursor::WordUnderCursor);
    }
    cursor.mergeCharFormat(format);
    // This also sets the format for the text typed next, so a toggle with no word under the cursor
    // still takes effect on what follows.
    mergeCurrentCharFormat(format);
}

void AbstractTextEditor::formatBold(bool isChecked)
{
    QTextCharFormat format;
    format.setFontWeight(isChecked ? BoldWeight : NormalWeight);
    mergeFormatOnWordOrSelection(format);
}

void AbstractTextEditor::formatItalic(bool isChecked)
{
    QTextCharFormat format;
    format.setFontItalic(isChecked);
    mergeFormatOnWordOrSelection(format);
}

void AbstractTextEditor::formatUnderline(bool isChecked)
{
    QTextCharFormat format;
    format.setUnderlineStyle(isChecked ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeFormatOnWordOrSelection(format);
}

void AbstractTextEditor::formatFont(const QString& qstring)
{
    QTextCharFormat format;
    format.setFontFamilies({ qstring });
    mergeFormatOnWordOrSelection(format);
}

void AbstractTextEditor::formatFontSize(const QString& qstring)
{
    // A text that is no size (the empty text of a size combo without a current item) must not make the text
    // vanish at a size of 0: it is ignored.
    const float size = qstring.toFloat();
    // toFloat gives 0 for text that does not parse, so "12" applies 12 points while "big" is
    // ignored; the negated test also turns away NaN, which fails every comparison.
    if (!(size > 0)) {
        return;
    }
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeFormatOnWordOrSelection(format);
}

void AbstractTextEditor::formatFontColor(const QString& qstring)
{
    QTextCharFormat format;
    // The name is parsed with QColor::fromString, the same call the view uses to paint its color
    // swatches.
    format.setForeground(QBrush(QColor::fromString(qstring), Qt::SolidPattern));
    mergeFormatOnWordOrSelection(format);
}

void AbstractTextEditor::insertTextListDisc()
{
    insertTextList(QTextListFormat::ListDisc);
}

void AbstractTextEditor::insertTextListCircle()
{
    insertTextList(QTextListFormat::ListCircle);
}

void AbstractTextEditor::insertTextListSquare()
{
    insertTextList(QTextListFormat::ListSquare);
}

void AbstractTextEditor::insertTextListDecimal()
{
    insertTextList(QTextListFormat::ListDecimal);
}

void AbstractTextEditor::insertTextListLowerAlpha()
{
    insertTextList(QTextListFormat::ListLowerAlpha);
}

void AbstractTextEditor::insertTextListUpperAlpha()
{
    insertTextList(QTextListFormat::ListUpperAlpha);
}

void AbstractTextEditor::insertTextListLowerRoman()
{
    insertTextList(QTextListFormat::ListLowerRoman);
}

void AbstractTextEditor::insertTextListUpperRoman()
{
    insertTextList(QTextListFormat::ListUpperRoman);
}

void AbstractTextEditor::insertTextList(QTextListFormat::Style style)
{
    QTextCursor cursor = textCursor();
    QTextListFormat listFormat;
    listFormat.setStyle(style);
    // The list sits one indent deeper than the block it starts in: a block at indent 0 gives a
    // list at indent 1.
    listFormat.setIndent(cursor.blockFormat().indent() + 1);
    // The edit block makes the insertion a single undo step.
    cursor.beginEditBlock();
    cursor.insertList(listFormat);
    cursor.endEditBlock();
}

void AbstractTextEditor::formatTextListDisc(bool isChecked)
{
    // A call with false does nothing, so only switching a style on changes the list; the seven
    // slots below follow the same rule.
    if (isChecked) {
        formatTextList(QTextListFormat::ListDisc);
    }
}

void AbstractTextEditor::formatTextListCircle(bool isChecked)
{
    if (isChecked) {
        formatTextList(QTextListFormat::ListCircle);
    }
}

void AbstractTextEditor::formatTextListSquare(bool isChecked)
{
    if (isChecked) {
        formatTextList(QTextListFormat::ListSquare);
    }
}

void AbstractTextEditor::formatTextListDecimal(bool isChecked)
{
    if (isChecked) {
        formatTextList(QTextListFormat::ListDecimal);
    }
}

void AbstractTextEditor::formatTextListLowerAlpha(bool isChecked)
{
    if (isChecked) {
        formatTextList(QTextListFormat::ListLowerAlpha);
    }
}

void AbstractTextEditor::formatTextListUpperAlpha(bool isChecked)
{
    if (isChecked) {
        formatTextList(QTextListFormat::ListUpperAlpha);
    }
}

void AbstractTextEditor::formatTextListLowerRoman(bool isChecked)
{
    if (isChecked) {
        formatTextList(QTextListFormat::ListLowerRoman);
    }
}

void AbstractTextEditor::formatTextListUpperRoman(bool isChecked)
{
    if (isChecked) {
        formatTextList(QTextListFormat::ListUpperRoman);
    }
}

void AbstractTextEditor::formatTextList(QTextListFormat::Style style)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    QTextListFormat listFormat;
    // Inside a list, that list's format is reused, so its indent stays and only the style changes;
    // outside one, the new list takes the block's indent plus one, as insertList does.
    if (const QTextList* list = cursor.currentList()) {
        listFormat = list->format();
    } else {
        listFormat.setIndent(cursor.blockFormat().indent() + 1);
        cursor.setBlockFormat(cursor.blockFormat());
    }
    listFormat.setStyle(style);
    cursor.createList(listFormat);
    // Everything since beginEditBlock undoes as one step.
    cursor.endEditBlock();
}

void AbstractTextEditor::unformatTextList()
{
    QTextCursor cursor = textCursor();
    QTextList* list = cursor.currentList();
    // A block outside any list is left untouched.
    if (list == nullptr) {
        return;
    }
    // Only the cursor's block leaves the list, and its indent is reset to 0 so it returns to the
    // left margin.
    list->remove(cursor.block());
    QTextBlockFormat blockFormat = cursor.blockFormat();
    blockFormat.setIndent(0);
    cursor.setBlockFormat(blockFormat);
}

void AbstractTextEditor::formatIncreaseIndent()
{
    QTextCursor cursor = textCursor();
    QTextBlockFormat format;
    // Merging touches only the indent, so alignment and other block properties stay; indent 2
    // becomes 3.
    format.setIndent(cursor.blockFormat().indent() + 1);
    cursor.beginEditBlock();
    cursor.mergeBlockFormat(format);
    cursor.endEditBlock();
}

void AbstractTextEditor::formatDecreaseIndent()
{
    QTextCursor cursor = textCursor();
    const int indent = cursor.blockFormat().indent();
    // The indent never goes below 0: at 0 nothing changes, and at 2 it becomes 1.
    if (indent <= 0) {
        return;
    }
    QTextBlockFormat format;
    format.setIndent(indent - 1);
    cursor.beginEditBlock();
    cursor.mergeBlockFormat(format);
    cursor.endEditBlock();
}

void AbstractTextEditor::insertRows()
{
    const QTextCursor cursor = textCursor();
    if (QTextTable* table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        if (cell.isValid()) {
            // The new row goes below the cursor's cell, so a cursor in row 1 inserts at row 2.
            table->insertRows(cell.row() + 1, 1);
        }
    }
}

void AbstractTextEditor::insertColumns()
{
    const QTextCursor cursor = textCursor();
    if (QTextTable* table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        if (cell.isValid()) {
            // The new column goes to the right of the cursor's cell, so a cursor in column 0
            // inserts at column 1.
            table->insertColumns(cell.column() + 1, 1);
        }
    }
}

void AbstractTextEditor::deleteRows()
{
    const QTextCursor cursor = textCursor();
    if (QTextTable* table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        // The first row is never removed, so a table always keeps one.
        if (cell.isValid() && table->rows() > 1 && cell.row() > 0) {
            // With three rows and the cursor in row 2, row 2 is removed and rows 0 and 1 remain;
            // with the cursor in row 0, nothing happens.
            table->removeRows(cell.row(), 1);
        }
    }
}

void AbstractTextEditor::deleteColumns()
{
    const QTextCursor cursor = textCursor();
    if (QTextTable* table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        // The same rule as for rows applies: there must be more than one column and the first is
        // never removed, so a cursor in column 0 removes nothing.
        if (cell.isValid() && table->columns() > 1 && cell.column() > 0) {
            table->removeColumns(cell.column(), 1);
        }
    }
}

void AbstractTextEditor::insertHorizontalRuler()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    // The rule and the line break after it go in as one undo step.
    cursor.insertHtml(QStringLiteral("<hr><br>"));
    cursor.endEditBlock();
}

void AbstractTextEditor::insertIcon(const QString& qstring)
{
    // The path is quoted and escaped, so that no text given as a path can add markup of its own; the stored body
    // is the document's HTML, which quotes every attribute anyway.
    textCursor().insertHtml(QStringLiteral("<img src=\"%1\">").arg(qstring.toHtmlEscaped()));
}
