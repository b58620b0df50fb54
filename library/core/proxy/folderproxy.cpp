/*
 * Defines the folder proxy base's destructor out of line.
 */
#include "library/core/proxy/folderproxy.h"

FolderProxy::~FolderProxy() = default;
