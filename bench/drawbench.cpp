// The draws against the bare cost of the uniform numbers they take: each draw runs on a seeded
// source, and its baseline takes as many numbers, on average, from a source seeded the same.
// Besides Google Benchmark's report, prints "median NAME NANOSECONDS" for each benchmark and
// "numbers NAME COUNT" for each draw, for bench/run.sh to read.

#include "draw/groupdraw.h"
#include "draw/knockoutdraw.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t seed = 20070418;
constexpr int countedDraws = 2000;

// The mean count of numbers one draw takes, over as many draws in a row as counted here.
double numbersPerDraw(const std::function<void(draw::UniformSource &)> &oneDraw)
{
    draw::SeededSource source(seed);
    for (int i = 0; i < countedDraws; ++i)
        oneDraw(source);
    return double(source.taken()) / countedDraws;
}

void groupDraw(benchmark::State &state)
{
    draw::SeededSource source(seed);
    draw::GroupDraw groupDraw;
    draw::fillGroupPots(groupDraw.potTeams);
    for (auto _ : state) {
        draw::drawGroups(groupDraw, source);
        benchmark::DoNotOptimize(groupDraw);
    }
}

void knockoutDraw(benchmark::State &state)
{
    draw::SeededSource source(seed);
    draw::KnockoutDraw knockoutDraw;
    for (auto _ : state) {
        draw::drawKnockoutPairs(knockoutDraw, source);
        benchmark::DoNotOptimize(knockoutDraw);
    }
}

// Takes the given count of numbers per iteration, through the interface the draws use.
void uniformNumbers(benchmark::State &state, double perDraw)
{
    draw::SeededSource seeded(seed);
    draw::UniformSource *source = &seeded;
    benchmark::DoNotOptimize(source); // keeps next() a virtual call, as it is in the draws
    const auto count = std::lround(perDraw);
    for (auto _ : state) {
        for (long i = 0; i < count; ++i)
            benchmark::DoNotOptimize(source->next());
    }
    state.counters["numbers"] = double(count);
}

// The console report, keeping the medians of repeated runs aside.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    MedianReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians.emplace_back(run.run_name.function_name, run.GetAdjustedCPUTime());
        }
    }
    const std::vector<std::pair<std::string, double>> &medians() const { return m_medians; }

private:
    std::vector<std::pair<std::string, double>> m_medians;
};

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const double groupNumbers = numbersPerDraw([](draw::UniformSource &source) {
        static draw::GroupDraw groupDraw = [] {
            draw::GroupDraw filled;
            draw::fillGroupPots(filled.potTeams);
            return filled;
        }();
        draw::drawGroups(groupDraw, source);
    });
    const double knockoutNumbers = numbersPerDraw([](draw::UniformSource &source) {
        static draw::KnockoutDraw knockoutDraw;
        draw::drawKnockoutPairs(knockoutDraw, source);
    });

    for (auto *registered : {
             benchmark::RegisterBenchmark("group_draw", groupDraw),
             benchmark::RegisterBenchmark("group_numbers", uniformNumbers, groupNumbers),
             benchmark::RegisterBenchmark("knockout_draw", knockoutDraw),
             benchmark::RegisterBenchmark("knockout_numbers", uniformNumbers, knockoutNumbers),
         }) {
        registered->Unit(benchmark::kNanosecond)
            ->MinTime(0.1)
            ->Repetitions(7)
            ->ReportAggregatesOnly(true);
    }

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf(
        "numbers group_draw %.1f\nnumbers knockout_draw %.1f\n", groupNumbers, knockoutNumbers);
    for (const auto &[name, nanoseconds] : reporter.medians())
        std::printf("median %s %.1f\n", name.c_str(), nanoseconds);
    return 0;
}
