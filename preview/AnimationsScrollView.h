#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Animator.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// The animation panel of the preview: opens and closes the list, plays a chosen animation on the
// character and pauses or resumes playback.
class AnimationsScrollView : public engine::Component {
    SKINSHELF_COMPONENT(AnimationsScrollView)
public:
    static inline engine::Ref<AnimationsScrollView> _instance;

    // The panel with the animation list.
    engine::Ref<engine::GameObject> _animationsScroll;
    // The character's animation controller; looked up every frame while missing.
    engine::Ref<engine::Animator> _animator;
    // The play/pause button's image; may be absent.
    engine::Ref<engine::Image> _playButton;
    // [0] shown while animations play, [1] while they are paused.
    std::vector<std::shared_ptr<engine::Sprite>> _playButtonStates;
    bool _isPlaying = true;
    bool _isOpened = false;

    void Awake() override { _instance = this; }
    void Update() override;

    // Shows or hides the panel; the first opening ends the first-use hint for good.
    void Interact();
    // Sets the trigger on the character's controller; nothing (and nothing queued) without one.
    void OpenAnimation(const std::string& triggerName);
    void PlayButtonClick();
    void Stop();
    void Play();
    void UIHandle();
};
