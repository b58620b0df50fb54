#include "library/gui/textdocument.h"

#include <QFont>

namespace {

const char* const DefaultFontFamily = "DejaVu Sans";
const int DefaultFontPointSize = 10;

} // namespace

TextDocument::TextDocument(QObject* parent)
    : QTextDocument(parent)
{
    setDefaultFont(defaultBodyFont());
}

const QFont& TextDocument::defaultBodyFont()
{
    static const QFont DefaultFont(QString::fromLatin1(DefaultFontFamily), DefaultFontPointSize);
    return DefaultFont;
}
