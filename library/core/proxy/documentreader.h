#pragma once

#include "library/core/proxy/documentproxy.h"

namespace brv::data {
class Document;
}

// The read-only view of a document record.
class DocumentReader : public DocumentProxy
{
public:
    explicit DocumentReader(const brv::data::Document& document);
    ~DocumentReader() override;

    // True when the document holds every field a complete document has (its id and its descriptor's password
    // excepted); only presence counts, not the values.
    bool isValid() const;

private:
    const brv::data::Document* m_document;
};
