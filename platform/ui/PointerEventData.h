#pragma once
// One pointer as the event system sees it while it is down.
#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// One pointer (finger) as the event system sees it while it is down. Positions are screen
// pixels, origin lower left. The object pointers are valid during the call they are passed to.
struct PointerEventData {
    int pointerId = 0;
    // 0 is the primary button; touches are button 0.
    int button = 0;
    Vector2 position{0, 0};
    Vector2 pressPosition{0, 0};
    // Movement since the previous frame.
    Vector2 delta{0, 0};
    // The topmost raycast target under the finger when it went down.
    GameObject* rawPointerPress = nullptr;
    // The object that took the press (its pointer-down or click handler).
    GameObject* pointerPress = nullptr;
    // The object that takes the drag (its drag handler), whether or not a drag has begun.
    GameObject* pointerDrag = nullptr;
    // The topmost raycast target under the finger now.
    GameObject* pointerCurrentRaycast = nullptr;
    bool dragging = false;
    // Still a click candidate: no drag has begun.
    bool eligibleForClick = false;
    // Seconds of real time since the press.
    float pressDuration = 0;
};

} // namespace engine
