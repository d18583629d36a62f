#pragma once
// Game, unscaled and real time, and the frame count.

namespace engine {

// Game time is scaled by TimeScale; unscaled and real time are not. The headless player steps a
// fixed frame time and advances real time by the same amount.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float time();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
};

struct TimeState {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double timeScale = 1;
    long long frameCount = 0;
};

} // namespace engine
