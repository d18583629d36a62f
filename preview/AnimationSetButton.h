#pragma once
#include "platform/engine/Component.h"

#include <string>

// One button of the animation list: fires its animation through the live AnimationsScrollView.
class AnimationSetButton : public engine::Component {
    SKINSHELF_COMPONENT(AnimationSetButton)
public:
    // The trigger that the button fires.
    std::string _triggerNam;

    // Reports "Animation use", then starts the animation.
    void AnimationSet();
};
