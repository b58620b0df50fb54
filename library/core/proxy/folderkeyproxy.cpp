/*
 * Defines the out-of-line destructor of the folder key bit-name base.
 */
#include "library/core/proxy/folderkeyproxy.h"

FolderKeyProxy::~FolderKeyProxy() = default;
