#pragma once

namespace utils {

// A wait cursor for the length of a scope, typically one server exchange on the GUI thread. Nested wait cursors
// push and pop the application's override cursor in strict stack order.
class WaitCursor
{
public:
    // With true, shows the wait cursor until restore() or the end of the scope. With false, lifts the override
    // cursor that an outer scope set (for example before a message box) and does nothing more.
    explicit WaitCursor(bool on = true);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Pops the wait cursor now, once.
    void restore();

private:
    bool m_restored;
};

} // namespace utils
