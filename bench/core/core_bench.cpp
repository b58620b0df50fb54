/*
 * Benchmarks three core routines: building DbTimestamp objects from 10,000 texts shaped as the
 * server writes them, loading the time-zone table from a file into a fresh TimeZoneDatabase, and
 * making TimeZone objects for each region that the singleton database lists. Both table benchmarks
 * read one temporary copy of the table resource, made on the first call of Table() and kept until
 * exit, and skip with an error when its path is empty. LookUpRegions fills the singleton from that
 * copy only if its region list is empty.
 */
#include "library/core/lib/timezone.h"
#include "library/core/lib/timezonedatabase.h"
#include "library/core/lib/utils.h"
#include "library/database/lib/dbtimestamp.h"
#include "resources/clientresources.h"

#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int BATCH = 10000;
const char* const TABLE_RESOURCE = ":resources/resource.tmz";

// Record texts in the shapes the server writes, with and without fraction, all different.
std::vector<std::string> TimestampTexts()
{
    std::vector<std::string> texts;
    texts.reserve(BATCH);
    // Fits the longest text, 26 characters plus the terminator, e.g. i = 1 gives "2001-02-02
    // 01:01:07.000037".
    char text[40];
    for (int i = 0; i < BATCH; ++i) {
        const int month = 1 + i % 12;
        const int day = 1 + i % 28;
        const int hour = i % 24;
        const int minute = i % 60;
        const int second = (i * 7) % 60;
        // Even indexes get no fraction, so half the batch takes each shape; i = 0 gives
        // "2000-01-01 00:00:00".
        if (i % 2 == 0) {
            std::snprintf(
                text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", 2000 + i % 30, month, day, hour, minute, second);
        } else {
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%06d", 2000 + i % 30, month, day, hour,
                minute, second, i * 37 % 1000000);
        }
        texts.emplace_back(text);
    }
    return texts;
}

// The table copied out of the resources once, as the program does at start-up.
class TableFile
{
public:
    TableFile()
    {
        // Resources are registered before the copy, which reads a resource path.
        resources::InitClientResources();
        m_path = utils::CopyResourceToTempororyFile(TABLE_RESOURCE, m_file).toStdString();
    }
    const std::string& path() const { return m_path; }

private:
    QTemporaryFile m_file;
    std::string m_path;
};

const TableFile& Table()
{
    // Made once, on the first call, so the copy costs nothing inside any timed loop.
    static const TableFile table;
    return table;
}

void ReadTimestampTexts(benchmark::State& state)
{
    const std::vector<std::string> texts = TimestampTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            DbTimestamp timestamp(text);
            benchmark::DoNotOptimize(timestamp);
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(ReadTimestampTexts)->Unit(benchmark::kMillisecond);

void LoadTimeZoneTable(benchmark::State& state)
{
    if (Table().path().empty()) {
        state.SkipWithError("cannot copy the time-zone table");
        return;
    }
    for (auto _ : state) {
        // A fresh database each round, so every load starts empty instead of adding to the
        // singleton.
        TimeZoneDatabase database;
        database.loadFromFile(Table().path());
        benchmark::DoNotOptimize(database.getTimeZoneDatabase());
    }
}
BENCHMARK(LoadTimeZoneTable)->Unit(benchmark::kMillisecond);

void LookUpRegions(benchmark::State& state)
{
    if (Table().path().empty()) {
        state.SkipWithError("cannot copy the time-zone table");
        return;
    }
    TimeZoneDatabase& database = TimeZoneDatabase::instance();
    if (database.getTimeZoneDatabase().region_list().empty()) {
        database.loadFromFile(Table().path());
    }
    const std::vector<std::string> regions = database.getTimeZoneDatabase().region_list();
    for (auto _ : state) {
        for (int i = 0; i < BATCH; ++i) {
            const TimeZone zone(regions[static_cast<std::size_t>(i) % regions.size()]);
            benchmark::DoNotOptimize(zone.getTimeZone());
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(LookUpRegions)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
