#pragma once

#include <QPoint>
#include <QToolButton>
#include <QUrl>

// A button that shows one web link and lets the user drag it elsewhere; only an https link is ever dragged.
class UrlToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit UrlToolButton(QWidget* parent);

    QUrl getUrl() const { return m_url; }

public slots:
    void setUrl(QUrl url);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Runs the drag of the link as a URL list, copied.
    virtual void performDrag();

private:
    QUrl m_url;
    QPoint m_pressPosition;
};
