/*
 * Measures and places equal cells for a layout group. PreferredSize and PlaceChildren both ask
 * ColumnCount for the columns and round the rows up, so the measured block matches the placed one.
 * In Flexible mode both results follow the group's current width.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/engine/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// The length of `count` cells of `cell` with `spacing` between neighbours.
float BlockLength(int count, float cell, float spacing) {
    return static_cast<float>(count) * cell + static_cast<float>(std::max(0, count - 1)) * spacing;
}
} // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    if (count < 1)
        throw std::invalid_argument("a grid needs at least one column or row, not " + std::to_string(count));
    _constraintCount = count;
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    int columns;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Cells still fill row by row, so the count is a ceiling on rows: 4 children with a count
        // of 3 give 2 columns and 2 rows.
        columns = (childCount + _constraintCount - 1) / _constraintCount;
    } else {
        float inner = rectTransform()->Size().x - padding().horizontal();
        float step = _cellSize.x + _spacing.x;
        // The last column needs no spacing after it, so one is added first: inner 320, cell 100
        // and spacing 10 give 330 / 110 = 3. The 0.001 guards an exact fit against rounding error.
        columns = step > 0 ? static_cast<int>(std::floor((inner + _spacing.x + 0.001f) / step)) : 1;
    }
    return std::max(1, columns);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int columns = ColumnCount(n);
    int usedColumns = std::clamp(n, 1, columns);
    int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    float width = BlockLength(usedColumns, _cellSize.x, _spacing.x) + padding().horizontal();
    float height = BlockLength(rows, _cellSize.y, _spacing.y) + padding().vertical();
    // With no children usedColumns is still 1, so the cell width is left out here.
    return {n == 0 ? padding().horizontal() : width, height};
}

void GridLayoutGroup::PlaceChildren(const std::vector<RectTransform*>& children) {
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = ColumnCount(n);
    int usedColumns = std::min(n, columns);
    int rows = (n + columns - 1) / columns;
    Vector2 size = rectTransform()->Size();
    RectOffset p = padding();
    float blockWidth = BlockLength(usedColumns, _cellSize.x, _spacing.x);
    float blockHeight = BlockLength(rows, _cellSize.y, _spacing.y);
    // Free space goes negative when the block outgrows the inner area, and the overflow is then
    // split by the same fraction.
    float left = p.left + (size.x - p.horizontal() - blockWidth) * HorizontalFraction(childAlignment());
    float top = p.top + (size.y - p.vertical() - blockHeight) * VerticalFraction(childAlignment());
    for (int i = 0; i < n; ++i) {
        int column = i % columns;
        int row = i / columns;
        PlaceChild(children[i], left + static_cast<float>(column) * (_cellSize.x + _spacing.x),
                   top + static_cast<float>(row) * (_cellSize.y + _spacing.y), _cellSize.x, _cellSize.y);
    }
}

} // namespace engine
