// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <array>
#include <span>

namespace draw {

// The program's truth values: flags such as usedSlot and foundTeam hold -1 for true and 0 for
// false.
constexpr qint16 trueFlag = -1;
constexpr qint16 falseFlag = 0;

// A fixed-size list indexed from 1, the way pots, ranks, groups and pairs are counted.
template <typename T, int N> class OneBased
{
public:
    T &operator()(int i)
    {
        Q_ASSERT(i >= 1 && i <= N);
        return m_items[i - 1];
    }
    const T &operator()(int i) const
    {
        Q_ASSERT(i >= 1 && i <= N);
        return m_items[i - 1];
    }
    static constexpr int size() { return N; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    void fill(const T &value) { m_items.fill(value); }
    std::span<T, N> items() { return m_items; }

private:
    std::array<T, N> m_items {};
};

// A fixed-size grid whose rows and columns are both indexed from 1.
template <typename T, int Rows, int Columns> class Grid
{
public:
    T &operator()(int row, int column)
    {
        Q_ASSERT(row >= 1 && row <= Rows && column >= 1 && column <= Columns);
        return m_cells[(row - 1) * Columns + column - 1];
    }
    const T &operator()(int row, int column) const
    {
        Q_ASSERT(row >= 1 && row <= Rows && column >= 1 && column <= Columns);
        return m_cells[(row - 1) * Columns + column - 1];
    }
    // Row row's cells, column 1 first.
    std::span<T, Columns> row(int row)
    {
        Q_ASSERT(row >= 1 && row <= Rows);
        return std::span<T, Columns>(m_cells.data() + (row - 1) * Columns, Columns);
    }

private:
    std::array<T, Rows * Columns> m_cells {};
};

} // namespace draw
