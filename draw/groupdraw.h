#pragma once

#include "draw/catalogue.h"
#include "draw/uniformsource.h"

#include <QStringList>

namespace draw {

using SlotFlags = OneBased<qint16, groupCount>;

// groupRanks(pot, group): the rank of that pot drawn into the group; cells (4, 22) to (4, 62) stay
// 0.
using GroupRanks = Grid<qint16, potCount, groupCount>;

// The group-stage draw as its window holds it: the pots, the groups drawn from them and the ranks
// taken.
struct GroupDraw
{
    TeamGrid potTeams;
    TeamGrid groupTeams;
    SlotFlags usedSlot; // trueFlag for a rank already drawn in the current pot
};

// Rounds u * (n - 1) + 1 to the nearest index, halfway to even: indices 1 and n come up half as
// often.
qint16 proposedIndex(float u, int n);

// Draws a free rank from 1 to n, retrying taken ones, and marks it taken.
qint16 drawSlot(qint16 n, SlotFlags &usedSlot, UniformSource &source);

// Lays a random permutation of each pot's ranks onto the groups in group order, pot 1 first, as
// drawSlot would one rank at a time; usedSlot ends all clear.
void drawPotRanks(GroupRanks &groupRanks, SlotFlags &usedSlot, UniformSource &source);

// Fills groupTeams with the entries of potTeams at the ranks drawPotRanks draws.
void drawGroups(GroupDraw &draw, UniformSource &source);

// The number of the group whose pot-1 entry begins with "Swe", or 0 if there is none.
qint16 findSwedenGroup(const TeamGrid &groupTeams);

// Group g's members in pot order: four for groups 1 to 21, three for the others.
QStringList groupMembers(const TeamGrid &groupTeams, int group);

} // namespace draw
