/*
 * Drives a headless player for tests: waiting, tapping and scene checks all come down to running
 * frames, and events are counted from what the analytics client recorded.
 */
#include "tests/support/AppWorld.h"

#include "platform/engine/Debug.h"
#include "platform/engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

Folder::Folder(std::filesystem::path path) : _path(std::move(path)) {
    std::filesystem::create_directories(_path);
}

// Runs after the members are built, so log lines and events from their start-up are dropped too.
AppWorld::AppWorld(const TestServices::Adjust& adjustServices) : testServices(adjustServices) {
    engine::Debug::SetEcho(false);
    engine::Debug::ClearLines();
    analytics.ClearReported();
}

// Rounds to the nearest frame: with 0.25 s frames, 0.6 s gives 2.4 and runs 2.
void AppWorld::Wait(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / player.FrameTime())));
}

bool AppWorld::RunUntilScene(const std::string& name, int maxFrames) {
    return player.RunUntil([&] { return Scene() == name; }, maxFrames);
}

// Throws on an unknown path, so TapObject stops before any finger goes down.
engine::Vector2 AppWorld::Centre(const std::string& path) {
    engine::GameObject* g = Find(path);
    if (!g) throw std::runtime_error("no object at " + path);
    return g->rectTransform()->WorldRect().center();
}

void AppWorld::Tap(engine::Vector2 at) {
    engine().input().FingerDown(0, at);
    // Press and release must fall in different frames.
    Frame();
    engine().input().FingerUp(0, at);
    Frames(framesAfterTap);
}

int AppWorld::EventCount(const std::string& name) {
    const auto& all = analytics.Reported();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
}

} // namespace testsupport
