/*
 * Turns linear progress into eased progress for animation curves. EaseValue settles the ends and
 * passes what lies strictly between 0 and 1 to Raw, which picks the formula; the three bounce
 * curves share one helper. Nothing is stored between calls, so a result depends on its arguments
 * alone.
 */
#include "platform/ui/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the back curves overshoot: OutBack peaks near 1.1 at t = 0.58, and InBack dips to
// about -0.1 at t = 0.42. Callers must accept values outside 0 to 1.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// One sine wave per 3 units of t * 10, so a swing lasts 0.3 of the duration. The 0.75 offset below
// is a quarter wave, which makes OutElastic start at 0.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas that meet at 1, since n is d squared; the added constants are the low points of
// the rebounds. For t = 0.5 the second applies: t becomes -0.125 / d, giving 0.015625 + 0.75 =
// 0.765625.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects t strictly between 0 and 1. InOut curves switch formula at 0.5, where both halves must
// give 0.5: InOutCubic gives 0.0625 at 0.25 and 0.9375 at 0.75.
float Raw(Ease ease, float t) {
    using std::cos, std::pow, std::sin, std::sqrt;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InBack:
        return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
        // t - 1 is negative here; pow accepts that only because the exponents are whole numbers.
        return 1 + (kBack + 1) * pow(t - 1, 3.0f) + kBack * pow(t - 1, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                        : (pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InCirc:
        return 1 - sqrt(1 - t * t);
    case Ease::OutCirc:
        return sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - sqrt(1 - 4 * t * t)) / 2 : (sqrt(1 - pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InElastic:
        return -pow(2.0f, 10 * t - 10) * sin((t * 10 - 10.75f) * kElastic);
    case Ease::OutElastic:
        return pow(2.0f, -10 * t) * sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
        return t < 0.5f ? -(pow(2.0f, 20 * t - 10) * sin((20 * t - 11.125f) * kElasticInOut)) / 2
                        : (pow(2.0f, -20 * t + 10) * sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
    case Ease::InExpo:
        return pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? pow(2.0f, 20 * t - 10) / 2 : (2 - pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1 - pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8 * pow(t, 4.0f) : 1 - pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint:
        return pow(t, 5.0f);
    case Ease::OutQuint:
        return 1 - pow(1 - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16 * pow(t, 5.0f) : 1 - pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InSine:
        return 1 - cos(t * kPi / 2);
    case Ease::OutSine:
        return sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(cos(kPi * t) - 1) / 2;
    }
    // A value outside the enumerators eases linearly, matching the fallback in EaseName.
    return t;
}

} // namespace

// The negated test also sends NaN to 0.
float EaseValue(Ease ease, float t) {
    // The ends are exact for every curve (the exponential ones only approach them otherwise).
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Raw(ease, t);
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the order here must follow the order in Ease.
    static const char* const names[] = {
        "Linear",     "InBack",       "OutBack",   "InOutBack",  "InBounce",  "OutBounce",  "InOutBounce",
        "InCirc",     "OutCirc",      "InOutCirc", "InCubic",    "OutCubic",  "InOutCubic", "InElastic",
        "OutElastic", "InOutElastic", "InExpo",    "OutExpo",    "InOutExpo", "InQuad",     "OutQuad",
        "InOutQuad",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
        "InSine",     "OutSine",      "InOutSine"};
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? names[i] : "Linear";
}

} // namespace engine
