#pragma once

#include "draw/onebased.h"

#include <QString>

namespace draw {

constexpr int potCount = 4;
constexpr int groupCount = 62; // groups, and ranks in each of pots 1 to 3
constexpr int fourTeamGroups = 21; // groups 1 to 21 also get a team from pot 4, which holds 21
constexpr int knockoutPairs = 31;

constexpr int potSize(int pot)
{
    return pot == potCount ? fourTeamGroups : groupCount;
}

// potTeams(pot, rank) before the draw, groupTeams(pot, group) after it; unused cells stay empty.
using TeamGrid = Grid<QString, potCount, groupCount>;
using KnockoutList = OneBased<QString, knockoutPairs>;

// Writes the 207 entries in seeding order: pot 1 ranks 1 to 62, pots 2 and 3 likewise, pot 4 ranks
// 1 to 21.
void fillGroupPots(TeamGrid &potTeams);

// Writes the country names of pot-1 entries 1 to 31 into koTop and of entries 32 to 62 into koNext.
void fillKnockoutPots(KnockoutList &koTop, KnockoutList &koNext);

} // namespace draw
