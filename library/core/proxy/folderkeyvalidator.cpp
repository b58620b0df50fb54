/*
 * Builds a folder key's condition set through KeyValidator and adds ViewPermissionDenied when the
 * key's view-folder-contents permission bit is clear.
 */
#include "library/core/proxy/folderkeyvalidator.h"

FolderKeyValidator::FolderKeyValidator(const brv::data::FolderKey& key, const boost::local_time::tz_database& database)
    : KeyValidator<FolderKeyReader>(FolderKeyReader(key), database)
{
    if (!FolderKeyReader(key).permission(FolderKeyProxy::PermissionViewFolderContents)) {
        addConditions(ViewPermissionDenied);
    }
}

FolderKeyValidator::~FolderKeyValidator() = default;
