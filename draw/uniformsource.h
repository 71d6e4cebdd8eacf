// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <cstdint>
#include <random>

namespace draw {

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
    std::uniform_real_distribution<float> m_uniform { 0.0f, 1.0f };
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
