#pragma once
// The physics of scrolling, one home for every scrolling view (`ScrollRect` for free content,
// `Scroller` under the snapping lists): rubber-band stretch while pulled past an end, the spring
// back to the end, the coasting that slows after a flick, and the flick's speed read from a drag.
// The views keep only their own rules (which ends, snapping to cells); the motion is this.

namespace engine::ScrollMath {

// How far content moves when pulled `overStretching` past its end in a view of `viewSize`: less
// and less the further it is pulled, never more than the view.
float RubberDelta(float overStretching, float viewSize);

// Moves `current` towards `target` like a critically damped spring that takes about `smoothTime`
// seconds; `velocity` carries the spring's speed from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// One frame of springing back from `offset` past an end (the end is position + offset) over about
// `elasticity` seconds; closer than `settle` it lands on the end and stops.
float SpringBack(float position, float offset, float& velocity, float elasticity, float settle,
                 float deltaTime);

// One frame of coasting: the velocity keeps `decelerationRate` of itself each second and stops
// once slower than `stopSpeed`. Returns the slowed velocity; the view moves by it times the frame.
float Decelerate(float velocity, float decelerationRate, float stopSpeed, float deltaTime);

// The velocity a drag leaves behind: it follows the speed of this frame's move (`moved` over the
// frame), smoothed over about a tenth of a second so one jerky frame does not fling the view.
float FollowDrag(float velocity, float moved, float deltaTime);

} // namespace engine::ScrollMath
