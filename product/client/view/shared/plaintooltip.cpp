#include "product/client/view/shared/plaintooltip.h"

#include <QTextDocument>

QString plaintooltip::FromUtf8(const std::string& text)
{
    const QString plain = QString::fromStdString(text);
    return Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal) : plain;
}
