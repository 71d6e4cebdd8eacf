// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>

namespace ui {

// Monotonic time in milliseconds, by which the windows' timers keep their schedules.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
};

// The program's clock: the system's monotonic clock, counted from the clock's creation.
class SteadyClock final : public Clock
{
public:
    SteadyClock() { m_start.start(); }
    qint64 nowMs() const override { return m_start.elapsed(); }

private:
    QElapsedTimer m_start;
};

} // namespace ui
