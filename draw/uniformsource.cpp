#include "draw/uniformsource.h"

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
    // In single precision the distribution can round up to 1 itself; such a value is drawn again.
    float u;
    do
        u = m_uniform(m_engine);
    while (u >= 1.0f);
    ++m_taken;
    return u;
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
