#pragma once

#include "odds/squaregrid.h"

namespace odds {

// The exact odds of drawing a pot of n ranks empty, n >= 2. Each pick takes a free rank with
// weight 1/2 for ranks 1 and n and weight 1 for the others: the proposals round half to even, so
// the end ranks get half an interval, and a taken rank is simply proposed again.
OddsGrid pickOdds(int n);

// The odds of the given group pot, whose pick is the group; computed once.
const OddsGrid &groupPotOdds(int pot);

// The odds of either knockout pot, whose pick is the pair; computed once.
const OddsGrid &knockoutOdds();

// The chance that entry top of the top pot and entry next of the next pot form a pair: the two
// pots are drawn independently, so it sums over the pairs the chance that both land there.
double meetingOdds(int top, int next);

// meetingOdds(top, next) of every top and next entry; computed once.
const OddsGrid &meetingGrid();

} // namespace odds
