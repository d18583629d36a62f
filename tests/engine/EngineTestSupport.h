#pragma once
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <functional>
#include <string>
#include <vector>

// An engine stepped at a fixed frame time, with a log that starts empty.
struct TestEngine {
    engine::Engine engine;
    double frameTime = 1.0 / 60;

    TestEngine() {
        engine::Debug::SetEcho(false);
        engine::Debug::ClearLines();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(frameTime);
    }
    // Registers a scene and loads it in the first frame.
    void Boot(const std::string& name, engine::SceneBuilder builder) {
        engine.RegisterScene(name, std::move(builder));
        engine.LoadScene(name);
        Frames(1);
    }
};

// A component that runs a callback in each step it sees.
class Probe : public engine::Component {
    SKINSHELF_COMPONENT(Probe)
public:
    std::function<void(const char*)> onStep;
    Probe() = default;
    explicit Probe(std::function<void(const char*)> callback) : onStep(std::move(callback)) {}
    void Awake() override { Hit("Awake"); }
    void OnEnable() override { Hit("OnEnable"); }
    void Start() override { Hit("Start"); }
    void Update() override { Hit("Update"); }
    void LateUpdate() override { Hit("LateUpdate"); }
    void OnDisable() override { Hit("OnDisable"); }
    void OnDestroy() override { Hit("OnDestroy"); }

private:
    void Hit(const char* step) {
        if (onStep) onStep(step);
    }
};
