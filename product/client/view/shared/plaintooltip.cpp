/*
 * Converts UTF-8 user text to a QString for plaintext::ToolTip.
 */
#include "product/client/view/shared/plaintooltip.h"

#include "library/gui/plaintext.h"

QString plaintooltip::FromUtf8(const std::string& text)
{
    return plaintext::ToolTip(QString::fromStdString(text));
}
