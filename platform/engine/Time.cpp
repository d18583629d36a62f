/*
 * Exposes the current engine's clock values, narrowed from double to float. The engine is looked
 * up on each call, so no reading is cached here.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {
TimeState& T() {
    return Engine::Current().time();
}
} // namespace

float Time::DeltaTime() {
    return static_cast<float>(T().deltaTime);
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(T().unscaledDeltaTime);
}
float Time::time() {
    return static_cast<float>(T().time);
}
float Time::UnscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
float Time::TimeScale() {
    return static_cast<float>(T().timeScale);
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0: passing -0.5 leaves a scale of 0.
    T().timeScale = scale < 0 ? 0 : scale;
}
long long Time::FrameCount() {
    return T().frameCount;
}

} // namespace engine
