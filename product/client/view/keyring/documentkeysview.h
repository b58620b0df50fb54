#pragma once

#include "product/client/view/keyring/abstractkeysview.h"
#include "schema/documentkey3.pb.h"

class DocumentKeysPaneTreeWidget;

// "My Document Keyring": the document keys that the logged-on user holds, read with (40, -27), and Open Document,
// which opens the current key's document in an editor through the key's opener.
class DocumentKeysView : public AbstractKeysView
{
    Q_OBJECT

public:
    explicit DocumentKeysView(QWidget* parent);
    ~DocumentKeysView() override;

signals:
    void addDocumentKey(const brv::data::DocumentKey& documentKey);

public slots:
    void openDocument();

protected:
    bool loadKeys() override;

private:
    DocumentKeysPaneTreeWidget* const m_documentKeysPaneTreeWidget;
};
