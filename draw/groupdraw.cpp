#include "groupdraw.h"

#include "rejection.h"

#include <array>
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

void drawGroups(GroupDraw &draw, UniformSource &source)
{
    std::array<qint16, groupCount> ranks;
    for (int pot = 1; pot <= potCount; ++pot) {
        const qint16 size = potSize(pot);
        // Group g gets the g-th rank drawn from the pot.
        drawSlots(size, draw.usedSlot, source, std::span(ranks).first(size));
        for (int group = 1; group <= size; ++group)
            draw.groupTeams(pot, group) = draw.potTeams(pot, ranks[group - 1]);
        draw.usedSlot.fill(falseFlag);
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
