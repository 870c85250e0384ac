/*
 * Lays out the hand in two rows of cells, and translates between cells, cell numbers and pixel
 * positions. All distances follow the column count fixed in the constructor, so a grid has to be
 * built anew for a hand of another size.
 */
#include "views/table/TileGrid.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

// Half the tiles, rounded up, must fit in a row: 23 tiles give 12 columns and a scale of 10/12.
TileGrid::TileGrid(int tileCount) : _columns(std::max(Consts::TILES_PER_ROW, (tileCount + ROWS - 1) / ROWS)) {}

Point TileGrid::positionOf(Cell cell) const {
    // A smaller tile still stands on its shelf.
    return {Consts::TILES_HAND_X_POSITION + cell.column * Consts::TILE_WIDTH * tileScale(),
            cell.row * Consts::HAND_TILES_SECOND_ROW + Consts::TILE_HEIGHT * (1 - tileScale())};
}

TileGrid::Cell TileGrid::nearestCell(Point position) const {
    const Point offset = position - positionOf({});
    const double column = std::floor(offset.x / (Consts::TILE_WIDTH * tileScale()) + 0.5);
    // The column is clamped while still a double, so a position far off the stand cannot overflow
    // the int.
    return {offset.y > Consts::TILE_HEIGHT / 2 ? 1 : 0, static_cast<int>(std::clamp(column, 0.0, _columns - 1.0))};
}

std::optional<TileGrid::Cell> TileGrid::firstFreeCell(const Cells& taken) const {
    for (int number = 0; number < ROWS * _columns; ++number)
        if (std::ranges::find(taken, cell(number)) == taken.end())
            return cell(number);
    return std::nullopt;
}

void TileGrid::pushAside(Cells& tiles, std::size_t dropped) const {
    // The push visits every cell in turn, so it ends at the latest at a free one.
    if (!firstFreeCell(tiles))
        return;
    int direction = -1;
    int turns = 0;
    for (Cell* moved = &tiles[dropped];;) {
        const auto pushed =
            std::ranges::find_if(tiles, [&](const Cell& tile) { return &tile != moved && tile == *moved; });
        if (pushed == tiles.end())
            return;
        moved = &*pushed;
        if (contains({moved->row, moved->column + direction})) {
            moved->column += direction;
            continue;
        }
        // At the end of a row the tile stays put. The next pass finds the tile it still collides
        // with and pushes that one the other way; every second turn also changes the row.
        direction = -direction;
        if (++turns % 2 == 0)
            moved->row = 1 - moved->row;
    }
}

} // namespace kestrova
