/*
 * Collects each benchmark run's real time per iteration while passing every report on to the
 * console reporter, and after all runs prints a table that pairs each figure run with the floor
 * run carrying the same arguments. ReportRuns fills m_nanoseconds, and m_medians keeps a median
 * from being replaced by a single run of the same name. Finalize reads only that map, so it gives
 * rows only for runs that ReportRuns has already recorded.
 */
#include "bench/support/floorreporter.h"

#include <cstdio>

namespace benchsupport {

namespace {

constexpr double NANOSECONDS_PER_SECOND = 1e9;
const char* const MEDIAN = "median";

// The part of a run's name after its function's name, or nothing when the run is not the function's.
bool Arguments(const std::string& name, const std::string& function, std::string& arguments)
{
    // The run belongs to the function only when its name starts with the function's name and
    // either ends there or goes on with '/', so "BM_Floor2/100" is not a run of "BM_Floor".
    if (name.compare(0, function.size(), function) != 0
        || (name.size() > function.size() && name[function.size()] != '/')) {
        return false;
    }
    // The arguments keep their leading '/', e.g. "/100/real_time", so the floor's name plus them
    // is the full name of the matching floor run.
    arguments = name.substr(function.size());
    return true;
}

} // namespace

FloorReporter::FloorReporter(std::vector<Pair> pairs)
    : m_pairs(std::move(pairs))
{ }

void FloorReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the median stands for the figure; without, the one run does.
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations <= 0) {
            continue;
        }
        // Dividing by the unit's multiplier gives seconds: 2.5 in milliseconds is 2.5 / 1e3 * 1e9
        // = 2.5e6 ns.
        const double nanoseconds
            = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * NANOSECONDS_PER_SECOND;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == MEDIAN) {
            // A median is keyed by run_name, the name without the aggregate's suffix, so it takes
            // the same key as the plain runs and overwrites them.
            m_medians.insert(run.run_name.str());
            m_nanoseconds[run.run_name.str()] = nanoseconds;
        } else if (run.run_type == Run::RT_Iteration && m_medians.count(run.benchmark_name()) == 0) {
            m_nanoseconds[run.benchmark_name()] = nanoseconds;
        }
    }
}

void FloorReporter::Finalize()
{
    ConsoleReporter::Finalize();
    bool header = false;
    for (const Pair& pair : m_pairs) {
        for (const auto& [name, nanoseconds] : m_nanoseconds) {
            std::string arguments;
            if (!Arguments(name, pair.figure, arguments)) {
                continue;
            }
            const auto floor = m_nanoseconds.find(pair.floor + arguments);
            // A missing floor or one of zero time is skipped because the ratio divides by it; the
            // header is printed only when a row follows.
            if (floor == m_nanoseconds.end() || floor->second <= 0) {
                continue;
            }
            if (!header) {
                std::printf("\n%-52s %14s %-52s %14s %7s %12s\n", "figure", "time (us)", "floor", "time (us)", "ratio",
                    "added (us)");
                header = true;
            }
            // For example, 3e6 ns against a 2e6 ns floor prints 3000.0, 2000.0, ratio 1.50 and
            // 1000.0 added.
            std::printf("%-52s %14.1f %-52s %14.1f %7.2f %12.1f\n", name.c_str(), nanoseconds / 1e3,
                floor->first.c_str(), floor->second / 1e3, nanoseconds / floor->second,
                (nanoseconds - floor->second) / 1e3);
        }
    }
    std::fflush(stdout);
}

int RunWithFloors(int argc, char** argv, std::vector<FloorReporter::Pair> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    FloorReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
