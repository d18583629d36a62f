#pragma once
#include "platform/engine/Component.h"

#include <cstdint>

// A button of the older selection path; its fixed number is bound with the scene.
// No scene of this app creates it; it stays for scenes that list it.
class InoutSkinButton : public engine::Component {
    SKINSHELF_COMPONENT(InoutSkinButton)
public:
    void Input(int32_t id);
};
