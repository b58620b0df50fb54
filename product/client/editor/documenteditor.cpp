/*
 * Constructs the document window's editor by passing its view to TextEditor.
 */
#include "product/client/editor/documenteditor.h"

DocumentEditor::DocumentEditor(AbstractTextEditorView* view)
    : TextEditor(view)
{ }
