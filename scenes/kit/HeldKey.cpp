#include "scenes/kit/HeldKey.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace kit {

void HeldKey::Update() {
    auto* hold = GetComponent<ButtonLogInput>();
    auto* button = GetComponent<engine::Button>();
    if (!hold || (button && !button->IsInteractableNow())) return;
    if (auto* events = engine::EventSystem::Current(); events && events->EditingText()) return;
    // A finger already holding the button runs the operation; the key must not run it twice.
    if (hold->_pressed) return;
    for (engine::KeyCode key : _keys) {
        if (engine::Input::GetKey(key)) {
            hold->_onPressed.Invoke();
            return;
        }
    }
}

} // namespace kit
