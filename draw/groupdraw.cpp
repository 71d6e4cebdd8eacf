#include "draw/groupdraw.h"

#include "draw/rejection.h"

#include <cmath>

namespace draw {

qint16 proposedIndex(float u, int n)
{
    // In double the product and sum are exact; lrint rounds halfway values to even.
    return static_cast<qint16>(std::lrint(double(u) * (n - 1) + 1));
}

namespace {

// Draws `ranks.size()` free ranks from 1 to n in turn, as as many calls of drawSlot(n) would.
void drawSlots(qint16 n, SlotFlags &usedSlot, UniformSource &source, std::span<qint16> ranks)
{
    drawFreeIndices(usedSlot, ranks, [n, &source] { return proposedIndex(source.next(), n); });
}

} // namespace

qint16 drawSlot(qint16 n, SlotFlags &usedSlot, UniformSource &source)
{
    qint16 k;
    drawSlots(n, usedSlot, source, std::span(&k, 1));
    return k;
}

void drawPotRanks(GroupRanks &groupRanks, SlotFlags &usedSlot, UniformSource &source)
{
    for (int pot = 1; pot <= potCount; ++pot) {
        const qint16 size = potSize(pot);
        // Group g gets the g-th rank drawn from the pot.
        drawSlots(size, usedSlot, source, groupRanks.row(pot).first(size));
        usedSlot.fill(falseFlag);
    }
}

void drawGroups(GroupDraw &draw, UniformSource &source)
{
    GroupRanks groupRanks;
    drawPotRanks(groupRanks, draw.usedSlot, source);
    for (int pot = 1; pot <= potCount; ++pot) {
        for (int group = 1; group <= potSize(pot); ++group)
            draw.groupTeams(pot, group) = draw.potTeams(pot, groupRanks(pot, group));
    }
}

qint16 findSwedenGroup(const TeamGrid &groupTeams)
{
    qint16 found = 0;
    for (qint16 group = 1; group <= groupCount; ++group) {
        if (groupTeams(1, group).startsWith(u"Swe"))
            found = group;
    }
    return found;
}

QStringList groupMembers(const TeamGrid &groupTeams, int group)
{
    QStringList members;
    for (int pot = 1; pot <= potCount && group <= potSize(pot); ++pot)
        members.append(groupTeams(pot, group));
    return members;
}

} // namespace draw
