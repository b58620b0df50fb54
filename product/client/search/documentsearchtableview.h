#pragma once

#include "library/gui/searchtableview.h"

// The criteria table of the document searches: each row edits one criterion in a DocumentSearchEditor. It starts
// with one empty row.
class DocumentSearchTableView : public SearchTableView
{
    Q_OBJECT

public:
    explicit DocumentSearchTableView(QWidget* parent);
};
