#pragma once
#include "platform/engine/Component.h"

// Keeps its object alive across scene changes; nothing else refers to it.
class BlackScreen : public engine::Component {
    SKINSHELF_COMPONENT(BlackScreen)
public:
    void Awake() override;
};
