#pragma once

#include "odds/squaregrid.h"

namespace odds {

// A share of simulated draws with its 99 % confidence interval.
struct Share
{
    double value = 0.0;
    double low = 0.0;
    double high = 1.0;
};

// count of draws, with Wilson's score interval, which stays inside [0, 1] also for rare events;
// without draws the interval is all of [0, 1].
Share simulatedShare(qint64 count, qint64 draws);

// The chance that a chi-square variable with the given degrees of freedom is at least x.
double chiSquareTail(double x, int degrees);

// The draws the chi-square approximation needs: enough for every expected count to reach 5.
qint64 drawsForFit(const OddsGrid &odds);

// The smallest of the p-values of Pearson's chi-square of each rank's counts against its exact
// odds, whose draws are independent. Meaningful from drawsForFit() on.
double smallestRankPValue(const CountGrid &counts, const OddsGrid &odds, qint64 draws);

// One p-value for a pot: Pearson's chi-square of each rank's counts against its exact odds, whose
// draws are independent, and the smallest p-value times the number of ranks (Bonferroni), which
// holds whatever the dependence between the ranks of one draw. Meaningful from drawsForFit() on.
double potFitPValue(const CountGrid &counts, const OddsGrid &odds, qint64 draws);

} // namespace odds
