#pragma once
#include "app/ButtonLogInput.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"

#include <vector>

namespace kit {

// Holding one of the keys works like holding the press-and-hold button on the same object: its
// operation runs once every frame while the key is down (the zoom keys). Nothing while a text
// field is being edited or the button cannot be pressed.
class HeldKey : public engine::Component {
    SKINSHELF_COMPONENT(HeldKey)
public:
    std::vector<engine::KeyCode> _keys;

    void Update() override;
};

} // namespace kit
