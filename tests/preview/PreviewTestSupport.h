#pragma once
// What the preview and painting tests share: an engine stepped at 1/64 s (so time steps are exact
// in binary), a recording analytics client, an empty settings store, and touch helpers.
#include "app/AnalyticsEventSender.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/support/TestServices.h"

#include <string>
#include <vector>

namespace previewtest {

inline constexpr double kFrame = 1.0 / 64;

struct World {
    // Before the engine: its objects go before the services they use.
    testsupport::TestServices testServices;
    engine::Engine engine;
    services::RecordingAnalyticsClient& analytics = testServices.Analytics();

    World() {
        engine::Debug::SetEcho(false);
        engine::Debug::ClearLines();
        engine::PlayerPrefs::DeleteAll();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Frame() { engine.Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The app's event sender, started, with its launch report forgotten.
    void AddSender() {
        engine::GameObject::Create("Analytics")->AddComponent<AnalyticsEventSender>();
        Frame();
        analytics.ClearReported();
    }
    const std::vector<std::string>& Events() const { return analytics.Reported(); }

    // Touch events for the next frame.
    void Down(int finger, engine::Vector2 p) { engine.input().FingerDown(finger, p); }
    void Move(int finger, engine::Vector2 p) { engine.input().FingerMove(finger, p); }
    void Up(int finger, engine::Vector2 p) { engine.input().FingerUp(finger, p); }
};

} // namespace previewtest
