#pragma once
#include "platform/scene3d/AnimatorController.h"

#include <memory>

namespace scenes {

// The character's animations, driving the parts of the player model by path ("RightArm", ...).
// States, each started by the trigger of the same name from any state: "idle" (the default:
// breathing and a gentle arm sway, looping), "walk", "run", "dance", "crouch", "swim", "fly"
// (gliding) and "sit" (looping), "wave", "jump" and "hit" (a punch; once, then back to "idle").
// "swim" and "fly" turn the animated object itself to lie along its front; they keep its middle
// over its feet when the object stands turned half round in its parent, as the preview's
// character does (BuildPreviewCharacter). The cape ("Body/Cape") sways in idle, walk and run, lifts
// in swim and fly and hangs off the bent back in crouch; the elytra's wings spread in fly.
std::shared_ptr<engine::AnimatorController> PlayerAnimatorController();

// The first-use hint: "Idle" shows nothing; the trigger "FTUE" plays "FTUE", which pulses the
// scale of the Animator's own object twice and returns to "Idle" at its normal size.
std::shared_ptr<engine::AnimatorController> FtueAnimatorController();

} // namespace scenes
