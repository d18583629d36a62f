#pragma once
// The arithmetic of scrolling: rubber-band stretch and damped springs.

namespace engine::ScrollMath {

// How far content moves when pulled `overStretching` past its end in a view of `viewSize`: less
// and less the further it is pulled, never more than the view.
float RubberDelta(float overStretching, float viewSize);

// Moves `current` towards `target` like a critically damped spring that takes about `smoothTime`
// seconds; `velocity` carries the spring's speed from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace engine::ScrollMath
