#pragma once

#include "product/client/dialog/abstractcreatedialog.h"

// Asks for the name and the description of a new document.
class CreateDocumentDialog : public AbstractCreateDialog
{
    Q_OBJECT

public:
    explicit CreateDocumentDialog(QWidget* parent);

    // Without white space at either end.
    QString getDocumentName() const;
    QString getDocumentDescription() const;
};
