#pragma once

namespace resources {

// Registers the client resource bundle (":resources/...", the time-zone table among them). It is compiled into
// a static library, so the program must call this once before it reads any of it; calling it again is harmless.
void InitClientResources();

} // namespace resources
