#include "groupdraw.h"

#include <cmath>

namespace draw {

qint16 proposedIndex(float u, int n)
{
    // In double the product and sum are exact; lrint rounds halfway values to even.
    return static_cast<qint16>(std::lrint(double(u) * (n - 1) + 1));
}

qint16 drawSlot(qint16 n, SlotFlags &usedSlot, UniformSource &source)
{
    qint16 k;
    do
        k = proposedIndex(source.next(), n);
    while (usedSlot(k) == trueFlag);
    usedSlot(k) = trueFlag;
    return k;
}

void drawGroups(GroupDraw &draw, UniformSource &source)
{
    for (int pot = 1; pot <= potCount; ++pot) {
        const qint16 size = potSize(pot);
        for (int group = 1; group <= size; ++group)
            draw.groupTeams(pot, group) = draw.potTeams(pot, drawSlot(size, draw.usedSlot, source));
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
