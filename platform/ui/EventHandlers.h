#pragma once
// The interfaces components implement to receive pointer events.
#include "platform/ui/PointerEventData.h"

namespace engine {

// What a component implements to receive interface events. The event system sends each event
// to the nearest object, from the hit object up through its parents, that has an active and
// enabled component implementing the handler; every such component on that object receives it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Sent at the press to the object that would take a drag.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The mouse wheel over the object; `delta` is the wheel movement (y up).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(Vector2 delta) = 0;
};

// The mouse (never a finger) came over the object or one of its children, or left it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter() = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit() = 0;
};

// Selection (keyboard focus): a press selects the nearest select handler under the finger, or
// nothing; the previous selection is told first.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Every frame to the selected object, after the pointer events: typing and editing keys.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

} // namespace engine
