#pragma once

#include <string>

class QString;
class QWidget;

// Asking the user for a code that the server mailed, the same in every dialog that needs one.
namespace mailedcode {

// Asks over `parent` for the mailed code in a one-line input dialog with the given title and label. True when the
// typed text without its blanks (codes are often typed or pasted in groups) is the server's code byte for byte;
// otherwise warns with `invalid` over `parent` and returns false. False without a message when the user cancels.
bool Confirm(QWidget* parent, const std::string& authcode, const QString& title, const QString& label,
    const QString& invalid);

} // namespace mailedcode
