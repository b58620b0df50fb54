#pragma once

#include "library/gui/searchtableview.h"

// The criteria table of the message search: each row edits one criterion in a MessageSearchEditor. It starts
// with one empty row.
class MessageSearchTableView : public SearchTableView
{
    Q_OBJECT

public:
    explicit MessageSearchTableView(QWidget* parent);
};
