#pragma once

#include "draw/catalogue.h"
#include "draw/uniformsource.h"

namespace draw {

using KnockoutFlags = OneBased<qint16, knockoutPairs>;
using KnockoutIndices = OneBased<qint16, knockoutPairs>;

// Pair i is koTop(top(i)) against koNext(next(i)).
struct KnockoutRanks
{
    KnockoutIndices top;
    KnockoutIndices next;
};

// The knockout draw as its window holds it: pair i is koTopDrawn(i) against koNextDrawn(i).
struct KnockoutDraw
{
    KnockoutList koTop;
    KnockoutList koNext;
    KnockoutList koTopDrawn;
    KnockoutList koNextDrawn;
    KnockoutFlags koUsed; // trueFlag for an index already drawn in the current pot
};

// Draws each knockout pot into its column of pairs, the top pot first, without reseeding; koUsed
// ends all clear.
void drawKnockoutRanks(KnockoutRanks &ranks, KnockoutFlags &koUsed, UniformSource &source);

// Reseeds the source, fills the knockout pots and fills the pairs with the names at the ranks
// drawKnockoutRanks draws.
void drawKnockoutPairs(KnockoutDraw &draw, UniformSource &source);

// Pairs first to last, each as "top - next" followed by a carriage return.
QString knockoutColumnText(const KnockoutDraw &draw, int first, int last);

} // namespace draw
