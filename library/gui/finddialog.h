#pragma once

#include "library/gui/searchdialog.h"

// The find dialog of the text reader and the editors.
class FindDialog : public SearchDialog
{
    Q_OBJECT

public:
    FindDialog(QTextEdit& editor, QWidget* parent);

protected:
    virtual void initializeLayout();
};
