#pragma once

class QAction;

// What the main pane needs of the document browser window that owns it: the window's own actions that the
// pane's context menu offers when no item is selected. The window implements this beside its Qt base; a pane
// whose owner does not shows no menu there. An action may be null when the window has none.
class IDocumentBrowser
{
public:
    IDocumentBrowser() = default;
    virtual ~IDocumentBrowser() = default;

    // Pastes the document on the clipboard into the folder on show ("PasteItem").
    virtual QAction* pasteItemAction() const = 0;
    // Creates a folder in the folder on show ("NewFolder").
    virtual QAction* newFolderAction() const = 0;
    // Creates a document in the folder on show ("NewDocument").
    virtual QAction* newDocumentAction() const = 0;

protected:
    IDocumentBrowser(const IDocumentBrowser&) = default;
    IDocumentBrowser& operator=(const IDocumentBrowser&) = default;
};
