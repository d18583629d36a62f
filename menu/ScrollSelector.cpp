/*
 * Leaves a drag to the vertical list by disabling the horizontal strips once the finger has moved
 * far enough up or down. Update does nothing until SetUp supplies the strips, and a new touch
 * enables both directions again.
 */
#include "menu/ScrollSelector.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"

#include <cmath>

using namespace engine;

void ScrollSelector::SetUp(const std::vector<Ref<ScrollRect>>& horizontalRects) {
    _horizontalScrollRects = horizontalRects;
    _isOn = true;
}

void ScrollSelector::SetHorizontalEnabled(bool enabled) {
    for (auto& rect : _horizontalScrollRects)
        if (ScrollRect* r = rect.Get()) r->SetEnabled(enabled);
}

void ScrollSelector::Update() {
    if (!_isOn || Input::TouchCount() == 0) return;
    Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        _touchStart = touch.position;
        if (ScrollRect* v = _verticalScrollRect.Get()) v->SetEnabled(true);
        SetHorizontalEnabled(true);
    } else if (touch.phase == TouchPhase::Moved) {
        if (ScrollRect* v = _verticalScrollRect.Get()) v->SetEnabled(true);
        float distance = std::fabs(touch.position.y - _touchStart.y);
        // Measured from where the touch began, so a finger that returns within _reactionDistanceY
        // gets the strips back.
        SetHorizontalEnabled(distance <= _reactionDistanceY);
        Debug::Log(static_cast<double>(distance));
    }
}
