#pragma once

#include "library/gui/abstractsearcheditor.h"

// The criterion editor of the document search: subjects document name, content, creation date and modification
// date, in this order (the search dialog relies on the indexes).
class DocumentSearchEditor : public AbstractSearchEditor
{
    Q_OBJECT

public:
    explicit DocumentSearchEditor(QWidget* parent);

    static constexpr int SUBJECT_COUNT = 4;
};
