#pragma once

#include "library/core/lib/url.h"

#include <QListWidget>

// The web links of a document, one item per address, sorted by their text; the status tip holds the link's
// description. Items are not editable and the list takes no drops.
class UrlListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit UrlListWidget(QWidget* parent);

public slots:
    // Lists the link unless an item already has exactly its text; that item keeps its description.
    void addUrl(Url url);
};
