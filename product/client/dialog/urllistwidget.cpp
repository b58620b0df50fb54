/*
 * Holds a document's links sorted by their text, listing each address once, with its description
 * in the item's status tip.
 */
#include "product/client/dialog/urllistwidget.h"

UrlListWidget::UrlListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setSortingEnabled(true);
    setAcceptDrops(false);
}

void UrlListWidget::addUrl(Url url)
{
    const QString text = url.toString();
    // The match is exact and case-sensitive, so an address differing only in case gets its own
    // item.
    if (!findItems(text, Qt::MatchFixedString | Qt::MatchCaseSensitive).isEmpty()) {
        return;
    }
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::StatusTipRole, url.getDescription());
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    addItem(item);
}
