#pragma once

#include "library/gui/abstracttexteditor.h"

// The editor of the document and message windows: pictures, tables with fixed column widths, the column-width
// input, find and replace, the spell check, and the slots that hide, show and clear it as a pane.
class TextEditor : public AbstractTextEditor
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_COLUMN_WIDTH = 20;
    static constexpr int MAXIMUM_COLUMN_WIDTH = 9999;

    explicit TextEditor(AbstractTextEditorView* view);

public slots:
    virtual void insertPicture();
    virtual void insertTable();
    virtual void setColumnWidth();
    virtual void replaceText();
    virtual void checkSpelling();
    void hidePane();
    void showPane();
    void resetPane();

protected:
    // Inserts the picture file at the cursor as "pictures:<file name>" and makes its directory known to the
    // settings and the "pictures" search path; false when the file is no picture.
    bool insertPictureFile(const QString& fileName);
};
