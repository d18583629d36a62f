#pragma once
// The interface of controls a click activates, which scripted runs press by operation.
#include "platform/engine/Event.h"

namespace engine {

// A control that a pointer click activates (a button). Scripted runs find controls by the
// operations their click listeners call.
class Clickable {
public:
    virtual ~Clickable() = default;
    virtual bool IsInteractable() const = 0;
    virtual const Action& ClickEvent() const = 0;
};

} // namespace engine
