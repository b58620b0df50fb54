/*
 * Places a plain-text label over an item view's viewport. It stands centred while the view's root
 * has no rows and along the bottom otherwise, and viewport resizes and row changes place it again.
 */
#include "library/gui/listnotice.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>

namespace {

// The room left between the notice and the edges of the view.
constexpr int MARGIN = 8;

} // namespace

ListNotice::ListNotice(QAbstractItemView* view)
    : QLabel(view->viewport())
    , m_view(view)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setMargin(MARGIN);
    hide();
    // Viewport resizes reach eventFilter, which keeps the notice's width and position in step with
    // the view.
    view->viewport()->installEventFilter(this);
    // Rows that come or go move the notice between the middle and the bottom.
    QAbstractItemModel* model = view->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListNotice::place);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListNotice::place);
    connect(model, &QAbstractItemModel::modelReset, this, &ListNotice::place);
}

void ListNotice::say(const QString& text)
{
    setText(text);
    // The notice is made visible before place(), since place() does nothing while it is hidden.
    setVisible(!text.isEmpty());
    place();
}

bool ListNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        place();
    }
    return QLabel::eventFilter(watched, event);
}

void ListNotice::place()
{
    if (isHidden()) {
        return;
    }
    const QRect area = m_view->viewport()->rect().adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
    const int wanted = hasHeightForWidth() ? heightForWidth(area.width()) : sizeHint().height();
    // Clamped to the margined area, and to 0 when the viewport is smaller than twice the margin.
    const int height = qMax(0, qMin(wanted, area.height()));
    const bool empty = m_view->model()->rowCount(m_view->rootIndex()) == 0;
    // Example: an area with top 8, height 200 and a 40-pixel notice gives top 88 when empty; with
    // rows, bottom() is 207, so top is 168.
    const int top = empty ? area.top() + (area.height() - height) / 2 : area.bottom() - height + 1;
    setGeometry(area.left(), top, area.width(), height);
    // Keeps the notice above the viewport's other children.
    raise();
}
