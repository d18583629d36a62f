#pragma once
#include "platform/records/Record.h"

#include <cstdint>

// One cell of the paint grid, in texture pixels: columns startX up to endX and rows startY up to
// endY. It stands for one pixel of a 64 x 64 skin.
struct GridCell {
    int32_t startX = 0;
    int32_t endX = 0;
    int32_t startY = 0;
    int32_t endY = 0;

    GridCell() = default;
    GridCell(int32_t sX, int32_t eX, int32_t sY, int32_t eY) : startX(sX), endX(eX), startY(sY), endY(eY) {}
    bool operator==(const GridCell&) const = default;
};
SKINSHELF_RECORD(GridCell, startX, endX, startY, endY)
