#pragma once
// The one app-level test world: the services of a test run and the headless player on them, in
// the order that keeps the player's objects from outliving the services they use, with the
// helpers every app test reaches for (frames, taps, objects by path, scenes, events). The worlds
// of the separate test folders (the whole app from its boot, the preview scenes, the collection
// screens, the menu) build their scenes on it.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/player/HeadlessPlayer.h"
#include "tests/support/TestServices.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport {

// A folder inside a world's own temporary folder, made at once and gone with the world.
class Folder {
public:
    explicit Folder(std::filesystem::path path);
    const std::filesystem::path& Path() const { return _path; }
    std::string Str() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

class AppWorld {
public:
    // `adjustServices` changes the test services before they are made. The log is quiet and
    // empty, and no analytics event is left from before.
    explicit AppWorld(const TestServices::Adjust& adjustServices = {});
    virtual ~AppWorld() = default;
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    engine::Engine& engine() { return player.engine(); }
    void Frame() { player.Frame(); }
    void Frames(int n) { player.Frames(n); }
    // Whole frames covering `seconds` of game time.
    void Wait(double seconds);
    std::string Scene() { return engine().ActiveScene().name; }
    bool RunUntilScene(const std::string& name, int maxFrames = 600);

    engine::GameObject* Find(const std::string& path) { return engine::FindObjectByPath(path); }
    template <class T> T* Get(const std::string& path) {
        engine::GameObject* g = Find(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // The centre of an interface object, in screen pixels.
    engine::Vector2 Centre(const std::string& path);
    // Finger 0 down for a frame, then up, then `framesAfterTap` frames for what the tap showed.
    void Tap(engine::Vector2 at);
    // At the centre of the object at `path` (not an overload of Tap: a point in braces would read
    // as a string too).
    void TapObject(const std::string& path) { Tap(Centre(path)); }

    // How often the event `name` was reported.
    int EventCount(const std::string& name);

    // Declared first, so that it goes last: the folders of the run (data, resources, pictures).
    TempDir temp;
    TestServices testServices;
    services::RecordingAnalyticsClient& analytics = testServices.Analytics();
    // After the services: its objects go before the services they use.
    player::HeadlessPlayer player;
    int framesAfterTap = 1;
};

} // namespace testsupport
