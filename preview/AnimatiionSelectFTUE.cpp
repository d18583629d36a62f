/*
 * Flashes a button's image until a saved flag says the hint is over. Start launches a delay
 * routine, which launches a flash routine that starts itself again by name after each cycle.
 * AnimationUIStop ends both by those same names, so they must match.
 */
#include "preview/AnimatiionSelectFTUE.h"

#include "platform/settings/PlayerPrefs.h"

void AnimatiionSelectFTUE::Start() {
    _animator->SetTrigger("FTUE");
    if (engine::PlayerPrefs::GetInt(kSeenKey, 0) != 0) return;
    StartCoroutine(AnimationUI(), "AnimationUI");
}

engine::Routine AnimatiionSelectFTUE::AnimationUI() {
    co_await engine::WaitForSeconds{2};
    StartCoroutine(AnimationFlash(), "AnimationFlash");
}

engine::Routine AnimatiionSelectFTUE::AnimationFlash() {
    for (int i = 0; i < 10; ++i) {
        _buttonImage->SetColor(_buttonChangeColor);
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForSeconds{0.2};
    for (int i = 0; i < 10; ++i) {
        _buttonImage->SetColor(engine::Color::White());
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForSeconds{0.5};
    StartCoroutine(AnimationFlash(), "AnimationFlash");
}

void AnimatiionSelectFTUE::AnimationUIStop() {
    // Either routine may be the live one, depending on whether the 2 s delay has passed.
    StopCoroutine("AnimationFlash");
    StopCoroutine("AnimationUI");
    // A stop can land in mid-highlight, so white is put back here.
    _buttonImage->SetColor(engine::Color::White());
    engine::PlayerPrefs::SetInt(kSeenKey, 1);
    engine::PlayerPrefs::Save();
}
