// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/uniformsource.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace draw {
namespace {

std::uint32_t clockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

float SeededSource::next()
{
    // The engine's 32 bits rounded to single precision and scaled into [0, 1); one that rounds up
    // to 1 becomes the float just below. Formed here rather than by the library's distribution,
    // which from GCC 16 on draws such a number again: a seed draws alike with every release.
    ++m_taken;
    return std::min(std::ldexp(roundedToFloat(float(m_engine())), -32), largestBelowOne);
}

ClockSource::ClockSource()
    : SeededSource(clockSeed())
{
}

void ClockSource::reseed()
{
    m_engine.seed(clockSeed());
}

} // namespace draw
