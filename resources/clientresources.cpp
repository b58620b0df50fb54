#include "resources/clientresources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must stand outside any namespace.
static void InitClientBundle()
{
    Q_INIT_RESOURCE(client);
}

namespace resources {

void InitClientResources()
{
    InitClientBundle();
}

} // namespace resources
