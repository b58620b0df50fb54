/*
 * Lets a button carrying one link start a drag of it: a left press records where it happened, and
 * each move later checks the distance.
 */
#include "product/client/dialog/urltoolbutton.h"

#include "library/core/lib/url.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace {

const QSize DRAG_PIXMAP_SIZE(32, 32);

} // namespace

UrlToolButton::UrlToolButton(QWidget* parent)
    : QToolButton(parent)
{ }

void UrlToolButton::setUrl(QUrl url)
{
    m_url = url;
}

void UrlToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = event->position().toPoint();
    }
    QToolButton::mousePressEvent(event);
}

void UrlToolButton::mouseMoveEvent(QMouseEvent* event)
{
    // The button must be held and the link secure; otherwise the move goes on as a plain button
    // move.
    if (event->buttons() & Qt::LeftButton && Url(m_url).isSecure()) {
        const int distance = (event->position().toPoint() - m_pressPosition).manhattanLength();
        // Manhattan distance against the platform threshold keeps small jitter during a click from
        // starting a drag.
        if (distance > QApplication::startDragDistance()) {
            performDrag();
        }
    }
    QToolButton::mouseMoveEvent(event);
}

void UrlToolButton::performDrag()
{
    auto* data = new QMimeData;
    data->setUrls({ m_url });
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(icon().pixmap(icon().actualSize(DRAG_PIXMAP_SIZE)));
    // exec blocks until the drag ends and offers only copying, which is what the dock accepts.
    drag->exec(Qt::CopyAction);
}
