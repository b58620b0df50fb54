#include "product/client/component/firstwindowgate.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

FirstWindowGate::FirstWindowGate(std::function<void()> step, QObject* parent)
    : QObject(parent)
    , m_step(std::move(step))
{
    if (m_step && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

FirstWindowGate::~FirstWindowGate() = default;

bool FirstWindowGate::eventFilter(QObject* watched, QEvent* event)
{
    // A widget gets its show event before its window is mapped, and a child's comes before its window's.
    if (m_step && event->type() == QEvent::Show && watched->isWidgetType()) {
        QCoreApplication::instance()->removeEventFilter(this);
        const std::function<void()> step = std::exchange(m_step, nullptr);
        step();
    }
    return QObject::eventFilter(watched, event);
}
