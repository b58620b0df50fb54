#pragma once

#include "product/client/view/keyring/abstractkeyringpanetreewidget.h"
#include "schema/documentkey3.pb.h"

// The keys of one document in its keyring window: User, Active, Revision, Hours, Region, Duration and Expiration,
// and under each key its Permissions, Days and Months.
class DocumentKeyringPaneTreeWidget : public AbstractKeyringPaneTreeWidget
{
    Q_OBJECT

public:
    explicit DocumentKeyringPaneTreeWidget(QWidget* parent);
    ~DocumentKeyringPaneTreeWidget() override;

public slots:
    void addDocumentKey(const brv::data::DocumentKey& documentKey);
    void updateDocumentKey(const brv::data::DocumentKey& documentKey);
    void revertDocumentKey(const brv::data::DocumentKey& documentKeyBase);
    void deleteDocumentKey(int userId);
    void documentKeyChanged(QTreeWidgetItem* item, int column);
};

// Reading a keyring's rows: the key row of any row, whether a row is one, and its edited and loaded keys.
bool IsDocumentKeyTreeWidgetItem(const QTreeWidgetItem* item);
QTreeWidgetItem* GetDocumentKeyTreeWidgetItem(QTreeWidgetItem* item);
brv::data::DocumentKey GetDocumentKey(QTreeWidgetItem* item);
brv::data::DocumentKey GetDocumentKeyBase(QTreeWidgetItem* item);
