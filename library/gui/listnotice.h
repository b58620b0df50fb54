#pragma once

#include <QLabel>

class QAbstractItemView;

// A line shown over a list or tree that says what the rows cannot say, such as that the list could not be read:
// an empty list then never passes for the truth. It stands in the middle of an empty view and along the bottom
// of one that holds rows, so that it covers none of the first rows, and follows the view's size. It shows its text
// as plain text. Hidden until it is given a text.
class ListNotice : public QLabel
{
    Q_OBJECT

public:
    // Made as a child of the view's viewport.
    explicit ListNotice(QAbstractItemView* view);

    // Shows the notice with `text`; an empty text hides it.
    void say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QAbstractItemView* m_view;
};
