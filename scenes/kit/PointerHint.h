#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace kit {

// Shows the text of `_touchKey` on a touch screen and of `_mouseKey` with a mouse, after the last
// pointer input, so a help card speaks of the controls the user has in hand.
class PointerHint : public engine::Component {
    SKINSHELF_COMPONENT(PointerHint)
public:
    std::string _touchKey;
    std::string _mouseKey;

    void Start() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();
    int _shown = -1; // 0 touch, 1 mouse
};

} // namespace kit
