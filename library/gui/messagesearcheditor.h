#pragma once

#include "library/gui/abstractsearcheditor.h"

// The criterion editor of the message search: subjects sender, subject, content, creation date and modification
// date, in this order (the search dialog relies on the indexes).
class MessageSearchEditor : public AbstractSearchEditor
{
    Q_OBJECT

public:
    explicit MessageSearchEditor(QWidget* parent);

    static constexpr int SUBJECT_COUNT = 5;
};
