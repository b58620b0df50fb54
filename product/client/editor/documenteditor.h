#pragma once

#include "product/client/editor/texteditor.h"

// The editor of the document editor window; a type of its own for the window template.
class DocumentEditor : public TextEditor
{
    Q_OBJECT

public:
    explicit DocumentEditor(AbstractTextEditorView* view);
};
