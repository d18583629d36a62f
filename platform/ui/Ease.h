#pragma once
// Easing curves for timed scrolls.

namespace engine {

// Easing curves for timed scrolls. Each maps t in [0, 1] to a progress with f(0) = 0 and
// f(1) = 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InCirc,
    OutCirc,
    InOutCirc,
    InCubic,
    OutCubic,
    InOutCubic,
    InElastic,
    OutElastic,
    InOutElastic,
    InExpo,
    OutExpo,
    InOutExpo,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutSine) + 1;

// The curve's value at t (clamped to [0, 1]).
float EaseValue(Ease ease, float t);
// "Linear", "InBack", ...
const char* EaseName(Ease ease);

} // namespace engine
