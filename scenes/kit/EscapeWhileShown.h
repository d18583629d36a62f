#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace kit {

// While `_shown` is open, Escape presses the button on this object (the one that opened it, so
// the press closes it); otherwise the button takes no key. A sheet opened over a screen thus
// closes with Escape before the screen's own Escape leaves it.
class EscapeWhileShown : public engine::Component {
    SKINSHELF_COMPONENT(EscapeWhileShown)
public:
    engine::Ref<engine::GameObject> _shown;

    void Awake() override;
    void Update() override;
};

} // namespace kit
