#pragma once

#include "product/client/view/keyring/abstractkeypanetreewidget.h"
#include "schema/documentkey3.pb.h"

// The logged-on user's own document keys, read-only: Owner, Document, Revision, Active, Hours, Region, Duration
// and Expiration, and under each key its Permissions, Days and Months. Each key is kept once, at Qt::UserRole of
// column 0; the row kinds stand at Qt::UserRole + 1. Only key rows can be selected and no box can be changed.
class DocumentKeysPaneTreeWidget : public AbstractKeyPaneTreeWidget
{
    Q_OBJECT

public:
    static constexpr int KIND_ROLE = Qt::UserRole + 1;

    explicit DocumentKeysPaneTreeWidget(QWidget* parent);
    ~DocumentKeysPaneTreeWidget() override;

public slots:
    void addDocumentKey(const brv::data::DocumentKey& documentKey);
};
