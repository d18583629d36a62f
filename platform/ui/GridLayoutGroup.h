#pragma once
// Lays children out in equal cells, row by row.
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, row by row from the upper left; each child is sized to the cell.
class GridLayoutGroup : public LayoutGroup {
    SKINSHELF_COMPONENT(GridLayoutGroup)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; }
    int constraintCount() const { return _constraintCount; }
    // Throws std::invalid_argument for a count below 1.
    void SetConstraintCount(int count);

    // Columns used for `childCount` children at the group's current width.
    int ColumnCount(int childCount) const;
    Vector2 PreferredSize() const override;

protected:
    void PlaceChildren(const std::vector<RectTransform*>& children) override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine
