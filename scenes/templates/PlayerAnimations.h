#pragma once
#include "platform/scene3d/AnimatorController.h"

#include <memory>

namespace scenes {

// The character's animations, driving the parts of the player model by path ("RightArm", ...).
// States, each started by the trigger of the same name from any state: "idle" (the default:
// breathing and a gentle arm sway, looping), "walk", "run" and "dance" (looping), "wave" and
// "jump" (once, then back to "idle").
std::shared_ptr<engine::AnimatorController> PlayerAnimatorController();

// The first-use hint: "Idle" shows nothing; the trigger "FTUE" plays "FTUE", which pulses the
// scale of the Animator's own object twice and returns to "Idle" at its normal size.
std::shared_ptr<engine::AnimatorController> FtueAnimatorController();

} // namespace scenes
