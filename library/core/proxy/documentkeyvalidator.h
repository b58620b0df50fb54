#pragma once

#include "library/core/proxy/documentkeyreader.h"
#include "library/core/proxy/keyvalidator.h"

// The conditions of a document key at this moment, the view permission included.
class DocumentKeyValidator : public KeyValidator<DocumentKeyReader>
{
public:
    DocumentKeyValidator(const brv::data::DocumentKey& key, const boost::local_time::tz_database& database);
    ~DocumentKeyValidator() override;
};
