#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

#include <string>

// Owns the waiting pop-up of a scene: shows a ready-made text for a fixed time while a file is
// written or handed over. It sits on an object that stays active; `_window` is shown and hidden.
class WaitPopUpHandler : public engine::Component {
    SKINSHELF_COMPONENT(WaitPopUpHandler)
public:
    static inline engine::Ref<WaitPopUpHandler> _instance;

    engine::Ref<engine::GameObject> _window;
    engine::Ref<engine::Text> _text;

    // Shows `message` for `timer` seconds of game time; each call runs its own timer.
    void ActivateWithTimer(const std::string& message, float timer);
    // Shows `message` until DeActivate().
    void Activate(const std::string& message);
    void DeActivate();
    engine::Routine TimerActivate(std::string message, float timer);

    void Awake() override { _instance = this; }
};
