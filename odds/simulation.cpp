#include "simulation.h"

#include "groupdraw.h"
#include "knockoutdraw.h"

#include <QElapsedTimer>
#include <QHash>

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
    std::seed_seq sequence { seed, quint32(thread) };
    std::array<std::uint32_t, 1> threadSeed;
    sequence.generate(threadSeed.begin(), threadSeed.end());
    return threadSeed[0];
}

qint64 threadShare(const SimulationPlan &plan, int thread)
{
    return plan.draws / plan.threads + (thread < plan.draws % plan.threads);
}

Tally drawShare(
    qint64 draws, std::uint32_t seed, const std::atomic<bool> &stop, std::atomic<qint64> &done)
{
    // Each rank goes into the group draw as a one-character label holding its number, so a
    // drawn group reads back without looking a name up. The labels are kept in static data, so
    // copying one in the draw touches no reference count.
    static constexpr auto rankCharacters = [] {
        std::array<char16_t, draw::groupCount + 1> characters {};
        for (int rank = 1; rank <= draw::groupCount; ++rank)
            characters[rank] = char16_t(rank);
        return characters;
    }();
    draw::GroupDraw groups;
    for (int pot = 1; pot <= draw::potCount; ++pot) {
        for (int rank = 1; rank <= draw::potSize(pot); ++rank) {
            const auto *label = reinterpret_cast<const QChar *>(&rankCharacters[rank]);
            groups.potTeams(pot, rank) = QString::fromRawData(label, 1);
        }
    }
    const draw::TeamGrid &drawn = groups.groupTeams;

    draw::KnockoutDraw knockout;
    draw::fillKnockoutPots(knockout.koTop, knockout.koNext);
    // A drawn entry is a copy of its pot's entry, and every fill of the pots hands out the
    // catalogue's own characters: their address names the entry without hashing its text.
    QHash<const QChar *, int> koIndex;
    for (int i = 1; i <= draw::knockoutPairs; ++i) {
        koIndex.insert(knockout.koTop(i).constData(), i);
        koIndex.insert(knockout.koNext(i).constData(), i);
    }

    Tally tally;
    draw::SeededSource source(seed);
    while (tally.draws < draws && !stop.load(std::memory_order_relaxed)) {
        draw::drawGroups(groups, source);
        for (int pot = 1; pot <= draw::potCount; ++pot) {
            for (int group = 1; group <= draw::potSize(pot); ++group)
                ++tally.groupPots[pot - 1](drawn(pot, group).at(0).unicode(), group);
        }
        draw::drawKnockoutPairs(knockout, source);
        for (int pair = 1; pair <= draw::knockoutPairs; ++pair) {
            const int top = koIndex.value(knockout.koTopDrawn(pair).constData());
            const int next = koIndex.value(knockout.koNextDrawn(pair).constData());
            ++tally.koTop(top, pair);
            ++tally.koNext(next, pair);
            ++tally.meetings(top, next);
        }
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
