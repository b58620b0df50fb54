#pragma once

#include <QTextDocument>
#include <QTextOption>

class QFont;

// The document of every body widget, so that documents and messages are laid out in one default font.
//
// Qt lays a run of characters without a line-break opportunity out in time that grows with the square of its
// length when it wraps at word boundaries (each line of the run measures the rest of the run again), while it lays
// out anything in linear time when it wraps anywhere. A document that holds a run longer than
// MAXIMUM_WORD_WRAPPED_RUN therefore wraps anywhere; any other keeps wrapping at word boundaries. The choice is
// made from each change, before Qt lays the change out; a change that replaces the whole text chooses afresh.
class TextDocument : public QTextDocument
{
    Q_OBJECT

public:
    // The longest run without a break opportunity that still wraps at word boundaries. A run this long is already
    // wider than any line, so it breaks anywhere either way; its quadratic layout stays a few milliseconds.
    static constexpr qsizetype MAXIMUM_WORD_WRAPPED_RUN = 4096;

    explicit TextDocument(QObject* parent);

    // "DejaVu Sans" at 10 points, built once for the life of the process.
    static const QFont& defaultBodyFont();

    // Replaces the text with a body's HTML under the wrap mode chosen for it beforehand, so that the body is laid
    // out once: a change of mode made while the text goes in lays it out twice.
    void setBodyHtml(const QString& html);

    // The length of the longest run of characters in `text` with no line-break opportunity inside, as Qt's layout
    // finds them: a Unicode line-break boundary or a blank that does not forbid a break.
    static qsizetype LongestUnbrokenRun(const QString& text);

private:
    void chooseWrapMode(int position, int charsRemoved, int charsAdded);
    void setWrapMode(QTextOption::WrapMode mode);
};
