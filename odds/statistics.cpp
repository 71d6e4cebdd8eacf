// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odds/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace odds {
namespace {

constexpr double z99 = 2.5758293035489004; // two-sided 99 % point of the standard normal

// Q(a, x) = Γ(a, x) / Γ(a): a series for P = 1 - Q below a + 1, Lentz's continued fraction
// above.
double upperGammaRatio(double a, double x)
{
    if (x <= 0.0)
        return 1.0;
    constexpr double epsilon = 1e-15;
    const double prefactor = std::exp(a * std::log(x) - x - std::lgamma(a));
    if (x < a + 1.0) {
        double term = 1.0 / a;
        double sum = term;
        for (int n = 1; std::abs(term) > sum * epsilon; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1.0 - sum * prefactor;
    }
    constexpr double tiny = std::numeric_limits<double>::min() / epsilon;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double fraction = d;
    for (int n = 1; n <= 1000; ++n) {
        const double an = -n * (n - a);
        b += 2.0;
        d = an * d + b;
        d = 1.0 / (std::abs(d) < tiny ? tiny : d);
        c = b + an / c;
        c = std::abs(c) < tiny ? tiny : c;
        fraction *= d * c;
        if (std::abs(d * c - 1.0) < epsilon)
            break;
    }
    return fraction * prefactor;
}

} // namespace

Share simulatedShare(qint64 count, qint64 draws)
{
    if (draws == 0)
        return {};
    const double n = double(draws);
    const double p = count / n;
    const double z2 = z99 * z99;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double halfWidth = z99 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // The interval holds the share it is around, which rounding can miss by a hair at a share of 0
    // or 1 (x87's 80 bits do), and lies within [0, 1].
    return { p, std::clamp(centre - halfWidth, 0.0, p), std::clamp(centre + halfWidth, p, 1.0) };
}

double chiSquareTail(double x, int degrees)
{
    return upperGammaRatio(0.5 * degrees, 0.5 * x);
}

qint64 drawsForFit(const OddsGrid &odds)
{
    double smallest = 1.0;
    for (int rank = 1; rank <= odds.size(); ++rank) {
        for (int pick = 1; pick <= odds.size(); ++pick)
            smallest = std::min(smallest, odds(rank, pick));
    }
    return qint64(std::ceil(5.0 / smallest));
}

double smallestRankPValue(const CountGrid &counts, const OddsGrid &odds, qint64 draws)
{
    double smallest = 1.0;
    for (int rank = 1; rank <= odds.size(); ++rank) {
        double statistic = 0.0;
        for (int pick = 1; pick <= odds.size(); ++pick) {
            const double expected = odds(rank, pick) * double(draws);
            const double deviation = double(counts(rank, pick)) - expected;
            statistic += deviation * deviation / expected;
        }
        smallest = std::min(smallest, chiSquareTail(statistic, odds.size() - 1));
    }
    return smallest;
}

double potFitPValue(const CountGrid &counts, const OddsGrid &odds, qint64 draws)
{
    return std::min(1.0, smallestRankPValue(counts, odds, draws) * odds.size());
}

} // namespace odds
