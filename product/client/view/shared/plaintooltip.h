#pragma once

#include <QString>

#include <string>

// A user's text (a folder's or a document's description) as the tool tip of its item.
namespace plaintooltip {

// The UTF-8 text as a tool tip that shows it as the user typed it (plaintext::ToolTip).
QString FromUtf8(const std::string& text);

} // namespace plaintooltip
