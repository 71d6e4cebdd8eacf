// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <vector>

namespace odds {

// A square table whose rows and columns are both counted from 1: ranks against the picks they come
// out at, or teams against teams.
template <typename T> class SquareGrid
{
public:
    explicit SquareGrid(int size)
        : m_size(size)
        , m_cells(std::size_t(size) * size)
    {
    }

    T &operator()(int row, int column) { return m_cells[index(row, column)]; }
    const T &operator()(int row, int column) const { return m_cells[index(row, column)]; }
    int size() const { return m_size; }

    SquareGrid &operator+=(const SquareGrid &other)
    {
        Q_ASSERT(other.m_size == m_size);
        for (std::size_t i = 0; i < m_cells.size(); ++i)
            m_cells[i] += other.m_cells[i];
        return *this;
    }
    bool operator==(const SquareGrid &) const = default;

private:
    std::size_t index(int row, int column) const
    {
        Q_ASSERT(row >= 1 && row <= m_size && column >= 1 && column <= m_size);
        return std::size_t(row - 1) * m_size + column - 1;
    }

    int m_size;
    std::vector<T> m_cells;
};

// odds(rank, pick): the chance that a pot's rank comes out at that pick.
using OddsGrid = SquareGrid<double>;
// counts(rank, pick): how often it did.
using CountGrid = SquareGrid<qint64>;

} // namespace odds
