/*
 * Evaluates a curve through keyframes, which the constructor sorts by time because the lookup is a
 * binary search. Outside the keys the first or last value holds, and an empty curve gives 0.
 * Between two keys the value is linear or a cubic Hermite blend whose slopes come from the
 * neighbouring keys.
 */
#include "platform/scene3d/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : _keys(std::move(keys)), _interpolation(interpolation) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Slope(size_t i) const {
    // End keys are flat; an inner key takes the slope between its neighbours, so (0, 0), (1, 2),
    // (3, 6) give 6 / 3 = 2 in the middle.
    if (i == 0 || i + 1 >= _keys.size()) return 0;
    float dt = _keys[i + 1].time - _keys[i - 1].time;
    return dt > 0 ? (_keys[i + 1].value - _keys[i - 1].value) / dt : 0;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Finds the first key later than `time`; the checks above rule out both ends, so there is a
    // key on either side. Where inner keys share a time, the last of them applies from that time
    // on.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    size_t i1 = static_cast<size_t>(next - _keys.begin());
    size_t i0 = i1 - 1;
    const Keyframe& a = _keys[i0];
    const Keyframe& b = _keys[i1];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    if (_interpolation == CurveInterpolation::Linear) return a.value + (b.value - a.value) * s;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor `span`.
    return h00 * a.value + h10 * span * Slope(i0) + h01 * b.value + h11 * span * Slope(i1);
}

} // namespace engine
