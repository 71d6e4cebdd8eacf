#pragma once

#include "draw/catalogue.h"
#include "odds/squaregrid.h"

#include <array>
#include <atomic>
#include <functional>

namespace odds {

// What a run of full draws counted: each pot's ranks against the group or pair they were drawn
// into, and which knockout entries met.
struct Tally
{
    qint64 draws = 0;
    qint64 uniforms = 0; // numbers taken from the sources
    std::array<CountGrid, draw::potCount> groupPots { CountGrid(draw::potSize(1)),
        CountGrid(draw::potSize(2)), CountGrid(draw::potSize(3)), CountGrid(draw::potSize(4)) };
    CountGrid koTop { draw::knockoutPairs };
    CountGrid koNext { draw::knockoutPairs };
    CountGrid meetings { draw::knockoutPairs }; // (top entry, next entry)

    Tally &operator+=(const Tally &other);
    bool operator==(const Tally &) const = default;
};

struct SimulationPlan
{
    qint64 draws = 0;
    int threads = 1;
    quint32 seed = 0;
};

// Runs the plan's full draws, groups then knockout, split over its threads, each with its own
// generator seeded from the plan's seed and its number: the same plan gives the same tally. Stops
// early once stop is set. While the threads run, calls progress with the draws done about ten
// times a second, from the calling thread.
Tally simulate(const SimulationPlan &plan, const std::atomic<bool> &stop,
    const std::function<void(qint64 done)> &progress = {});

// What one number from the engine's generator costs this thread, in nanoseconds, timed over
// samples.
double uniformNanoseconds(int samples);

} // namespace odds
