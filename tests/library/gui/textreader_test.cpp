/*
 * Drives a text reader through copying, dragging, exporting and printing, and checks both what the
 * user sees and the count signals the reader raises. Modal dialogs are answered by a
 * ModalDialogDriver: handlers are queued with expect() before the call that opens the dialogs, and
 * done() afterwards confirms that each one was used. GatedReader lets a test switch the copy right
 * between steps. The fixture puts a marker text on the clipboard so a test can tell whether
 * anything reached it. FileSizeLimit simulates a full disk for the export failure test by lowering
 * the process's file size limit.
 */
#include "library/gui/textdocument.h"
#include "library/gui/textreader.h"
#include "tests/support/modaldialogdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace {

// A reader whose copy right the test sets, with the drag and selection hook opened up.
class GatedReader : public TextReader
{
public:
    GatedReader()
        : TextReader(nullptr)
    { }
    // isCopyAllowed returns this field as it stands, so flipping it between steps takes effect for
    // whatever asks next.
    bool copyAllowed = true;
    using TextReader::createMimeDataFromSelection;

protected:
    bool isCopyAllowed() const override { return copyAllowed; }
};

// Types the name into the dialog's file name field, as a user would, and accepts it.
void ChooseFile(QFileDialog* dialog, const QString& fileName)
{
    // Looks the field up by its object name in the widget-based dialog; if it is missing, the
    // assertion ends this helper and the name is never set.
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(fileName);
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
}

// Answers a save dialog with a file name, or cancels it when the name is empty.
testsupport::ModalDialogDriver::Handler SaveAs(const QString& fileName)
{
    // The name is captured by value because the handler runs later, once the reader opens its
    // modal save dialog.
    return [fileName](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // An empty name stands for the user pressing Cancel.
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        ChooseFile(dialog, fileName);
    };
}

// Checks that the dialog is a warning box and closes it.
testsupport::ModalDialogDriver::Handler CloseWarning()
{
    // Queued after a save handler: when an export fails, the reader must show a box that carries
    // the warning icon.
    return [](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        box->close();
    };
}

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    // An absent or unreadable file yields an empty array, so a comparison with the expected
    // content fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SelectAll(QTextEdit& edit)
{
    // Works on a copy of the cursor and hands it back, since a changed selection only reaches the
    // widget through setTextCursor.
    QTextCursor cursor = edit.textCursor();
    cursor.select(QTextCursor::Document);
    edit.setTextCursor(cursor);
}

class TextReaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Replaces the widget's own document with a TextDocument that the reader owns.
        reader.setDocument(new TextDocument(&reader));
        // The marker text lets a test show that a refused or empty copy left the clipboard alone.
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
    }
    GatedReader reader;
    // Each test gets its own temporary directory, which is removed with the fixture.
    QTemporaryDir directory;
};

} // namespace

TEST(TextDocument, StartsWithDejaVuSansAtTenPoints)
{
    // A new document already carries this default font before any text is set.
    TextDocument document(nullptr);
    EXPECT_EQ(document.defaultFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(document.defaultFont().pointSize(), 10);
}

TEST(TextReader, ProposesOnlyAPlainFileName)
{
    const struct
    {
        const char* name;
        const char* proposed;
    } rows[] = {
        { "Budget 2026", "Budget 2026" },
        { "../../etc/passwd", "passwd" },
        { "/tmp/report.txt", "report.txt" },
        { ".bashrc", "bashrc" },
        { "...", "" },
        { "", "" },
    };
    // Directories and leading dots are stripped: "../../etc/passwd" keeps only "passwd", ".bashrc"
    // loses its dot, and a name made only of dots, or an empty name, gives an empty proposal.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AbstractTextReader::ProposedFileName(QString::fromUtf8(row.name)), QString::fromUtf8(row.proposed));
    }
}

