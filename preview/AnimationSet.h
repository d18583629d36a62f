#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Animator.h"

#include <string>

// Fires an animation by trigger name straight on the character, for controls outside the list.
class AnimationSet : public engine::Component {
    SKINSHELF_COMPONENT(AnimationSet)
public:
    // The character's animation controller; looked up every frame while missing.
    engine::Ref<engine::Animator> _animator;

    void Update() override;

    // Sets the trigger when the controller is known, then reports "Open animation <trigger>"
    // straight to the analytics client, in either case.
    void AnimationTriggerSet(const std::string& triggerName);
};
