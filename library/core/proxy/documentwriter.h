#pragma once

#include "library/core/proxy/documentproxy.h"

namespace brv::data {
class Document;
}

// Fills a new document with its defaults: null ids, empty texts, the current time as both dates, and a
// descriptor that grants everything or nothing. It exists for its constructor.
class DocumentWriter : public DocumentProxy
{
public:
    // InitializeNone leaves the document alone; any other value overwrites every field with its default.
    DocumentWriter(brv::data::Document& document, Initialization initialization);
    ~DocumentWriter() override;

private:
    brv::data::Document* m_document;
};
