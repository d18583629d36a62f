#pragma once
// Runs the engine without a window at a fixed frame time, for tests and --headless.
#include "platform/engine/Engine.h"
#include "platform/render/null/NullRenderer.h"

#include <functional>

namespace player {

class ScriptRunner;

// Steps the engine at a fixed frame time; real time advances by the same amount, so every timed
// behaviour runs without sleeping.
class HeadlessPlayer {
public:
    explicit HeadlessPlayer(double frameTime = 1.0 / 60) : _frameTime(frameTime) {
        _engine.SetRenderer(&_renderer);
    }
    ~HeadlessPlayer() { _engine.SetRenderer(nullptr); }

    engine::Engine& engine() { return _engine; }
    render::NullRenderer& renderer() { return _renderer; }
    double FrameTime() const { return _frameTime; }
    void SetFrameTime(double seconds) { _frameTime = seconds; }

    // Called before every frame (the program polls its termination signals there).
    std::function<void()> beforeFrame;

    void Frame() {
        if (beforeFrame) beforeFrame();
        _engine.Step(_frameTime);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Frames until `done` holds (checked after each frame); false if it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Runs a script to its end (or a quit, or maxFrames); true when it succeeded.
    bool Run(ScriptRunner& script, int maxFrames = 60 * 600);

private:
    engine::Engine _engine;
    render::NullRenderer _renderer;
    double _frameTime;
};

} // namespace player