TEST_F(TextReaderTest, CopyCountsUtf16UnitsOfTheSelection)
{
    const struct
    {
        const char* label;
        QString text;
        uint count;
    } rows[] = {
        { "paragraph break is one", QStringLiteral("ab\nc"), 4 },
        { "outside the basic plane is two", QString::fromUtf8("x\xF0\x9F\x98\x80"), 3 },
    };
    // The count is in UTF-16 units of the selection: in "ab\nc" the paragraph break counts as one
    // unit, 4 in all, and in the second row the x plus one character outside the basic plane,
    // which takes two units, gives 3.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        reader.setPlainText(row.text);
        SelectAll(reader);
        // The spy is created after the selection, so it counts only what the copy emits.
        QSignalSpy copied(&reader, &AbstractTextReader::copyBytesToClipboard);
        reader.copyToClipboard();
        ASSERT_EQ(copied.count(), 1);
        EXPECT_EQ(copied.at(0).at(0).toUInt(), row.count);
        EXPECT_EQ(QApplication::clipboard()->text(), row.text);
    }
}

TEST_F(TextReaderTest, CopyWithoutSelectionLeavesClipboardAndEmitsNothing)
{
    // With no selection, the copy does nothing at all: it emits no signal and leaves the marker on
    // the clipboard.
    reader.setPlainText(QStringLiteral("some text"));
    QSignalSpy copied(&reader, &AbstractTextReader::copyBytesToClipboard);
    reader.copyToClipboard();
    EXPECT_EQ(copied.count(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));
}

TEST_F(TextReaderTest, CopyKeyRaisesOneCountWhenAllowed)
{
    reader.setPlainText(QStringLiteral("secret"));
    SelectAll(reader);
    QSignalSpy copied(&reader, &AbstractTextReader::copyBytesToClipboard);
    // Goes through the widget's key handling instead of calling copyToClipboard, and must still
    // raise exactly one count of 6 for "secret".
    QTest::keySequence(&reader, QKeySequence::Copy);
    ASSERT_EQ(copied.count(), 1);
    EXPECT_EQ(copied.at(0).at(0).toUInt(), 6u);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("secret"));
}

TEST_F(TextReaderTest, NoPathCarriesTextOutWhileCopyingIsNotAllowed)
{
    // Every route that could carry the selection out is tried with the right switched off: the
    // copy key, the direct call, the mime data hook, and a press that could start a drag.
    reader.copyAllowed = false;
    reader.setPlainText(QStringLiteral("secret"));
    SelectAll(reader);
    QSignalSpy copied(&reader, &AbstractTextReader::copyBytesToClipboard);

    QTest::keySequence(&reader, QKeySequence::Copy);
    reader.copyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));

    // A drag and the X11 selection take their data from this hook.
    std::unique_ptr<QMimeData> data(reader.createMimeDataFromSelection());
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText());
    EXPECT_FALSE(data->hasHtml());
    // The hook returns an empty QMimeData object rather than null, so a caller still receives an
    // object but gets no formats.
    EXPECT_TRUE(data->formats().isEmpty());

    // A press inside the selection cannot start a drag: it drops the selection.
    const QRect rect = reader.cursorRect(reader.textCursor());
    reader.show();
    QTest::mousePress(reader.viewport(), Qt::LeftButton, {}, QPoint(2, rect.center().y()));
    QTest::mouseRelease(reader.viewport(), Qt::LeftButton, {}, QPoint(2, rect.center().y()));
    // A press and release without any movement clears the selection, and the count stays at 0.
    EXPECT_FALSE(reader.textCursor().hasSelection());
    EXPECT_EQ(copied.count(), 0);
}

