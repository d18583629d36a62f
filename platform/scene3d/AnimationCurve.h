#pragma once
// A value over time through keyframes.
#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

enum class CurveInterpolation {
    Linear, // straight lines between keys
    Smooth, // cubic Hermite through the keys: Catmull-Rom slopes inside, flat at the first and last key
};

// A value over time, through keyframes. Before the first key it holds the first value, after the
// last key the last value; a curve without keys is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Linear);

    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}}); }

    const std::vector<Keyframe>& keys() const { return _keys; }
    CurveInterpolation interpolation() const { return _interpolation; }
    float Evaluate(float time) const;

private:
    float Slope(std::size_t index) const;

    std::vector<Keyframe> _keys;
    CurveInterpolation _interpolation = CurveInterpolation::Linear;
};

} // namespace engine
