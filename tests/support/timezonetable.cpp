/*
 * Loads the embedded time-zone table into TimeZoneDatabase on the first call only, tracked by a
 * function-local flag. Every call then passes setDefaultTimeZone an empty string.
 */
#include "tests/support/timezonetable.h"

#include "library/core/lib/timezonedatabase.h"
#include "library/core/lib/utils.h"
#include "resources/clientresources.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

const char* const TABLE_RESOURCE = ":resources/resource.tmz";

} // namespace

void LoadTimeZoneTable()
{
    static bool loaded = false;
    TimeZoneDatabase& database = TimeZoneDatabase::instance();
    if (!loaded) {
        resources::InitClientResources();
        QTemporaryFile copy;
        const QString path = utils::CopyResourceToTempororyFile(TABLE_RESOURCE, copy);
        // ASSERT_FALSE returns from this function on failure and leaves loaded false, so a later
        // call tries the load again.
        ASSERT_FALSE(path.isNull()) << "cannot copy " << TABLE_RESOURCE;
        database.loadFromFile(path.toStdString());
        loaded = true;
    }
    database.setDefaultTimeZone(std::string());
}

} // namespace testsupport
