#pragma once

#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/keyvalidator.h"

// The conditions of a folder key at this moment, the view permission included.
class FolderKeyValidator : public KeyValidator<FolderKeyReader>
{
public:
    FolderKeyValidator(const brv::data::FolderKey& key, const boost::local_time::tz_database& database);
    ~FolderKeyValidator() override;
};
