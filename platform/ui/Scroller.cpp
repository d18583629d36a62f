/*
 * Turns drags, wheel steps and timed scrolls into one position measured in items, and reports each
 * change through onValueChanged. The pointer handlers and ScrollTo set up state; Update then takes
 * the first case that applies: a timed scroll, a drag being measured for speed, a return from past
 * an end, coasting, then snapping. _settlePending links the two halves: user input sets it, while
 * StartSnap, ScrollTo and JumpTo clear it, so a programmed scroll rests where it lands.
 */
#include "platform/ui/Scroller.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Positions this close count as equal (a thousandth of a cell).
constexpr float kSettled = 1e-3f;
// Timed scrolls end on the frame whose time reaches the duration, whatever the rounding.
constexpr double kTimeEpsilon = 1e-6;

double Now() {
    return Engine::Current().time().unscaledTime;
}
} // namespace

RectTransform* Scroller::viewport() const {
    GameObject* g = _viewport.Get();
    return g ? g->rectTransform() : rectTransform();
}

void Scroller::SetViewport(RectTransform* viewport) {
    _viewport = Ref<GameObject>(viewport ? viewport->gameObject() : nullptr);
}

float Scroller::ViewportLength() const {
    RectTransform* v = viewport();
    if (!v) return 0;
    Vector2 size = v->Size();
    return _direction == ScrollDirection::Vertical ? size.y : size.x;
}

float Scroller::interval() const {
    if (_interval > 0) return _interval;
    float length = ViewportLength();
    return length > 0 ? length : 1;
}

void Scroller::SetInterval(float units) {
    if (!(units > 0)) throw std::invalid_argument("a scroller interval must be positive");
    _interval = units;
}

// Orders the two ends, since std::clamp in CalculateOffset needs its lower bound first.
void Scroller::SetRange(float min, float max) {
    _rangeMin = std::min(min, max);
    _rangeMax = std::max(min, max);
}

// Stores the value before notifying, so listeners read the new position, and takes it as given
// without clamping to the range.
void Scroller::SetPosition(float position) {
    if (position == _position) return;
    _position = position;
    onValueChanged.Invoke(_position);
}

// Drops a running timed scroll without calling its completion callback.
void Scroller::StopMovement() {
    _velocity = 0;
    _autoScrolling = false;
    _autoComplete = nullptr;
}

// Shifts the drag's origin before _position changes, because the sum needs the old value. A drag
// begun at 2 and now at 2.5, jumping to 7, gets origin 6.5, so the same finger offset still gives
// 7. Resetting _previousPosition keeps the jump out of the drag's measured speed.
void Scroller::JumpTo(float position) {
    StopMovement();
    _settlePending = false;
    // A drag in progress goes on from the new place.
    _dragStartPosition = position - (_position - _dragStartPosition);
    SetPosition(position);
    _previousPosition = _position;
}

void Scroller::ScrollTo(float position, float duration, Ease ease, std::function<void()> onComplete) {
    // Written as a negation so that NaN also jumps; the callback then runs before this call
    // returns.
    if (!(duration > 0)) {
        JumpTo(position);
        if (onComplete) onComplete();
        return;
    }
    _velocity = 0;
    _settlePending = false;
    _autoScrolling = true;
    _autoFrom = _position;
    _autoTo = position;
    _autoStart = Now();
    _autoDuration = duration;
    _autoEase = ease;
    _autoComplete = std::move(onComplete);
}

// The signed correction to add: with a range of 0 to 5, position 5.5 gives -0.5 and -1 gives 1.
float Scroller::CalculateOffset(float position) const {
    if (_movementType == MovementType::Unrestricted) return 0;
    return std::clamp(position, _rangeMin, _rangeMax) - position;
}

