#pragma once

#include <QString>

#include <string>

// A user's text (a folder's or a document's description) as the tool tip of its item.
namespace plaintooltip {

// Qt shows a tool tip as rich text when the text looks like markup: such a text is escaped, so that it shows as
// the user typed it. Every other text stays as it is; an empty one stays empty, and so shows no tool tip.
QString FromUtf8(const std::string& text);

} // namespace plaintooltip
