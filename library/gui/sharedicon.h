#pragma once

#include <QIcon>

// One QIcon per picture for the whole application: the first call for a resource path reads it, later calls
// share that icon (QIcon is implicitly shared), so a list of thousands of items decodes each picture once. The
// icons live until the application object goes.
namespace sharedicon {

QIcon Icon(const char* path);

} // namespace sharedicon
