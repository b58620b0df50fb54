/*
 * Adds the editing commands of the document and message editors to AbstractTextEditor. Replace,
 * spell check, table insertion and column width each run a modal dialog from their slot and write
 * the result into the editor's document. Pictures are inserted by reference as "pictures:<name>",
 * which only resolves through the "pictures" search path that insertPictureFile extends for each
 * newly seen directory. The directory of the last inserted picture is kept for the whole process,
 * so the next file dialog in any editor opens there.
 */
#include "product/client/editor/texteditor.h"

#include "library/core/lib/settings.h"
#include "library/gui/replacedialog.h"
#include "product/client/dialog/inserttabledialog.h"
#include "product/client/editor/spellcheckerdialog.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QListWidget>
#include <QPalette>
#include <QSpinBox>
#include <QTextTable>

namespace {

// The search-path prefix under which inserted pictures are named.
const char* const PicturesPrefix = "pictures";

// The picture directories of the process: the last one a picture came from, the user's home picture directory
// (read once) and the working directory as the last resort. Shared by all editors.
QString& DefaultPictureDirectory()
{
    // Empty until a picture has been inserted; insertPicture clears it when that directory is
    // gone.
    static QString Directory;
    return Directory;
}

const QString& HomePictureDirectory()
{
    // Read from the settings on first use only, so later changes to that setting are not seen in
    // this process.
    static const QString Directory = Settings().getHomePictureDirectory();
    return Directory;
}

const QString CurrentDirectory = QStringLiteral(".");

const double CellBorderWidth = 1.0;

} // namespace

TextEditor::TextEditor(AbstractTextEditorView* view)
    : AbstractTextEditor(view)
{
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colors = palette();
    // The same colors are set in every color group, so a selection looks the same whether or not
    // the editor has focus.
    colors.setBrush(QPalette::All, QPalette::Highlight, QBrush(Qt::lightGray, Qt::SolidPattern));
    colors.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(Qt::black, Qt::SolidPattern));
    setPalette(colors);
}

void TextEditor::hidePane()
{
    hide();
}

void TextEditor::showPane()
{
    // Moves the cursor to the start first, so a freshly shown pane begins at its top.
    moveCursor(QTextCursor::Start, QTextCursor::MoveAnchor);
    ensureCursorVisible();
    show();
}

void TextEditor::resetPane()
{
    document()->clear();
}

void TextEditor::replaceText()
{
    ReplaceDialog dialog(*this, this);
    dialog.exec();
}

void TextEditor::checkSpelling()
{
    // The spell check moves the editor's cursor to each word it stops at, so the user's cursor is
    // saved here and restored afterwards.
    const QTextCursor kept = textCursor();
    {
        // The dialog is destroyed when this block ends, so its Ignore All words reach the spell
        // checker before the cursor is restored.
        SpellCheckerDialog dialog(*this, this);
        dialog.exec();
    }
    setTextCursor(kept);
    ensureCursorVisible();
}

void TextEditor::insertPicture()
{
    QString& defaultDirectory = DefaultPictureDirectory();
    QString start;
    // Falls back when the remembered directory is no longer a directory; clearing it keeps the
    // stale path from being tried again.
    if (!defaultDirectory.isEmpty() && QFileInfo(defaultDirectory).isDir()) {
        start = defaultDirectory;
    } else {
        defaultDirectory.clear();
        // Without a home picture directory in the settings, the working directory is used.
        start = !HomePictureDirectory().isEmpty() ? HomePictureDirectory() : CurrentDirectory;
    }
    const QString fileName = QFileDialog::getOpenFileName(this, tr("SelectPicture"), start, tr("PictureFiles"));
    // Cancel gives an empty name; anything that is not a regular file is ignored too.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) {
        return;
    }
    // The result is dropped: a file that does not decode inserts nothing and leaves the remembered
    // directory unchanged.
    insertPictureFile(fileName);
}

