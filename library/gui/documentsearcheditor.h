#pragma once

#include "library/gui/abstractsearcheditor.h"

#include <array>

// The criterion editor of the document search: subjects document name, content, creation date and modification
// date, in this order (the search dialog relies on the indexes).
class DocumentSearchEditor : public AbstractSearchEditor
{
    Q_OBJECT

public:
    explicit DocumentSearchEditor(QWidget* parent);

    static constexpr int SUBJECT_COUNT = 4;

    void setSubject(int subject) override;
    void setPredicate(int predicate) override;
    void initializeMode() override;

public slots:
    void enterMode(int mode);

private:
    std::array<int, SUBJECT_COUNT> m_subjectModes {};
};
