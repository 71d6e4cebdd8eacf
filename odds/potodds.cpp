/*
 * Computes exact odds by following a pot pick by pick, with no random numbers. pickOdds() carries
 * the chance of each state of the two end ranks from one pick to the next and fills a rank-by-pick
 * grid as it goes. The group and knockout odds are such grids, kept in function statics, and the
 * meeting odds combine the knockout grid with itself.
 */
#include "odds/potodds.h"

#include "draw/catalogue.h"

#include <array>

namespace odds {

OddsGrid pickOdds(int n)
{
    Q_ASSERT(n >= 2);
    const int interior = n - 2;
    OddsGrid odds(n);
    // freeEnds[first][last]: the chance that rank 1 (first) and rank n (last) are still free. The
    // interior ranks weigh the same, so which of them are free does not matter, only how many.
    using EndChances = std::array<std::array<double, 2>, 2>;
    EndChances freeEnds {};
    freeEnds[1][1] = 1.0;
    for (int pick = 1; pick <= n; ++pick) {
        EndChances after {};
        for (int first : { 0, 1 }) {
            for (int last : { 0, 1 }) {
                const double chance = freeEnds[first][last];
                // The skip also guards the division: at pick n with both ends free, freeInterior
                // is -1 and weight 0, and the NaN would spread into the grid.
                if (chance == 0.0)
                    continue;
                const int freeInterior = n - pick + 1 - first - last;
                // With n = 4 the first pick has weight 0.5 * 2 + 2 = 3, so each end rank gets 1/6
                // and each interior rank 1/3.
                const double weight = 0.5 * (first + last) + freeInterior;
                const double endTaken = chance * 0.5 / weight;
                const double interiorTaken = chance * freeInterior / weight;
                if (first) {
                    odds(1, pick) += endTaken;
                    after[0][last] += endTaken;
                }
                if (last) {
                    odds(n, pick) += endTaken;
                    after[first][0] += endTaken;
                }
                for (int rank = 2; rank <= n - 1; ++rank)
                    odds(rank, pick) += interiorTaken / interior;
                after[first][last] += interiorTaken;
            }
        }
        freeEnds = after;
    }
    return odds;
}

const OddsGrid &groupPotOdds(int pot)
{
    static const OddsGrid full = pickOdds(draw::groupCount);
    static const OddsGrid lastPot = pickOdds(draw::potSize(draw::potCount));
    // Any size other than groupCount gets the last pot's odds, so a pot of a third size would need
    // a grid of its own.
    return draw::potSize(pot) == draw::groupCount ? full : lastPot;
}

const OddsGrid &knockoutOdds()
{
    static const OddsGrid odds = pickOdds(draw::knockoutPairs);
    return odds;
}

double meetingOdds(int top, int next)
{
    double chance = 0.0;
    for (int pair = 1; pair <= draw::knockoutPairs; ++pair)
        chance += knockoutOdds()(top, pair) * knockoutOdds()(next, pair);
    return chance;
}

const OddsGrid &meetingGrid()
{
    static const OddsGrid grid = [] {
        OddsGrid meetings(draw::knockoutPairs);
        for (int top = 1; top <= draw::knockoutPairs; ++top) {
            for (int next = 1; next <= draw::knockoutPairs; ++next)
                meetings(top, next) = meetingOdds(top, next);
        }
        return meetings;
    }();
    return grid;
}

} // namespace odds
