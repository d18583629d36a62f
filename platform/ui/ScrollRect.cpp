/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel and code. Limits are
 * worked out in the viewport's local space: ContentBounds and ViewBounds feed CalculateOffset,
 * which gives the correction back to an end. Drag events only place the content; LateUpdate reads
 * the drag's speed from that movement and, after release, uses it to coast or spring back.
 * Position changes end in NotifyIfChanged, which tells listeners only when something differs from
 * the last report.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Absorbs rounding error, so content resting exactly at an end does not count as past it.
constexpr float kEpsilon = 0.001f;
}

RectTransform* ScrollRect::content() const {
    GameObject* g = _content.Get();
    return g ? g->rectTransform() : nullptr;
}

void ScrollRect::SetContent(RectTransform* content) {
    _content = Ref<GameObject>(content ? content->gameObject() : nullptr);
    // Starts the speed measurement from the new content's own position; otherwise a swap during a
    // drag would read as a sudden jump.
    if (content) _previousPosition = content->anchoredPosition();
}

RectTransform* ScrollRect::viewport() const {
    GameObject* g = _viewport.Get();
    // Without a viewport of its own, the view's own rectangle is the window.
    return g ? g->rectTransform() : rectTransform();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = Ref<GameObject>(viewport ? viewport->gameObject() : nullptr);
}

Vector2 ScrollRect::LocalPoint(Vector2 screenPoint) const {
    // Screen pixels are taken as world coordinates on the plane z = 0.
    Vector3 p = viewport()->InverseTransformPoint(Vector3(screenPoint, 0));
    return {p.x, p.y};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = viewport()->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Takes the box around the content's four corners in viewport space, so it can be compared
// directly with ViewBounds even when the content is scaled or rotated.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    if (!c) return {};
    RectTransform* view = viewport();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (auto& corner : corners) {
        Vector3 p = view->InverseTransformPoint(corner);
        b.min = glm::min(b.min, Vector2(p.x, p.y));
        b.max = glm::max(b.max, Vector2(p.x, p.y));
    }
    // A content smaller than the view rests where its pivot puts it.
    Bounds v = ViewBounds();
    Vector2 size = b.size();
    Vector2 centre = (b.min + b.max) * 0.5f;
    Vector2 excess = v.size() - size;
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            // Grows the bounds to the view's size, placed so that the content's resting place
            // gives no offset. Content 0 to 60 with pivot 0 in a view 0 to 100 has its centre
            // moved from 30 to 50, so the bounds become 0 to 100 and it rests at the left edge.
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = v.size()[a];
        }
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// Tests the content as if moved by delta and returns what must be added to bring it back within
// its ends, or zero. With content 0 to 300 and a view 0 to 100, delta 20 gives -20, and delta -250
// leaves the right edge at 50 and gives 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (_movementType == MovementType::Unrestricted || !content()) return offset;
    Bounds c = ContentBounds();
    Bounds v = ViewBounds();
    Vector2 min = c.min + delta;
    Vector2 max = c.max + delta;
    if (_horizontal) {
        // The left edge wins when both ends are off.
        float toMin = v.min.x - min.x;
        float toMax = v.max.x - max.x;
        if (toMin < -kEpsilon)
            offset.x = toMin;
        else if (toMax > kEpsilon)
            offset.x = toMax;
    }
    if (_vertical) {
        // The top edge wins when both ends are off.
        float toMax = v.max.y - max.y;
        float toMin = v.min.y - min.y;
        if (toMax > kEpsilon)
            offset.y = toMax;
        else if (toMin < -kEpsilon)
            offset.y = toMin;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // An axis that does not scroll keeps its current position, whatever the caller worked out for
    // it.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    RectTransform* c = content();
    if (!c) return;
    Bounds cb = ContentBounds();
    Bounds vb = ViewBounds();
    Vector2 position = c->anchoredPosition();
    // Bounds are compared as well as position, so resizing the content or the view also notifies.
    if (_notified && position == _notifiedPosition && cb == _notifiedContent && vb == _notifiedView) return;
    // The new state is stored before the listeners run, so a listener that causes another check
    // without changing anything does not set off a second report.
    _notified = true;
    _notifiedPosition = position;
    _notifiedContent = cb;
    _notifiedView = vb;
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds c = ContentBounds();
    Bounds v = ViewBounds();
    // Content that fits leaves nothing to divide by, so the answer is one of the two ends.
    // Otherwise 0 is the left end and 1 the right, and a stretch past an end gives values outside
    // that range.
    if (c.size().x <= v.size().x + kEpsilon) return v.min.x > c.min.x + kEpsilon ? 1.0f : 0.0f;
    return (v.min.x - c.min.x) / (c.size().x - v.size().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds c = ContentBounds();
    Bounds v = ViewBounds();
    // Vertically 0 shows the bottom of the content and 1 the top.
    if (c.size().y <= v.size().y + kEpsilon) return v.min.y > c.min.y + kEpsilon ? 1.0f : 0.0f;
    return (v.min.y - c.min.y) / (c.size().y - v.size().y);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // The axes are set one after the other, so listeners may hear of the new x before y has moved.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    Bounds cb = ContentBounds();
    Bounds vb = ViewBounds();
    float hidden = cb.size()[axis] - vb.size()[axis];
    // With 300 of content in a view 0 to 100, 200 is hidden, and value 0.5 puts the content's
    // lower edge at -100. Values are not clamped to 0..1.
    float wantedMin = vb.min[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    float move = wantedMin - cb.min[axis];
    if (std::fabs(move) > 0.01f) {
        position[axis] += move;
        c->SetAnchoredPosition(position);
    }
    // Stops coasting on this axis, which would otherwise carry the content off the position just
    // set.
    _velocity[axis] = 0;
    NotifyIfChanged();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // A finger on the view stops its coasting.
    if (data.button == 0) _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !content()) return;
    // Both starting points are kept because OnDrag works from them, not from the previous event.
    _pointerStart = LocalPoint(data.position);
    _contentStart = content()->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != 0 || !isActiveAndEnabled() || !content()) return;
    // Start plus the finger's whole movement: corrections made at an end never add up, and the
    // content meets the finger again when it comes back.
    Vector2 position = _contentStart + (LocalPoint(data.position) - _pointerStart);
    Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Bounds v = ViewBounds();
        // The position has just been put on the end; this lets part of the pull through again. A
        // finger 100 past the start in a view of 400 gives offset -100, and the content ends up
        // about 48 past.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= ScrollMath::RubberDelta(offset[a], v.size()[a]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != 0) return;
    // The velocity stays as the drag left it, and LateUpdate coasts on it.
    _dragging = false;
}

