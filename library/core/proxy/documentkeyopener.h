#pragma once

#include "library/core/proxy/documentkeyreader.h"

class AbstractViewWindow;

// The one road from a document key to its document: it checks the key's conditions against the clock, asks for
// the passcode when the key has one, then asks the server for the key through the window, and clears the key's
// emphasis so that a newly shared key stops being shown bold. Built on the stack around a key for one open().
class DocumentKeyOpener
{
public:
    explicit DocumentKeyOpener(const brv::data::DocumentKey& key);
    ~DocumentKeyOpener();

    // `window` parents every dialog and sends every request. True when the select request was sent.
    bool open(AbstractViewWindow* window) const;

private:
    DocumentKeyReader m_reader;
};
