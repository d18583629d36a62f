#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

// An open/close toggle for an animation list with an "Open"/"Close" caption.
// No scene of this app creates it; it stays for scenes that list it.
class AnimationListUI : public engine::Component {
    SKINSHELF_COMPONENT(AnimationListUI)
public:
    engine::Ref<engine::GameObject> _animationsList;
    engine::Ref<engine::Text> _openButtonText;
    bool _isOpened = false;

    void OpenButtonbInput();
};
