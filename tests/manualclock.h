#pragma once

#include "ui/clock.h"

// A clock that stands still until a test moves it on.
class ManualClock final : public ui::Clock
{
public:
    qint64 nowMs() const override { return m_nowMs; }
    void advance(qint64 ms) { m_nowMs += ms; }

private:
    qint64 m_nowMs = 0;
};
