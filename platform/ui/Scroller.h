#pragma once
// The drag handler of a snapping list, in item units.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Ease.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/MovementType.h"
#include "platform/ui/ScrollDirection.h"

#include <functional>

namespace engine {

// The drag handler of a snapping list. Its position is in item units: a whole number puts that
// item at the list's snap point. Dragging moves the position with the finger (`interval` canvas
// units per unit); after a drag it coasts (inertia), springs back or stops at the ends of its
// range, and settles on the nearest item (or end) when snapping is on. Timed scrolls follow an
// easing curve and stay where they land (snapping follows the user's moves only). The drag handlers are
// public so that a nested strip can hand its drags over.
class Scroller : public Component,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
    SKINSHELF_COMPONENT(Scroller)
public:
    // Called with the new position whenever it changes.
    Event<float> onValueChanged;

    // The scroller's own rectangle unless another is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    // The viewport's length along the scroll axis, in canvas units.
    float ViewportLength() const;

    ScrollDirection scrollDirection() const { return _direction; }
    void SetScrollDirection(ScrollDirection direction) { _direction = direction; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    // Item units per wheel step.
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of its speed it keeps after one second of coasting.
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    bool draggable() const { return _draggable; }
    void SetDraggable(bool value) { _draggable = value; }

    bool snapEnabled() const { return _snap; }
    void SetSnapEnabled(bool value) { _snap = value; }
    // Coasting slower than this (units per second) stops and snaps.
    float snapVelocityThreshold() const { return _snapVelocityThreshold; }
    void SetSnapVelocityThreshold(float value) { _snapVelocityThreshold = value; }
    float snapDuration() const { return _snapDuration; }
    void SetSnapDuration(float seconds) { _snapDuration = seconds; }
    Ease snapEase() const { return _snapEase; }
    void SetSnapEase(Ease ease) { _snapEase = ease; }

    // Canvas units per position unit along the scroll axis (the list's cell interval); the
    // viewport's length until set. Throws std::invalid_argument unless positive.
    float interval() const;
    void SetInterval(float units);
    // The positions the ends allow (Elastic and Clamped keep to them).
    float rangeMin() const { return _rangeMin; }
    float rangeMax() const { return _rangeMax; }
    void SetRange(float min, float max);

    float position() const { return _position; }
    // Moves at once without stopping a drag, a timed scroll or the coasting.
    void SetPosition(float position);
    // Stops every motion and moves at once.
    void JumpTo(float position);
    // Moves to `position` over `duration` seconds of real time along `ease`; `onComplete` runs when
    // it lands. A zero duration jumps.
    void ScrollTo(float position, float duration, Ease ease = Ease::OutCubic,
                  std::function<void()> onComplete = {});
    void StopMovement();

    float velocity() const { return _velocity; }
    bool isDragging() const { return _dragging; }
    bool isScrolling() const { return _autoScrolling; }

    // Where a snap from `position` lands: the nearest whole position or end of the range.
    float NearestSnapPosition(float position) const;
    // How far `position` lies outside the range (0 inside, or for Unrestricted).
    float CalculateOffset(float position) const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(Vector2 delta) override;

    void Update() override;
    void OnDisable() override;

private:
    float AxisPoint(Vector2 screenPoint) const;
    void StartSnap();

    Ref<GameObject> _viewport;
    ScrollDirection _direction = ScrollDirection::Vertical;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    float _scrollSensitivity = 1;
    bool _inertia = true;
    float _decelerationRate = 0.03f;
    bool _draggable = true;
    bool _snap = true;
    float _snapVelocityThreshold = 0.5f;
    float _snapDuration = 0.3f;
    Ease _snapEase = Ease::OutCubic;
    float _interval = 0;
    float _rangeMin = 0;
    float _rangeMax = 0;

    float _position = 0;
    float _velocity = 0;
    bool _dragging = false;
    // The user moved the list (drag, wheel, a finger that caught it): it settles on a snap point.
    bool _settlePending = false;
    float _pointerStart = 0;
    float _dragStartPosition = 0;
    float _previousPosition = 0;

    bool _autoScrolling = false;
    float _autoFrom = 0;
    float _autoTo = 0;
    double _autoStart = 0;
    float _autoDuration = 0;
    Ease _autoEase = Ease::Linear;
    std::function<void()> _autoComplete;
};

} // namespace engine
