#pragma once
// A scroll view: drag, inertia and elastic or clamped ends.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/MovementType.h"

namespace engine {

// Scrolls a content rectangle inside a viewport by dragging (and the mouse wheel), with inertia
// and elastic or clamped ends. The content is a child of the viewport (same scale); its
// anchored position is what moves. A disabled scroll rect ignores drags; another component may
// call the drag handlers directly (to hand a drag over).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    SKINSHELF_COMPONENT(ScrollRect)
public:
    // Called with the normalized position whenever the content moves or changes size.
    Event<Vector2> onValueChanged;

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    // The scroll rect's own rectangle unless another is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);

    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // Seconds an elastic end takes to spring back.
    float elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of its speed the content keeps after one second of coasting.
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    // Canvas units per wheel step.
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    // Whether a one-axis view also scrolls with the wheel's other axis (on by default); a strip
    // nested in a list across it turns this off and leaves that axis to the outer list.
    bool wheelTakesEitherAxis() const { return _wheelTakesEitherAxis; }
    void SetWheelTakesEitherAxis(bool value) { _wheelTakesEitherAxis = value; }

    // Canvas units per second.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {0, 0}; }
    bool isDragging() const { return _dragging; }

    // 0 = left / bottom end, 1 = right / top end (per axis).
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The content's rectangle and the view's, in the viewport's local units; a content smaller
    // than the view counts as the view's size placed by the content's pivot.
    struct Bounds {
        Vector2 min{0, 0};
        Vector2 max{0, 0};
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    // How far the content lies outside the view (0 when inside), after moving it by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(Vector2 delta) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    Vector2 LocalPoint(Vector2 screenPoint) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void NotifyIfChanged();

    Ref<GameObject> _content;
    Ref<GameObject> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1;
    bool _wheelTakesEitherAxis = true;

    Vector2 _velocity{0, 0};
    bool _dragging = false;
    Vector2 _pointerStart{0, 0};
    Vector2 _contentStart{0, 0};
    Vector2 _previousPosition{0, 0};
    bool _notified = false;
    Vector2 _notifiedPosition{0, 0};
    Bounds _notifiedContent;
    Bounds _notifiedView;
};

} // namespace engine
