/*
 * Sorts the frame's touches by finger count: one finger feeds the move subscribers, two feed both
 * scale and rotate, three or more feed none. Before that, Update refreshes the set of fingers that
 * landed on the interface, and nothing is delivered while that set holds one. The gesture steps
 * keep nothing between frames; a finger's earlier place is worked out from its deltaPosition.
 */
#include "preview/TouchDetector.h"

#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

void TouchDetector::Update() {
    // Called even while _iCan is false, so a finger that lands on the interface meanwhile still
    // blocks gestures once detection is back on.
    bool interfaceTouch = InterfaceHoldsATouch();
    if (_iCan && !interfaceTouch) TouchDetect();
}

bool TouchDetector::InterfaceHoldsATouch() {
    std::set<int> present;
    const engine::EventSystem* events = engine::EventSystem::Current();
    for (const Touch& touch : Input::Touches()) {
        present.insert(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // An id may return for a new finger, so its old mark goes and the new landing spot
            // decides.
            _onInterface.erase(touch.fingerId);
            if (events && events->Raycast(touch.position)) _onInterface.insert(touch.fingerId);
        }
    }
    std::erase_if(_onInterface, [&present](int id) { return !present.count(id); });
    return !_onInterface.empty();
}

void TouchDetector::TouchDetect() {
    CalculateScale();
    CalculateMove();
    CalculateRotate();
}

// Fingers closing give a positive amount, spreading a negative one, in pixels. Resting fingers
// deliver (0, 0, 0): the phases are not looked at.
void TouchDetector::CalculateScale() {
    if (Input::TouchCount() != 2) return;
    Touch t0 = Input::GetTouch(0);
    Touch t1 = Input::GetTouch(1);
    Vector2 previous0 = t0.position - t0.deltaPosition;
    Vector2 previous1 = t1.position - t1.deltaPosition;
    float previousDistance = glm::length(previous0 - previous1);
    float currentDistance = glm::length(t0.position - t1.position);
    // 200 pixels apart before and 180 now gives 20.
    float d = previousDistance - currentDistance;
    if (_onScale.empty()) return;
    for (const auto& action : _onScale)
        action(Vector3(d, d, d));
}

void TouchDetector::CalculateMove() {
    if (Input::TouchCount() != 1) return;
    Touch t = Input::GetTouch(0);
    for (const auto& action : _onMove)
        action(t.deltaPosition.x, t.deltaPosition.y);
}

void TouchDetector::CalculateRotate() {
    if (Input::TouchCount() != 2) return;
    Touch t0 = Input::GetTouch(0);
    Touch t1 = Input::GetTouch(1);
    if (t0.phase != TouchPhase::Moved && t1.phase != TouchPhase::Moved) return;
    float currentAngle = Angle(t0.position, t1.position);
    float previousAngle = Angle(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
    float amount = TwistAmount(previousAngle, currentAngle);
    if (_onRotate.empty()) return;
    for (const auto& action : _onRotate)
        action(amount);
}

float TouchDetector::TwistAmount(float previousAngle, float currentAngle) const {
    // fmod keeps the sign of the difference, hence the two corrections: from 350 to 10 degrees,
    // -340 becomes 20; from 10 to 350, 340 becomes -20.
    float delta = std::fmod(currentAngle - previousAngle, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return std::fabs(delta) > minTurnAngle ? delta * pinchTurnRatio : 0.0f;
}

float TouchDetector::Angle(Vector2 pos1, Vector2 pos2) {
    // Double precision keeps small twists (half a degree) from drowning in rounding near 0.
    double x = double(pos2.x) - double(pos1.x);
    double y = double(pos2.y) - double(pos1.y);
    double length = std::sqrt(x * x + y * y);
    double a = 0;
    // Rounding could push the ratio just past 1, where acos yields NaN. acos covers only 0 to 180,
    // so the return mirrors downward directions: straight down gives 90, then 270.
    if (length > 1e-5) a = std::acos(std::clamp(x / length, -1.0, 1.0)) * (180.0 / 3.14159265358979323846);
    // z of (v.x, v.y, 0) x (1, 0, 0): positive when v points down the screen.
    double c = -y;
    return static_cast<float>(c > 0 ? 360.0 - a : a);
}
