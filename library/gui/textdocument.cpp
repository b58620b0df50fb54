#include "library/gui/textdocument.h"

#include <QFont>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextOption>

#include <algorithm>

namespace {

const char* const DefaultFontFamily = "DejaVu Sans";
const int DefaultFontPointSize = 10;

// Qt's layout breaks a line at a blank whatever the Unicode rules say, except at a no-break space.
bool IsBreakingBlank(QChar character)
{
    return character.isSpace() && character.decompositionTag() != QChar::NoBreak;
}

// True when a block that holds a character of [from, to] holds a run longer than the bound.
bool HoldsUnbrokenRun(const QTextDocument& document, int from, int to)
{
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        // A run cannot be longer than its block.
        if (block.length() > TextDocument::MAXIMUM_WORD_WRAPPED_RUN
            && TextDocument::LongestUnbrokenRun(block.text()) > TextDocument::MAXIMUM_WORD_WRAPPED_RUN) {
            return true;
        }
    }
    return false;
}

} // namespace

TextDocument::TextDocument(QObject* parent)
    : QTextDocument(parent)
{
    setDefaultFont(defaultBodyFont());
    // The document announces a change before its layout takes it in, so the wrap mode is in place first; it
    // announces changes only once it has a layout, so it gets one now, before any widget shows it.
    documentLayout();
    connect(this, &QTextDocument::contentsChange, this, &TextDocument::chooseWrapMode);
}

const QFont& TextDocument::defaultBodyFont()
{
    static const QFont DefaultFont(QString::fromLatin1(DefaultFontFamily), DefaultFontPointSize);
    return DefaultFont;
}

qsizetype TextDocument::LongestUnbrokenRun(const QString& text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Line, text);
    qsizetype nextBoundary = boundaries.toNextBoundary();
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype position = 0; position < text.size(); ++position) {
        if (position == nextBoundary) {
            run = 0;
            nextBoundary = boundaries.toNextBoundary();
        }
        if (IsBreakingBlank(text.at(position))) {
            run = 0;
            continue;
        }
        longest = std::max(longest, ++run);
    }
    return longest;
}

void TextDocument::setBodyHtml(const QString& html)
{
    // Read once more into a document without a layout, which costs no layout, to see what the body holds. The text
    // is emptied first, so that the change of mode lays out nothing.
    QTextDocument body;
    body.setHtml(html);
    clear();
    if (HoldsUnbrokenRun(body, 0, body.characterCount())) {
        setWrapMode(QTextOption::WrapAnywhere);
    }
    setHtml(html);
}

void TextDocument::chooseWrapMode(int position, int charsRemoved, int charsAdded)
{
    Q_UNUSED(charsRemoved);
    const QTextOption::WrapMode mode = defaultTextOption().wrapMode();
    const bool whole = position == 0 && charsAdded >= characterCount() - 1;
    // Only wrapping at word boundaries with a fallback is quadratic; any other mode stays as its widget set it.
    if (mode != QTextOption::WrapAtWordBoundaryOrAnywhere && !(whole && mode == QTextOption::WrapAnywhere)) {
        return;
    }
    if (HoldsUnbrokenRun(*this, position, position + charsAdded)) {
        setWrapMode(QTextOption::WrapAnywhere);
    } else if (whole) {
        setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
}

void TextDocument::setWrapMode(QTextOption::WrapMode mode)
{
    QTextOption option = defaultTextOption();
    if (option.wrapMode() != mode) {
        option.setWrapMode(mode);
        // Lays the whole text out again.
        setDefaultTextOption(option);
    }
}
