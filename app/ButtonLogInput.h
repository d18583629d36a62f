#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventHandlers.h"

// Press and hold on a button: `_onPressed` runs once every frame while the finger stays down.
class ButtonLogInput : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
    SKINSHELF_COMPONENT(ButtonLogInput)
public:
    bool _pressed = false;
    engine::Action _onPressed;

    void OnButtonDown() { _pressed = true; }
    void OnButtonUp() { _pressed = false; }

    void OnPointerDown(engine::PointerEventData&) override { OnButtonDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnButtonUp(); }
    void Update() override;
};
