#pragma once

#include "common/Consts.h"
#include "platform/display/Geometry.h"

#include <optional>
#include <vector>

namespace kestrova {

/// The two rows of cells on the tile stand. It has ten columns, or as many narrower ones as a larger hand needs.
class TileGrid {
public:
    static constexpr int ROWS = 2;

    struct Cell {
        int row = 0;
        int column = 0;

        bool operator==(const Cell&) const = default;
    };
    using Cells = std::vector<Cell>;

    explicit TileGrid(int tileCount = 0);

    /// The scale at which a tile fills a cell.
    double tileScale() const { return static_cast<double>(Consts::TILES_PER_ROW) / _columns; }
    bool contains(Cell cell) const { return cell.column >= 0 && cell.column < _columns; }

    /// Cells are numbered in reading order.
    Cell cell(int number) const { return {number / _columns, number % _columns}; }
    int numberOf(Cell cell) const { return cell.row * _columns + cell.column; }
    Point positionOf(Cell cell) const;
    Cell nearestCell(Point position) const;
    std::optional<Cell> firstFreeCell(const Cells& taken) const;

    /// Moves tiles aside until the one at index `dropped` has its cell to itself and no two share one.
    void pushAside(Cells& tiles, std::size_t dropped) const;

private:
    int _columns;
};

} // namespace kestrova
