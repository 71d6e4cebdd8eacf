// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <random>

namespace draw {

// The value rounded to single precision, as its type says, on every processor. On x87, all that
// Debian's i386 may assume, GCC computes float expressions in 80-bit registers and rounds them only
// when it stores them (for C++ no option of GCC 12 makes it round each operation), so u * 30 + 1
// would round once, not twice, and pick another index for some u than on amd64 or arm64. There it
// must make a store through volatile; where floats are computed as floats, the value is rounded
// already, and the store would only hold up every draw.
inline float roundedToFloat(float value)
{
    if constexpr (FLT_EVAL_METHOD == 0)
        return value;
    volatile float stored = value;
    return stored;
}

// The largest number the uniform source yields.
constexpr float largestBelowOne = 1.0f - std::numeric_limits<float>::epsilon() / 2;

// Where the draws take their chance from: single-precision numbers uniform in [0, 1).
class UniformSource
{
public:
    virtual ~UniformSource() = default;
    virtual float next() = 0;
    // The program's source starts afresh from the clock here; sources that replay a run ignore it.
    virtual void reseed() { }
};

// A Mersenne Twister with a fixed seed: the same seed gives the same draws.
class SeededSource : public UniformSource
{
public:
    explicit SeededSource(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    float next() override;
    // How many numbers next() has returned so far: what a draw costs, counted in numbers.
    qint64 taken() const { return m_taken; }

protected:
    std::mt19937 m_engine;

private:
    qint64 m_taken = 0;
};

// The program's own source, seeded from the clock on creation and on every reseed().
class ClockSource final : public SeededSource
{
public:
    ClockSource();
    void reseed() override;
};

} // namespace draw
