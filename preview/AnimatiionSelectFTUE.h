#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/scene3d/Animator.h"
#include "platform/ui/Image.h"

// The first-use hint of the animation list: until the list has been opened once (the setting
// "FirstAnim" is 1), the button that opens it flashes, starting 2 s after the scene starts.
class AnimatiionSelectFTUE : public engine::Component {
    SKINSHELF_COMPONENT(AnimatiionSelectFTUE)
public:
    static constexpr const char* kSeenKey = "FirstAnim";

    // Receives the trigger "FTUE" on every start.
    engine::Ref<engine::Animator> _animator;
    // The image that flashes: the one of the button that opens the animation list.
    engine::Ref<engine::Image> _buttonImage;
    // The highlight colour.
    engine::Color _buttonChangeColor = engine::Color::White();

    void Start() override;

    // Ends the hint for good: no more flashing, the button white, "FirstAnim" = 1 saved.
    void AnimationUIStop();

    // Waits 2 s, then starts the flashing.
    engine::Routine AnimationUI();
    // One cycle: the highlight for ten frames and 0.2 s, white for ten frames and 0.5 s, then a
    // new cycle under the same name.
    engine::Routine AnimationFlash();
};
