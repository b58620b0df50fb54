#include "library/gui/textdocument.h"
#include "library/gui/textreader.h"

#include <QTextCursor>
#include <QTextOption>

#include <gtest/gtest.h>

namespace {

constexpr qsizetype LIMIT = TextDocument::MAXIMUM_WORD_WRAPPED_RUN;

// `unit` repeated until the text holds at least `length` characters.
QString Repeated(const QString& unit, qsizetype length)
{
    QString text;
    while (text.size() < length) {
        text += unit;
    }
    return text;
}

QString Paragraph(const QString& text)
{
    return QStringLiteral("<html><body><p>%1</p></body></html>").arg(text.toHtmlEscaped());
}

QTextOption::WrapMode WrapMode(const QTextDocument& document)
{
    return document.defaultTextOption().wrapMode();
}

TEST(TextDocument, FindsTheLongestRunWithoutABreakOpportunity)
{
    const struct
    {
        const char* name;
        QString text;
        qsizetype longest;
    } rows[] = {
        { "empty", QString(), 0 },
        { "words", QStringLiteral("one three"), 5 },
        { "times without blanks", QStringLiteral("08:30:0008:30:00"), 16 },
        // Unicode finds no break after the blank between two times; Qt's layout breaks there all the same.
        { "times with blanks", QStringLiteral("08:30:00 08:30:00"), 8 },
        { "a tab", QStringLiteral("ab\tcd"), 2 },
        { "a no-break space joins", QStringLiteral("08:30:00\u00a008:30:00"), 17 },
        { "a hyphen breaks", QStringLiteral("well-known"), 5 },
        { "ideographs break between each other", QStringLiteral("\u6587\u5b57\u6587\u5b57"), 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextDocument::LongestUnbrokenRun(row.text), row.longest);
    }
}

// Wrapping at word boundaries lays a run without break opportunities out in quadratic time: a document that holds
// a longer run than the bound wraps anywhere instead, and any other keeps wrapping at word boundaries.
TEST(TextDocument, WrapsAnywhereOnlyWhileItHoldsARunLongerThanTheBound)
{
    const struct
    {
        const char* name;
        QString text;
        QTextOption::WrapMode mode;
    } rows[] = {
        { "times without blanks", Repeated(QStringLiteral("08:30:00"), 4 * LIMIT), QTextOption::WrapAnywhere },
        { "a run one past the bound", QString(LIMIT + 1, QLatin1Char('x')), QTextOption::WrapAnywhere },
        { "a run at the bound", QString(LIMIT, QLatin1Char('x')), QTextOption::WrapAtWordBoundaryOrAnywhere },
        { "times with blanks", Repeated(QStringLiteral("08:30:00 "), 4 * LIMIT),
            QTextOption::WrapAtWordBoundaryOrAnywhere },
        { "times joined by no-break spaces", Repeated(QStringLiteral("08:30:00\u00a0"), 4 * LIMIT),
            QTextOption::WrapAnywhere },
        { "ideographs", Repeated(QStringLiteral("\u6587\u5b57"), 4 * LIMIT),
            QTextOption::WrapAtWordBoundaryOrAnywhere },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TextDocument document(nullptr);
        document.setHtml(Paragraph(row.text));
        EXPECT_EQ(WrapMode(document), row.mode);
        // Shown by a body widget, set through the widget as the message windows do.
        TextReader reader(nullptr);
        reader.setDocument(new TextDocument(&reader));
        reader.setHtml(Paragraph(row.text));
        EXPECT_EQ(WrapMode(*reader.document()), row.mode);
    }
}

TEST(TextDocument, ChoosesAfreshWhenTheWholeTextIsReplacedAndOtherwiseOnlyWidens)
{
    TextReader reader(nullptr);
    auto* document = new TextDocument(&reader);
    reader.setDocument(document);
    const QString unbroken(2 * LIMIT, QLatin1Char('x'));

    reader.setHtml(Paragraph(QStringLiteral("A short note.")));
    EXPECT_EQ(WrapMode(*document), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // A run pasted into the text.
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(unbroken);
    EXPECT_EQ(WrapMode(*document), QTextOption::WrapAnywhere);

    // Typing elsewhere keeps it; so does deleting the run, until the text is replaced.
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(QStringLiteral("More words. "));
    EXPECT_EQ(WrapMode(*document), QTextOption::WrapAnywhere);

    reader.setHtml(Paragraph(QStringLiteral("Another short note.")));
    EXPECT_EQ(WrapMode(*document), QTextOption::WrapAtWordBoundaryOrAnywhere);

    document->setPlainText(unbroken);
    EXPECT_EQ(WrapMode(*document), QTextOption::WrapAnywhere);
    document->clear();
    EXPECT_EQ(WrapMode(*document), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // A widget that wraps otherwise keeps its mode: only word wrapping with a fallback is quadratic.
    reader.setLineWrapMode(QTextEdit::NoWrap);
    reader.setHtml(Paragraph(unbroken));
    EXPECT_EQ(WrapMode(*document), QTextOption::NoWrap);
}

} // namespace
