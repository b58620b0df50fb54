#pragma once

#include "library/gui/abstractsearchdelegate.h"

// The delegate of the document criteria table: each row edits its criterion in a DocumentSearchEditor.
class DocumentSearchDelegate : public AbstractSearchDelegate
{
    Q_OBJECT

public:
    explicit DocumentSearchDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
