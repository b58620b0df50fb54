#pragma once

#include <QString>

// A user's text where Qt would take markup as formatting.
namespace plaintext {

// Qt shows a tool tip as rich text when the text looks like markup: such a text is escaped, so that it shows as
// the user typed it. Every other text stays as it is; an empty one stays empty, and so shows no tool tip.
QString ToolTip(const QString& text);

} // namespace plaintext
