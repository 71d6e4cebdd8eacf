// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/uniformsource.h"

#include <algorithm>
#include <chrono>

namespace draw {
namespace {

std::uint32_t clockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

float SeededSource::next()
{
    // A number that rounds up to 1 the library's distribution turns into the float just below; on
    // x87 it tests the number before rounding it, so the same turn is taken here, after.
    ++m_taken;
    return std::min(roundedToFloat(m_uniform(m_engine)), largestBelowOne);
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
