/*
 * Drives the character's animator from the panel's controls. Update finds the animator,
 * OpenAnimation sends it triggers, and Play and Stop change its speed before UIHandle matches the
 * button's picture to _isPlaying. The open and playing states are independent, so closing the list
 * does not pause playback.
 */
#include "preview/AnimationsScrollView.h"

#include "platform/engine/Engine.h"
#include "preview/AnimatiionSelectFTUE.h"
#include "preview/PlayerAnimator.h"

void AnimationsScrollView::Update() {
    if (!_animator) _animator = FindPlayerAnimator();
}

void AnimationsScrollView::Interact() {
    _isOpened = !_isOpened;
    _animationsScroll->SetActive(_isOpened);
    // The hint may be missing from the scene; stopping it must never break the panel.
    auto* hint = engine::FindObjectOfType<AnimatiionSelectFTUE>();
    if (!hint) return;
    try {
        // Runs on closing and on later openings too; a repeat only saves the same flag again.
        hint->AnimationUIStop();
    } catch (...) {
    }
}

void AnimationsScrollView::OpenAnimation(const std::string& triggerName) {
    if (_animator) _animator->SetTrigger(triggerName);
}

void AnimationsScrollView::PlayButtonClick() {
    if (_isPlaying)
        Stop();
    else
        Play();
}

void AnimationsScrollView::Stop() {
    _isPlaying = false;
    _animator->SetSpeed(0);
    UIHandle();
}

void AnimationsScrollView::Play() {
    _isPlaying = true;
    _animator->SetSpeed(1);
    UIHandle();
}

void AnimationsScrollView::UIHandle() {
    if (!_playButton) return;
    _playButton->SetSprite(_playButtonStates.at(_isPlaying ? 0 : 1));
}
