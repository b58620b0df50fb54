/*
 * Escapes tool-tip text that Qt would otherwise render as markup.
 */
#include "library/gui/plaintext.h"

#include <QTextDocument>

QString plaintext::ToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
