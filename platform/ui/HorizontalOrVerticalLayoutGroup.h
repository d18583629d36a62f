#pragma once
// Lays children out one after another along a line.
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Lines the children up one after another (top to bottom, or left to right) with `spacing`
// between them, each at its own size along the line. Across the line a child keeps its size,
// or fills the group's inner size when the group controls that size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Vertical groups: the children's width fills the inner width.
    bool childControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value) { _controlWidth = value; }
    // Horizontal groups: the children's height fills the inner height.
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value) { _controlHeight = value; }

    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _isVertical(vertical) {}
    void PlaceChildren(const std::vector<RectTransform*>& children) override;

private:
    bool _isVertical;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
};

} // namespace engine
