#pragma once

#include "product/client/dialog/abstractcreatedialog.h"

// Asks for the name and the description of a new folder.
class CreateFolderDialog : public AbstractCreateDialog
{
    Q_OBJECT

public:
    explicit CreateFolderDialog(QWidget* parent);

    // Without white space at either end.
    QString getFolderName() const;
    QString getFolderDescription() const;
};
