/*
 * Computes single steps of scroll motion for one axis. The functions keep no state: the caller
 * stores position and velocity and passes them in again on the next frame. SpringBack builds on
 * SmoothDamp; the others stand alone.
 */
#include "platform/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine::ScrollMath {

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 400, a pull of 100 gives about 48 and a pull of 1000 about 232.
    float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x). It stays between 0 and 1 however long the frame is, so a slow frame
    // cannot make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

float SpringBack(float position, float offset, float& velocity, float elasticity, float settle,
                 float deltaTime) {
    float target = position + offset;
    float next = SmoothDamp(position, target, velocity, elasticity, deltaTime);
    if (std::fabs(target - next) < settle) {
        next = target;
        velocity = 0;
    }
    return next;
}

float Decelerate(float velocity, float decelerationRate, float stopSpeed, float deltaTime) {
    // The power makes the result independent of frame rate: at rate 0.25, half a second halves the
    // speed in one step or in two.
    velocity *= std::pow(decelerationRate, deltaTime);
    return std::fabs(velocity) < stopSpeed ? 0.0f : velocity;
}

float FollowDrag(float velocity, float moved, float deltaTime) {
    if (deltaTime <= 0) return velocity;
    float fresh = moved / deltaTime;
    // A frame of 0.02 s that moved 10 reads 500 a second and takes a fifth of it, so from rest the
    // velocity becomes 100. From 0.1 s on, the new speed is taken whole.
    return velocity + (fresh - velocity) * std::min(1.0f, deltaTime * 10);
}

} // namespace engine::ScrollMath