TEST_F(TextReaderTest, ADragOutRaisesOneCountOnlyWhileCopyingIsAllowed)
{
    // The widget is shown at a real size so that the mouse events reach a laid-out viewport.
    reader.resize(400, 300);
    reader.show();
    const struct
    {
        const char* label;
        bool allowed;
        int counts;
    } rows[] = { { "allowed", true, 1 }, { "not allowed", false, 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // One row permits copying and one forbids it; the same gesture must raise one count of 6
        // for "dragme" only in the first.
        reader.copyAllowed = row.allowed;
        reader.setPlainText(QStringLiteral("dragme please"));
        QTextCursor cursor = reader.textCursor();
        cursor.setPosition(0);
        // Selects "dragme", the first six characters.
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        reader.setTextCursor(cursor);
        QSignalSpy copied(&reader, &AbstractTextReader::copyBytesToClipboard);
        // x 5 is at the left of the first line, inside the selection, so the press lands on
        // selected text.
        const QPoint start(5, reader.cursorRect(cursor).center().y());
        const QPoint end = start + QPoint(60, 40);
        QTest::mousePress(reader.viewport(), Qt::LeftButton, {}, start);
        // A move with the button held starts QTextEdit's drag of the selection.
        QMouseEvent move(QEvent::MouseMove, QPointF(end), reader.viewport()->mapToGlobal(QPointF(end)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(reader.viewport(), &move);
        QTest::mouseRelease(reader.viewport(), Qt::LeftButton, {}, end);
        ASSERT_EQ(copied.count(), row.counts);
        if (row.counts > 0) {
            EXPECT_EQ(copied.at(0).at(0).toUInt(), 6u);
        }
        // Whether or not the drag was allowed, the drop must leave the widget's text unchanged.
        EXPECT_EQ(reader.toPlainText(), QStringLiteral("dragme please"));
    }
}

TEST_F(TextReaderTest, SelectingTextRaisesNoCount)
{
    reader.setPlainText(QStringLiteral("some words here"));
    QSignalSpy copied(&reader, &AbstractTextReader::copyBytesToClipboard);
    SelectAll(reader);
    // Building the selection's data still gives text while copying is allowed, yet raises no
    // count: the count goes with a copy or a drag, not with building the data.
    std::unique_ptr<QMimeData> data(reader.createMimeDataFromSelection());
    EXPECT_TRUE(data->hasText());
    EXPECT_EQ(copied.count(), 0);
}

TEST_F(TextReaderTest, TextExportWritesPlainTextWhateverTheSuffix)
{
    // The source has bold markup and two paragraphs; the file must hold only "ab\nc", 4 units,
    // under both the .txt and the .html name.
    reader.setHtml(QStringLiteral("<p><b>ab</b></p><p>c</p>"));
    for (const char* name : { "export.txt", "export.html" }) {
        SCOPED_TRACE(name);
        const QString fileName = directory.filePath(QString::fromLatin1(name));
        QSignalSpy exported(&reader, &AbstractTextReader::exportBytesToTextFile);
        testsupport::ModalDialogDriver driver;
        driver.expect(SaveAs(fileName));
        // The argument is only the proposed name; the dialog handler replaces it with the full
        // path in the temporary directory.
        reader.exportToTextFile(QStringLiteral("Budget"));
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(ReadFile(fileName), QByteArray("ab\nc"));
        ASSERT_EQ(exported.count(), 1);
        EXPECT_EQ(exported.at(0).at(0).toUInt(), 4u);
    }
}

TEST_F(TextReaderTest, CancelledExportsWriteAndEmitNothing)
{
    reader.setPlainText(QStringLiteral("text"));
    QSignalSpy text(&reader, &AbstractTextReader::exportBytesToTextFile);
    QSignalSpy pdf(&reader, &AbstractTextReader::exportBytesToPdfFile);
    testsupport::ModalDialogDriver driver;
    // Two cancels are queued, one for each export, in the order in which the calls open their
    // dialogs.
    driver.expect(SaveAs(QString()));
    driver.expect(SaveAs(QString()));
    reader.exportToTextFile(directory.filePath(QStringLiteral("a.txt")));
    reader.exportToPdfFile(directory.filePath(QStringLiteral("a.pdf")));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(text.count(), 0);
    EXPECT_EQ(pdf.count(), 0);
    // The proposed paths point into the directory, and it must stay empty: a cancelled export
    // creates no file, not even an empty one.
    EXPECT_TRUE(QDir(directory.path()).isEmpty());
}

TEST_F(TextReaderTest, ExportIntoAnUnwritablePlaceWarnsAndEmitsNothing)
{
    // A regular file where a directory is expected cannot be written into, not even by root.
    QFile blocker(directory.filePath(QStringLiteral("blocker")));
    // The regular file named blocker stands where a directory would have to be, so "blocker/a.txt"
    // cannot be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    reader.setPlainText(QStringLiteral("text"));

    using Export = void (AbstractTextReader::*)(const QString&);
    // Each row pairs an export with the signal it raises on success, and both are called through
    // member pointers so that the two exports run the same steps.
    const struct
    {
        const char* name;
        Export operation;
        void (AbstractTextReader::*signal)(uint);
    } rows[] = {
        { "blocker/a.txt", &AbstractTextReader::exportToTextFile, &AbstractTextReader::exportBytesToTextFile },
        { "blocker/a.pdf", &AbstractTextReader::exportToPdfFile, &AbstractTextReader::exportBytesToPdfFile },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QSignalSpy emitted(&reader, row.signal);
        testsupport::ModalDialogDriver driver;
        driver.expect(SaveAs(directory.filePath(QString::fromLatin1(row.name))));
        // A warning must follow the save dialog, and done() afterwards shows that both handlers
        // were used.
        driver.expect(CloseWarning());
        (reader.*row.operation)(QString());
        EXPECT_EQ(emitted.count(), 0);
        EXPECT_TRUE(driver.done());
    }
}

TEST_F(TextReaderTest, PdfExportHoldsTheText)
{
    reader.setPlainText(QStringLiteral("Quarterly totals"));
    const QString fileName = directory.filePath(QStringLiteral("export.pdf"));
    QSignalSpy exported(&reader, &AbstractTextReader::exportBytesToPdfFile);
    testsupport::ModalDialogDriver driver;
    driver.expect(SaveAs(fileName));
    reader.exportToPdfFile(QString());
    ASSERT_EQ(exported.count(), 1);
    // 16 is the length of "Quarterly totals".
    EXPECT_EQ(exported.at(0).at(0).toUInt(), 16u);
    EXPECT_TRUE(ReadFile(fileName).startsWith("%PDF"));

    // The external pdftotext tool writes the extracted text to standard output ("-"), which shows
    // that the text is in the PDF and not only that a PDF header was written.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), { fileName, QStringLiteral("-") });
    // Waits up to 30 seconds; if the tool cannot be started, the wait returns false and the
    // assertion fails.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QByteArray text = pdftotext.readAllStandardOutput();
    // On failure, prints both the extracted text and the tool's error output.
    EXPECT_TRUE(text.contains("Quarterly totals")) << text.constData() << pdftotext.readAllStandardError().constData();
}

// While it is set, no file of this process can grow past `bytes`: a write beyond fails as on a full disk.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored first: a write past the limit would otherwise end the whole test process
    // with that signal, whereas with the signal ignored the write simply fails.
    explicit FileSizeLimit(rlim_t bytes)
        : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise
        // the soft limit back.
        const rlimit limit { bytes, m_previous.rlim_max };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the old limit first and then the old handler, undoing the constructor in reverse
    // order.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous {};
    // Holds the handler that std::signal returned in the initializer, which is the one in place
    // before SIG_IGN.
    void (*m_previousHandler)(int);
};

// Both exports run out of room on a full disk; the user's existing file stays as it was, and no temporary file is
// left behind. Once there is room, the export replaces the file.
TEST_F(TextReaderTest, AnExportThatFailsLeavesTheExistingFileAsItWas)
{
    // Room for the file dialog's own settings, not for the export.
    constexpr rlim_t FULL_DISK = 4096;
    // 400 lines of at least 25 bytes each come to far more than 4096 bytes, so the text export
    // cannot fit under the limit; the test expects the PDF of the same text to fail as well.
    QString text;
    for (int line = 0; line < 400; ++line) {
        text += QStringLiteral("Quarterly totals, line %1\n").arg(line);
    }
    reader.setPlainText(text);
    // A recognisable earlier content, written before the limit is set.
    const QByteArray old("the user's earlier report, kept byte for byte");

    using Export = void (AbstractTextReader::*)(const QString&);
    const struct
    {
        const char* name;
        Export operation;
        void (AbstractTextReader::*signal)(uint);
        const char* start; // how the finished export begins
    } rows[] = {
        { "report.txt", &AbstractTextReader::exportToTextFile, &AbstractTextReader::exportBytesToTextFile,
            "Quarterly totals, line 0" },
        { "report.pdf", &AbstractTextReader::exportToPdfFile, &AbstractTextReader::exportBytesToPdfFile, "%PDF" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString fileName = directory.filePath(QString::fromLatin1(row.name));
        {
            QFile file(fileName);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // Hidden files are listed too, so any leftover temporary file, dotted or not, shows up as
        // a difference afterwards.
        const QStringList before = QDir(directory.path()).entryList(QDir::Files | QDir::Hidden);
        QSignalSpy exported(&reader, row.signal);
        {
            // The limit and this driver live only in the inner block, so the limit is lifted
            // before the second export below.
            const FileSizeLimit full(FULL_DISK);
            testsupport::ModalDialogDriver driver;
            driver.expect(SaveAs(fileName));
            driver.expect(CloseWarning());
            (reader.*row.operation)(QString());
            EXPECT_TRUE(driver.done());
        }
        EXPECT_EQ(exported.count(), 0);
        // The earlier file must still hold exactly its old bytes, with no truncated or partial
        // export in its place.
        EXPECT_EQ(ReadFile(fileName), old);
        EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), before);

        // Without the limit, the same export now succeeds, raises its one count and replaces the
        // old content.
        testsupport::ModalDialogDriver driver;
        driver.expect(SaveAs(fileName));
        (reader.*row.operation)(QString());
        EXPECT_EQ(exported.count(), 1);
        EXPECT_TRUE(ReadFile(fileName).startsWith(row.start));
    }
}

TEST_F(TextReaderTest, PrintingTheSelectionCountsTheSelection)
{
    reader.setPlainText(QStringLiteral("first line\nsecond line"));
    QTextCursor cursor = reader.textCursor();
    // Moving from the start to EndOfWord selects "first", 5 units; the whole text "first
    // line\nsecond line" comes to 10 + 1 + 11 = 22.
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    reader.setTextCursor(cursor);
    const QString fileName = directory.filePath(QStringLiteral("print.pdf"));

    const struct
    {
        const char* label;
        QPrinter::PrintRange range;
        uint count;
    } rows[] = {
        { "selection", QPrinter::Selection, 5 },
        { "whole document", QPrinter::AllPages, 22 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        QSignalSpy printed(&reader, &AbstractTextReader::printBytes);
        testsupport::ModalDialogDriver driver;
        driver.expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Printing to a PDF file name keeps the test away from any real printer, and the print
            // range decides whether the selection or the whole document is counted.
            dialog->printer()->setOutputFileName(fileName);
            dialog->printer()->setPrintRange(row.range);
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        });
        reader.print(QString());
        ASSERT_EQ(printed.count(), 1);
        EXPECT_EQ(printed.at(0).at(0).toUInt(), row.count);
    }
}

TEST_F(TextReaderTest, RejectedPrintDialogEmitsNothing)
{
    reader.setPlainText(QStringLiteral("text"));
    QSignalSpy printed(&reader, &AbstractTextReader::printBytes);
    testsupport::ModalDialogDriver driver;
    // The driver's Reject handler cancels the print dialog, so nothing is printed or counted.
    driver.expect(testsupport::ModalDialogDriver::Reject());
    reader.print(QStringLiteral("ignored"));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(printed.count(), 0);
}
