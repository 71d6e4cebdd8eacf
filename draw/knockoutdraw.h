#pragma once

#include "catalogue.h"
#include "uniformsource.h"

namespace draw {

// The knockout draw as its window holds it: pair i is koTopDrawn(i) against koNextDrawn(i).
struct KnockoutDraw
{
    KnockoutList koTop;
    KnockoutList koNext;
    KnockoutList koTopDrawn;
    KnockoutList koNextDrawn;
    OneBased<qint16, knockoutPairs>
        koUsed; // trueFlag for an index already drawn in the current pot
};

// Reseeds the source, fills the knockout pots and draws each of them into its column of pairs.
void drawKnockoutPairs(KnockoutDraw &draw, UniformSource &source);

// Pairs first to last, each as "top - next" followed by a carriage return.
QString knockoutColumnText(const KnockoutDraw &draw, int first, int last);

} // namespace draw
