#pragma once

#include <cstdint>
#include <string>

class QWidget;

// The steps that the document and folder key openers take alike before they send anything.
namespace keyopener {

// True when the condition word is 0; otherwise names the first unmet condition in a warning over `window`.
bool ValidateKeyConditions(std::uint64_t conditions, QWidget* window);

// True when the key has no passcode or the user types the right one on the keypad; a wrong or cancelled entry
// warns "Incorrect password!" over `window`. The typed digits are checked only as their hash.
bool ValidateKeyPassword(const std::string& storedPassword, QWidget* window);

} // namespace keyopener
