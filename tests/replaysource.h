#pragma once

#include "draw/uniformsource.h"

#include <QList>

// Replays the given numbers in order, then goes on with a seeded generator so a draw always ends.
class ReplaySource final : public draw::UniformSource
{
public:
    explicit ReplaySource(QList<float> values)
        : m_values(std::move(values))
    {
    }
    float next() override
    {
        ++m_taken;
        return m_taken <= m_values.size() ? m_values[m_taken - 1] : m_rest.next();
    }
    int taken() const { return m_taken; }

private:
    QList<float> m_values;
    draw::SeededSource m_rest { 1 };
    int m_taken = 0;
};
