#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

// The console report of a benchmark program, followed by one line per figure that has a floor: the figure's time,
// the floor's, their ratio and the time that the figure adds to the floor. A pair names two benchmark functions;
// their runs are matched by the arguments that follow the name ("BM_Exchange/100/real_time" with
// "BM_Floor/100/real_time").
class FloorReporter : public benchmark::ConsoleReporter
{
public:
    struct Pair
    {
        std::string figure;
        std::string floor;
    };

    explicit FloorReporter(std::vector<Pair> pairs);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Pair> m_pairs;
    // Each run's real time per iteration in nanoseconds (the median of its repetitions, where it has them), by its
    // full name.
    std::map<std::string, double> m_nanoseconds;
    std::set<std::string> m_medians;
};

// Runs the benchmarks that the command line selects with the report above; the exit code for main().
int RunWithFloors(int argc, char** argv, std::vector<FloorReporter::Pair> pairs);

} // namespace benchsupport
