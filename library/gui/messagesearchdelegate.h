#pragma once

#include "library/gui/abstractsearchdelegate.h"

// The delegate of the message criteria table: each row edits its criterion in a MessageSearchEditor.
class MessageSearchDelegate : public AbstractSearchDelegate
{
    Q_OBJECT

public:
    explicit MessageSearchDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