void ScrollRect::OnScroll(Vector2 delta) {
    if (!isActiveAndEnabled() || !content()) return;
    // The content moves against the wheel: down or right shows what lies below or to the right.
    // A one-axis view may take either wheel axis.
    Vector2 move(-delta.x, -delta.y);
    if (_vertical && !_horizontal) {
        // The sign is not turned here because a wheel to the right counts as a wheel down, and
        // down is negative in delta.y.
        if (_wheelTakesEitherAxis && std::fabs(delta.x) > std::fabs(delta.y)) move.y = delta.x;
        move.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (_wheelTakesEitherAxis && std::fabs(delta.y) > std::fabs(delta.x)) move.x = delta.y;
        move.y = 0;
    }
    if (move == Vector2(0, 0)) return;
    // Only Clamped is held to its ends here; an Elastic view may go past and is sprung back by
    // LateUpdate.
    Vector2 position = content()->anchoredPosition() + move * _scrollSensitivity;
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    // Unscaled time keeps scrolling at normal speed when the game's time is slowed or stopped.
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    if (!_dragging && dt > 0 && (offset != Vector2(0, 0) || _velocity != Vector2(0, 0))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Each axis chooses for itself, so one can spring back while the other coasts. Both
            // use the same velocity, so a flick that runs past an end flows into the spring.
            if (_movementType == MovementType::Elastic && offset[a] != 0) {
                // Spring back to the end; the last hundredth of a unit is not worth a frame.
                position[a] =
                    ScrollMath::SpringBack(position[a], offset[a], _velocity[a], _elasticity, 0.01f, dt);
            } else if (_inertia) {
                // Slower than a unit a second is standing still.
                _velocity[a] = ScrollMath::Decelerate(_velocity[a], _decelerationRate, 1.0f, dt);
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        if (_movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0) {
        // OnDrag has already moved the content, so its change since the last LateUpdate is the
        // distance dragged in this frame.
        Vector2 moved = c->anchoredPosition() - _previousPosition;
        for (int a = 0; a < 2; ++a)
            _velocity[a] = ScrollMath::FollowDrag(_velocity[a], moved[a], dt);
    }
    // Updated outside drags too, so that the first frame of a drag does not count earlier coasting
    // as finger speed.
    _previousPosition = c->anchoredPosition();
    // Catches changes made by other code, such as a resized content, that did not pass through
    // SetContentAnchoredPosition.
    NotifyIfChanged();
}

void ScrollRect::OnDisable() {
    // A drag handed to another view ends here; the view rests where it is.
    _dragging = false;
    _velocity = {0, 0};
}

} // namespace engine