// Compares the whole positions on both sides with the range's ends. For a range of 0 to 3.4,
// position 3.3 rejects 4 and picks 3.4 (0.1 away) over 3 (0.3 away). A tie goes to the earlier
// candidate, so 2.5 settles on 2.
float Scroller::NearestSnapPosition(float position) const {
    bool restricted = _movementType != MovementType::Unrestricted;
    float p = restricted ? std::clamp(position, _rangeMin, _rangeMax) : position;
    float candidates[] = {std::floor(p), std::ceil(p), _rangeMin, _rangeMax};
    int count = restricted ? 4 : 2;
    float best = p;
    float bestDistance = INFINITY;
    for (int i = 0; i < count; ++i) {
        float c = candidates[i];
        if (restricted && (c < _rangeMin - kSettled || c > _rangeMax + kSettled)) continue;
        float d = std::fabs(c - position);
        if (d < bestDistance - 1e-6f) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

float Scroller::AxisPoint(Vector2 screenPoint) const {
    Vector3 p = viewport()->InverseTransformPoint(Vector3(screenPoint, 0));
    // Dragging up (vertical) or left (horizontal) shows the items that follow.
    return _direction == ScrollDirection::Vertical ? p.y : -p.x;
}

void Scroller::OnInitializePotentialDrag(PointerEventData& data) {
    // A finger on the list catches it.
    if (data.button != 0 || !_draggable) return;
    StopMovement();
    // A press with no drag after it may leave the list between items, so it has to settle too.
    _settlePending = true;
}

void Scroller::OnBeginDrag(PointerEventData& data) {
    if (!_draggable || data.button != 0 || !isActiveAndEnabled() || !viewport()) return;
    StopMovement();
    _dragging = true;
    _pointerStart = AxisPoint(data.position);
    _dragStartPosition = _position;
    _previousPosition = _position;
}

void Scroller::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != 0 || !isActiveAndEnabled()) return;
    // Measured from the drag's start, so rounding doesn't build up: from position 2 with an
    // interval of 100, a finger 150 units along gives 3.5.
    float target = _dragStartPosition + (AxisPoint(data.position) - _pointerStart) / interval();
    float offset = CalculateOffset(target);
    target += offset;
    if (_movementType == MovementType::Elastic && offset != 0)
        target -= ScrollMath::RubberDelta(offset, ViewportLength() / interval());
    SetPosition(target);
}

void Scroller::OnEndDrag(PointerEventData& data) {
    if (data.button != 0 || !_dragging) return;
    _dragging = false;
    _settlePending = true;
}

void Scroller::OnScroll(Vector2 delta) {
    if (!_draggable || !isActiveAndEnabled()) return;
    // Wheel up shows the items before.
    float step = _direction == ScrollDirection::Vertical ? -delta.y : (delta.x != 0 ? delta.x : -delta.y);
    StopMovement();
    float target = _position + step * _scrollSensitivity;
    // The wheel stops at the ends even in Elastic mode.
    SetPosition(target + CalculateOffset(target));
    _settlePending = true;
}

void Scroller::StartSnap() {
    _settlePending = false;
    float target = NearestSnapPosition(_position);
    if (std::fabs(target - _position) < kSettled) {
        SetPosition(target);
        return;
    }
    ScrollTo(target, _snapDuration, _snapEase);
}

void Scroller::Update() {
    float dt = Time::UnscaledDeltaTime();
    if (_autoScrolling) {
        // Progress comes from the clock rather than summed frame times, so a long frame doesn't
        // stretch the scroll.
        double elapsed = Now() - _autoStart;
        float t =
            elapsed + kTimeEpsilon >= _autoDuration ? 1.0f : static_cast<float>(elapsed / _autoDuration);
        SetPosition(t >= 1 ? _autoTo : Mathf::Lerp(_autoFrom, _autoTo, EaseValue(_autoEase, t)));
        if (t >= 1) {
            _autoScrolling = false;
            // Moved out before the call because the callback may start another scroll, whose own
            // callback must not be cleared.
            auto done = std::move(_autoComplete);
            _autoComplete = nullptr;
            if (done) done();
        }
        return;
    }
    if (dt <= 0) return;
    if (_dragging) {
        if (_inertia) _velocity = ScrollMath::FollowDrag(_velocity, _position - _previousPosition, dt);
        _previousPosition = _position;
        return;
    }

    float offset = CalculateOffset(_position);
    // Ends come before snapping; _settlePending stays set meanwhile, so the snap follows once the
    // position is back in range.
    if (offset != 0) {
        // Past an end: spring back (Elastic) or stop there (Clamped).
        if (_movementType == MovementType::Elastic) {
            SetPosition(ScrollMath::SpringBack(_position, offset, _velocity, _elasticity, kSettled, dt));
        } else {
            _velocity = 0;
            SetPosition(_position + offset);
        }
    } else if (_velocity != 0) {
        if (_inertia) {
            _velocity = ScrollMath::Decelerate(_velocity, _decelerationRate, kSettled, dt);
            if (_snap && _settlePending && std::fabs(_velocity) < _snapVelocityThreshold) {
                _velocity = 0;
                StartSnap();
            } else {
                float next = _position + _velocity * dt;
                // A step past a clamped end lands on it: with an end at 5, 5.2 becomes 5 and the
                // speed drops to 0.
                if (_movementType == MovementType::Clamped && CalculateOffset(next) != 0) {
                    next += CalculateOffset(next);
                    _velocity = 0;
                }
                SetPosition(next);
            }
        } else {
            _velocity = 0;
        }
    } else if (_snap && _settlePending) {
        StartSnap();
    }
    _previousPosition = _position;
}

void Scroller::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

} // namespace engine