bool TextEditor::insertPictureFile(const QString& fileName)
{
    QImageReader reader(fileName);
    // Decoding the whole image both checks that the file is a picture and gives the size it is
    // shown at.
    const QImage image = reader.read();
    if (image.isNull()) {
        return false;
    }
    const QFileInfo file(fileName);
    QTextImageFormat format;
    format.setWidth(image.width());
    format.setHeight(image.height());
    // Only the file name is stored, not its directory; the directory is found through the search
    // path.
    format.setName(QString::fromLatin1(PicturesPrefix) + QLatin1Char(':') + file.fileName());
    textCursor().insertImage(format);

    // The canonical path resolves symbolic links and "..", so one directory is not registered
    // under two spellings.
    const QString directory = QFileInfo(file.absolutePath()).canonicalFilePath();
    Settings settings;
    // A directory already listed in the settings is not added to the search path here.
    if (!settings.getPictureDirectories().contains(directory, Qt::CaseSensitive)) {
        settings.addPictureDirectory(directory);
        QDir::addSearchPath(QString::fromLatin1(PicturesPrefix), directory);
    }
    DefaultPictureDirectory() = directory;
    return true;
}

void TextEditor::insertTable()
{
    QTextCursor cursor = textCursor();
    InsertTableDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QTextTableFormat tableFormat;
    QList<QTextLength> widths;
    const QListWidget* list = dialog.getColumnsListWidget();
    for (int i = 0; i < list->count(); ++i) {
        bool ok = false;
        // An entry that is not a base-10 integer becomes a fixed width of 0.
        const int width = list->item(i)->data(Qt::DisplayRole).toString().toInt(&ok, 10);
        widths.append(QTextLength(QTextLength::FixedLength, ok ? width : 0));
    }
    // The combo's order is left, right, centre, justify; any other index keeps the default
    // alignment and only logs a warning.
    switch (dialog.getAlignmentComboBox()->currentIndex()) {
    case 0:
        tableFormat.setAlignment(Qt::AlignLeft);
        break;
    case 1:
        tableFormat.setAlignment(Qt::AlignRight);
        break;
    case 2:
        tableFormat.setAlignment(Qt::AlignHCenter);
        break;
    case 3:
        tableFormat.setAlignment(Qt::AlignJustify);
        break;
    default:
        qWarning("AbstractTextEditor::insertTable(): currentIndex invalid!");
        break;
    }
    tableFormat.setCellPadding(dialog.getCellPaddingSpinBox()->value());
    tableFormat.setCellSpacing(dialog.getCellSpacingSpinBox()->value());
    tableFormat.setColumnWidthConstraints(widths);
    QTextTable* table
        = cursor.insertTable(dialog.getRowsSpinBox()->value(), dialog.getColumnsSpinBox()->value(), tableFormat);

    QTextTableCellFormat cellFormat;
    cellFormat.setTopBorder(CellBorderWidth);
    cellFormat.setBottomBorder(CellBorderWidth);
    cellFormat.setLeftBorder(CellBorderWidth);
    cellFormat.setRightBorder(CellBorderWidth);
    // Loops over the table's actual rows and columns as reported by the inserted table.
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            table->cellAt(row, column).setFormat(cellFormat);
        }
    }
}

void TextEditor::setColumnWidth()
{
    const QTextCursor cursor = textCursor();
    QTextTable* table = cursor.currentTable();
    // Does nothing unless the cursor is inside a valid table cell.
    if (table == nullptr) {
        return;
    }
    const QTextTableCell cell = table->cellAt(cursor);
    if (!cell.isValid()) {
        return;
    }
    QTextTableFormat tableFormat = table->format().toTableFormat();

    QInputDialog dialog(this);
    dialog.setWindowTitle(AbstractTextEditor::tr("SetColumnWidthDialogTitle"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(MINIMUM_COLUMN_WIDTH, MAXIMUM_COLUMN_WIDTH);
    // The input starts at the minimum, not at the column's current width, and is limited to 20 to
    // 9999.
    dialog.setIntValue(MINIMUM_COLUMN_WIDTH);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // A table that came without widths (pasted or loaded) has no entry for some columns: the missing entries
    // are filled with variable widths, so that only the chosen column gets a fixed one.
    QList<QTextLength> widths = tableFormat.columnWidthConstraints();
    while (widths.size() < table->columns()) {
        widths.append(QTextLength());
    }
    // Example: a pasted table of 3 columns without constraints gets [variable, variable,
    // variable], and choosing 150 for the middle column gives [variable, 150, variable].
    widths[cell.column()] = QTextLength(QTextLength::FixedLength, dialog.intValue());
    tableFormat.setColumnWidthConstraints(widths);
    table->setFormat(tableFormat);
}
