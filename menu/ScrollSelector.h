#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

// A second way to share drags between a vertical list and its horizontal rows: while a touch
// moves, the rows scroll only as long as the finger stays within `_reactionDistanceY` pixels of
// where it went down vertically. Idle until SetUp is called; the carousel uses SecondScrollRect.
// No scene of this app creates it; it stays for scenes that list it.
class ScrollSelector : public engine::Component {
    SKINSHELF_COMPONENT(ScrollSelector)
public:
    engine::Ref<engine::ScrollRect> _verticalScrollRect;
    std::vector<engine::Ref<engine::ScrollRect>> _horizontalScrollRects;
    float _reactionDistanceY = 10;

    // Stores the horizontal rects and switches the selector on.
    void SetUp(const std::vector<engine::Ref<engine::ScrollRect>>& horizontalRects);
    bool IsOn() const { return _isOn; }

    void Update() override;

private:
    void SetHorizontalEnabled(bool enabled);

    bool _isOn = false;
    engine::Vector2 _touchStart{0, 0};
};
