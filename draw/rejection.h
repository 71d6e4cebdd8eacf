#pragma once

#include "draw/onebased.h"

#include <span>

namespace draw {

// Fills `drawn` with indices that were free in `taken`, in the order they come up: each
// proposal is marked taken and written down, and only one that was free moves on to the next
// place. A retry is then no branch of its own, which the processor could only guess at.
template <int N, typename Propose>
void drawFreeIndices(OneBased<qint16, N> &taken, std::span<qint16> drawn, Propose propose)
{
    for (std::size_t i = 0; i < drawn.size();) {
        const qint16 k = propose();
        const bool wasFree = taken(k) != trueFlag;
        taken(k) = trueFlag;
        drawn[i] = k;
        i += wasFree;
    }
}

} // namespace draw
