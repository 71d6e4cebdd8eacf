/*
 * Splits the planned draws over threads and adds up what they count. simulate starts one drawShare
 * per thread, which fills a Tally of its own, so counting needs no locks; the threads share with
 * the caller only the stop flag and a progress counter each. Sums do not depend on which thread
 * ends first, so a run that is not stopped repeats exactly.
 */
#include "odds/simulation.h"

#include "draw/groupdraw.h"
#include "draw/knockoutdraw.h"

#include <QElapsedTimer>

#include <array>
#include <chrono>
#include <future>
#include <numeric>
#include <random>

namespace odds {
namespace {

// Each thread reports its progress on a cache line of its own.
struct alignas(64) Progress
{
    std::atomic<qint64> done { 0 };
};

std::uint32_t threadSeed(quint32 seed, int thread)
{
    // Mixed rather than added: with a sum, seed 5 on thread 1 and seed 6 on thread 0 would make
    // the same draws.
    std::seed_seq sequence { seed, quint32(thread) };
    std::array<std::uint32_t, 1> threadSeed;
    sequence.generate(threadSeed.begin(), threadSeed.end());
    return threadSeed[0];
}

qint64 threadShare(const SimulationPlan &plan, int thread)
{
    // The first threads take one draw more until the remainder is used up: 10 draws on 4 threads
    // are 3, 3, 2 and 2.
    return plan.draws / plan.threads + (thread < plan.draws % plan.threads);
}

Tally drawShare(
    qint64 draws, std::uint32_t seed, const std::atomic<bool> &stop, std::atomic<qint64> &done)
{
    draw::GroupRanks groupRanks;
    draw::SlotFlags usedSlot;
    draw::KnockoutRanks knockoutRanks;
    draw::KnockoutFlags koUsed;
    Tally tally;
    draw::SeededSource source(seed);
    // Stop is looked at between full draws, so a tally cut short still holds groups and knockout
    // for each draw it counts.
    while (tally.draws < draws && !stop.load(std::memory_order_relaxed)) {
        draw::drawPotRanks(groupRanks, usedSlot, source);
        for (int pot = 1; pot <= draw::potCount; ++pot) {
            for (int group = 1; group <= draw::potSize(pot); ++group)
                ++tally.groupPots[pot - 1](groupRanks(pot, group), group);
        }
        // The knockout draw's reseed is the clock's, which a seeded run leaves out.
        draw::drawKnockoutRanks(knockoutRanks, koUsed, source);
        for (int pair = 1; pair <= draw::knockoutPairs; ++pair) {
            const int top = knockoutRanks.top(pair);
            const int next = knockoutRanks.next(pair);
            ++tally.koTop(top, pair);
            ++tally.koNext(next, pair);
            ++tally.meetings(top, next);
        }
        // Relaxed order is enough for a progress figure, as the counts themselves reach the caller
        // through the future.
        done.store(++tally.draws, std::memory_order_relaxed);
    }
    tally.uniforms = source.taken();
    return tally;
}

} // namespace

Tally &Tally::operator+=(const Tally &other)
{
    draws += other.draws;
    uniforms += other.uniforms;
    for (int pot = 0; pot < draw::potCount; ++pot)
        groupPots[pot] += other.groupPots[pot];
    koTop += other.koTop;
    koNext += other.koNext;
    meetings += other.meetings;
    return *this;
}

Tally simulate(const SimulationPlan &plan, const std::atomic<bool> &stop,
    const std::function<void(qint64 done)> &progress)
{
    // Sized before the first thread starts, since each holds a reference into it, and declared
    // before the futures, whose destructors wait for their threads.
    std::vector<Progress> threadProgress(plan.threads);
    std::vector<std::future<Tally>> shares;
    for (int thread = 0; thread < plan.threads; ++thread) {
        shares.push_back(std::async(std::launch::async, drawShare, threadShare(plan, thread),
            threadSeed(plan.seed, thread), std::cref(stop), std::ref(threadProgress[thread].done)));
    }
    const auto doneSoFar = [&threadProgress] {
        return std::accumulate(threadProgress.begin(), threadProgress.end(), qint64(0),
            [](qint64 sum, const Progress &p) { return sum + p.done.load(); });
    };
    Tally total;
    for (auto &share : shares) {
        // Shares are awaited in thread order, but each report sums the progress of all threads.
        while (share.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout) {
            if (progress)
                progress(doneSoFar());
        }
        total += share.get();
    }
    return total;
}

double uniformNanoseconds(int samples)
{
    draw::SeededSource seeded(1);
    // Read back through a volatile pointer, the source's type is hidden from the compiler: next()
    // stays a virtual call, as it is in the draws.
    draw::UniformSource *volatile hidden = &seeded;
    draw::UniformSource &source = *hidden;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < samples; ++i)
        source.next();
    return double(timer.nsecsElapsed()) / samples;
}

} // namespace odds
