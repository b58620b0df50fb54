#pragma once

namespace testsupport {

// Loads the client's own time-zone table (the ":resources/resource.tmz" resource, copied to a temporary file as
// the program does at start-up) into the process-wide TimeZoneDatabase, once per process, and clears the default
// region. Fails the calling test when the table cannot be loaded.
void LoadTimeZoneTable();

} // namespace testsupport
