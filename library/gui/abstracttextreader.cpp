#include "library/gui/abstracttextreader.h"

#include "library/gui/finddialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const char* const TextFileFilter = "Text Files (*.txt)";
const char* const PdfFileFilter = "PDF Files (*.pdf)";
// The dots per inch of an exported PDF, those of a high-resolution printer.
constexpr int PDF_RESOLUTION = 1200;

uint CountOf(const QString& text)
{
    return static_cast<uint>(text.size());
}

// Puts the save file in place of the chosen one only when every byte reached it. The file's own commit misses a
// write that fails while it empties its buffer (a full disk), and would then replace the old file with a cut one.
bool CommitWhole(QSaveFile& file)
{
    return file.flush() && file.commit();
}

} // namespace

AbstractTextReader::AbstractTextReader(QWidget* parent)
    : QTextEdit(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QTextEdit::copyAvailable, this, &AbstractTextReader::updateCopyAvailable);
}

QString AbstractTextReader::ProposedFileName(const QString& pathName)
{
    QString name = QFileInfo(pathName).fileName();
    while (name.startsWith(QLatin1Char('.'))) {
        name.remove(0, 1);
    }
    return name;
}

void AbstractTextReader::findText()
{
    FindDialog dialog(*this, this);
    dialog.exec();
}

void AbstractTextReader::exportToTextFile(const QString& pathName)
{
    const QString title = tr("ExportToTextFile");
    const QString fileName
        = QFileDialog::getSaveFileName(this, title, ProposedFileName(pathName), QString::fromLatin1(TextFileFilter));
    if (fileName.isEmpty()) {
        return;
    }
    // The export is the document's plain text in UTF-8, whatever the suffix of the chosen name: a name ending
    // in ".html" or ".odt" must not turn the export into another format.
    const QString text = document()->toPlainText();
    QSaveFile file(fileName);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !CommitWhole(file)) {
        warnOutputFailed(title, fileName);
        return;
    }
    emit exportBytesToTextFile(CountOf(text));
}

void AbstractTextReader::exportToPdfFile(const QString& pathName)
{
    const QString title = tr("ExportToPdfFile");
    const QString fileName
        = QFileDialog::getSaveFileName(this, title, ProposedFileName(pathName), QString::fromLatin1(PdfFileFilter));
    if (fileName.isEmpty()) {
        return;
    }
    // Like the text export, the PDF goes into a temporary file beside the chosen one, which replaces that file only
    // once every byte is written: an export that fails leaves the user's existing file as it was. The PDF writer
    // reports no failure of its own; the file keeps any failed write and is then not committed.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        warnOutputFailed(title, fileName);
        return;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(PDF_RESOLUTION);
        document()->print(&writer);
    }
    if (file.pos() == 0 || !CommitWhole(file)) {
        warnOutputFailed(title, fileName);
        return;
    }
    emit exportBytesToPdfFile(CountOf(document()->toPlainText()));
}

void AbstractTextReader::print(const QString& /*fileName*/)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (textCursor().hasSelection()) {
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    }
    dialog.setWindowTitle(tr("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QTextEdit::print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        warnOutputFailed(tr("PrintDialog"), printer.printerName());
        return;
    }
    emit printBytes(printedCount(printer));
}

void AbstractTextReader::printPreview(const QString& /*fileName*/)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer);
    connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* target) { QTextEdit::print(target); },
        Qt::DirectConnection);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (printer.printerState() == QPrinter::Error) {
        warnOutputFailed(tr("PrintDialog"), printer.printerName());
        return;
    }
    emit printBytes(printedCount(printer));
}

void AbstractTextReader::copyToClipboard()
{
    if (!m_copyAvailable || !isCopyAllowed()) {
        return;
    }
    const QString selected = textCursor().selectedText();
    QTextEdit::copy();
    emit copyBytesToClipboard(CountOf(selected));
}

void AbstractTextReader::updateCopyAvailable(bool yes)
{
    m_copyAvailable = yes;
}

bool AbstractTextReader::isDraggingOwnText(const QMimeData* source) const
{
    return source != nullptr && source == m_dragMimeData;
}

void AbstractTextReader::focusInEvent(QFocusEvent* event)
{
    emit focusIn(event);
    QTextEdit::focusInEvent(event);
}

void AbstractTextReader::keyPressEvent(QKeyEvent* event)
{
    // The copy key goes through the counted copy, so that it is gated and reported like the menu's Copy.
    if (event == QKeySequence::Copy) {
        copyToClipboard();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void AbstractTextReader::mousePressEvent(QMouseEvent* event)
{
    // QTextEdit starts a drag when the press lands inside the selection. While copying is not allowed no drag
    // may start at all (a drag that carries nothing could still move the text away), so such a press first
    // drops the selection and then acts as a plain click.
    if (!isCopyAllowed() && event->button() == Qt::LeftButton && textCursor().hasSelection()) {
        const int position = cursorForPosition(event->position().toPoint()).position();
        QTextCursor cursor = textCursor();
        if (position >= cursor.selectionStart() && position <= cursor.selectionEnd()) {
            cursor.clearSelection();
            setTextCursor(cursor);
        }
    }
    QTextEdit::mousePressEvent(event);
}

void AbstractTextReader::mouseMoveEvent(QMouseEvent* event)
{
    // A drag of the selection starts, and runs to its drop, inside QTextEdit's own mouse-move handling.
    m_inMouseMove = true;
    m_droppedOnSelf = false;
    QTextEdit::mouseMoveEvent(event);
    m_inMouseMove = false;
    const bool dragged = m_dragMimeData != nullptr;
    m_dragMimeData = nullptr;
    if (dragged && !m_droppedOnSelf) {
        emit copyBytesToClipboard(m_dragCount);
    }
    m_droppedOnSelf = false;
}

QMimeData* AbstractTextReader::createMimeDataFromSelection() const
{
    if (!isCopyAllowed()) {
        return new QMimeData;
    }
    QMimeData* data = QTextEdit::createMimeDataFromSelection();
    if (m_inMouseMove) {
        m_dragMimeData = data;
        m_dragCount = CountOf(textCursor().selectedText());
    }
    return data;
}

void AbstractTextReader::warnOutputFailed(const QString& title, const QString& target)
{
    QMessageBox::warning(this, title, tr("OutputFailed").arg(target));
}

uint AbstractTextReader::printedCount(const QPrinter& printer) const
{
    if (printer.printRange() == QPrinter::Selection && textCursor().hasSelection()) {
        return CountOf(textCursor().selectedText());
    }
    return CountOf(document()->toPlainText());
}
