#pragma once

#include "library/gui/abstracttextreader.h"

#include <QTextListFormat>

class AbstractTextEditorView;
class QContextMenuEvent;
class QTextCharFormat;

// The rich-text editor under the document and message editor windows: character formats, lists, indents, table
// rows and columns, a horizontal rule, inline icons, and cut and paste that report how much text left or came in.
//
// The window's Copy action gates every way text leaves the editor and its Paste action every way text comes in
// (the slots, the keyboard, a drag, a drop, the X11 selection). Each explicit copy, cut, paste or drag raises one
// count; a drag of the editor's own text dropped back into it is a move and raises none.
class AbstractTextEditor : public AbstractTextReader
{
    Q_OBJECT

public:
    explicit AbstractTextEditor(AbstractTextEditorView* view);

public slots:
    virtual void cutToClipboard();
    virtual void pasteFromClipboard();

    void handleCursorPositionChanged();
    void insertHorizontalRuler();
    void insertTextListDisc();
    void insertTextListCircle();
    void insertTextListSquare();
    void insertTextListDecimal();
    void insertTextListLowerAlpha();
    void insertTextListUpperAlpha();
    void insertTextListLowerRoman();
    void insertTextListUpperRoman();
    void insertTextList(QTextListFormat::Style style);
    void formatBold(bool isChecked);
    void formatItalic(bool isChecked);
    void formatUnderline(bool isChecked);
    void formatFont(const QString& qstring);
    void formatFontSize(const QString& qstring);
    void formatFontColor(const QString& qstring);
    void formatIncreaseIndent();
    void formatDecreaseIndent();
    void formatTextListDisc(bool isChecked);
    void formatTextListCircle(bool isChecked);
    void formatTextListSquare(bool isChecked);
    void formatTextListDecimal(bool isChecked);
    void formatTextListLowerAlpha(bool isChecked);
    void formatTextListUpperAlpha(bool isChecked);
    void formatTextListLowerRoman(bool isChecked);
    void formatTextListUpperRoman(bool isChecked);
    void formatTextList(QTextListFormat::Style style);
    void unformatTextList();
    void insertRows();
    void insertColumns();
    void deleteRows();
    void deleteColumns();
    void insertIcon(const QString& qstring);

signals:
    void cursorPositionChanged(const QTextCursor& textCursor);
    void cutBytesToClipboard(uint bytesOut);
    void pasteBytesFromClipboard(uint bytesIn);

protected:
    bool isCopyAllowed() const override;
    virtual bool isPasteAllowed() const;

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

    // Applies the format to the selection, or to the word under the cursor, and to the text typed next.
    void mergeFormatOnWordOrSelection(const QTextCharFormat& format);

    AbstractTextEditorView* m_view;
};
