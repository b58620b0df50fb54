#pragma once

#include "product/client/editor/texteditor.h"

// The editor of the message editor window; a type of its own for the window template.
class MessageEditor : public TextEditor
{
    Q_OBJECT

public:
    explicit MessageEditor(AbstractTextEditorView* view);
};
