/*
 * Constructs the message window's editor by passing its view to TextEditor.
 */
#include "product/client/editor/messageeditor.h"

MessageEditor::MessageEditor(AbstractTextEditorView* view)
    : TextEditor(view)
{ }
