#pragma once

#include "library/core/proxy/folderkeyreader.h"

class AbstractViewWindow;

// The one road from a folder key to its folder: it checks the key's conditions against the clock, asks for the
// passcode when the key has one, then sends the request that opens the folder through the window. The request
// depends on the kind of window: a document browser asks the server for the folder's keys, a folder keys window
// asks for a browser on the key. Built on the stack around a key for one open().
class FolderKeyOpener
{
public:
    enum Window
    {
        DocumentBrowser,
        FolderKeys
    };

    explicit FolderKeyOpener(const brv::data::FolderKey& key);
    ~FolderKeyOpener();

    // `window` parents every dialog and sends every request. True when the request was sent.
    bool open(AbstractViewWindow* window, Window kind) const;

private:
    FolderKeyReader m_reader;
};
