/*
 * With on, pushes the wait cursor and pops it once, in restore() or the destructor; with off, pops
 * an outer one.
 */
#include "library/core/lib/waitcursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace utils {

WaitCursor::WaitCursor(bool on)
    : m_restored(!on)
{
    if (on) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        // m_restored starts true here, so nothing pops again.
        QGuiApplication::restoreOverrideCursor();
    }
}

WaitCursor::~WaitCursor()
{
    restore();
}

void WaitCursor::restore()
{
    if (!m_restored) {
        m_restored = true;
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace utils
