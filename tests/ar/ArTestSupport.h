#pragma once
// A headless engine (null renderer) with the AR scene's platform services replaced by ones the
// tests control: a still simulated room that is detected at once, a toast and analytics that
// record, a gallery writing into a temporary pictures folder, a share sheet that only records.
#include "app/AnalyticsEventSender.h"
#include "app/LocalizationManager.h"
#include "app/WaitPopUpHandler.h"
#include "platform/ar/ArSessionDriver.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/scene3d/Camera.h"
#include "platform/services/desktop/ArWorld.h"
#include "platform/services/desktop/SimulatedArSession.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/support/AppWorld.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace artest {

// The room, still and found at once, with a small camera picture (tests look at logic, not at
// the picture's detail).
inline std::shared_ptr<services::ArWorld> StillRoom() {
    auto world = std::make_shared<services::ArWorld>(services::ArWorld::Room());
    world->MakeStill();
    world->pictureWidth = 54;
    world->pictureHeight = 96;
    return world;
}

// The AR scene's services as the tests want them, over `world`.
inline void UseArServices(services::DesktopServices::Options& o, std::shared_ptr<services::ArWorld> world) {
    o.arWorld = world;
    o.cameras = {world, false, "/dev", 48, 64};
    o.screenToast.reset();
    o.clipboard = nullptr;
    o.folderOpener = [](const std::string&) { return false; };
}

// The room the services show; made before them, so that it outlives them.
struct ArRoom {
    std::shared_ptr<services::ArWorld> world = StillRoom();
};

// A headless engine (null renderer, 540 x 960 screen, an event system) on those services: the
// shared app test world over the room.
struct ArFixture : ArRoom, testsupport::AppWorld {
    testsupport::Folder data{temp.Path() / "data"};
    testsupport::TempDir& pictures = testServices.pictures;
    services::Toast& toast = testServices.bundle.Toasts();
    services::SimulatedArSession& session = testServices.bundle.ArSession();
    services::DesktopCameraFeed& feed = testServices.bundle.Cameras();
    services::DesktopGallery& gallery = testServices.Gallery();
    services::DesktopShareSheet& shares = testServices.ShareSheet();
    engine::EventSystem* events = nullptr;

    ArFixture() : AppWorld([this](services::DesktopServices::Options& o) { UseArServices(o, world); }) {
        auto& app = engine().app();
        app.persistentDataPath = data.Str();
        app.screenWidth = 540;
        app.screenHeight = 960;
        events = engine::EventSystem::Install(engine());
    }

    static std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                                      const std::string& prefix) {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename().string().rfind(prefix, 0) == 0) out.push_back(it->path());
        return out;
    }
    std::filesystem::path Album() const { return pictures.Path() / "MinecraftArPhotos"; }

    void Frames(int n = 1) { player.Frames(n); }
    // Frames for `seconds` of game time at 60 frames per second.
    void Wait(double seconds) { player.Frames(static_cast<int>(seconds * 60 + 0.5)); }

    void Down(engine::Vector2 at) {
        engine().input().FingerDown(0, at);
        Frames(1);
    }
    void Up(engine::Vector2 at) {
        engine().input().FingerUp(0, at);
        Frames(1);
    }
    void Key(engine::KeyCode key) {
        engine().input().Key(key, true);
        Frames(1);
        engine().input().Key(key, false);
        Frames(1);
    }

    // The app services a scene relies on: events, texts (an empty table), the waiting pop-up.
    WaitPopUpHandler* AddAppServices() {
        engine::Engine::BuildScope scope;
        auto* app = engine::GameObject::Create("App");
        app->AddComponent<AnalyticsEventSender>();
        app->AddComponent<LocalizationManager>();
        auto* handler = app->AddComponent<WaitPopUpHandler>();
        auto* window = engine::GameObject::CreateUI("Window", app->transform());
        handler->_window = window;
        handler->_text = window->AddComponent<engine::Text>();
        window->SetActive(false);
        return handler;
    }

    // An AR camera driven by the session, as the AR scene has it.
    engine::Camera* AddArCamera() {
        engine::Engine::BuildScope scope;
        auto* session = engine::GameObject::Create("ArSession");
        auto* driver = session->AddComponent<services::ArSessionDriver>();
        auto* camera = engine::GameObject::Create("FirstPersonCamera", session->transform())
                           ->AddComponent<engine::Camera>();
        driver->_camera = camera;
        return camera;
    }

    // Where a world point shows on the screen through the AR camera.
    static engine::Vector2 ScreenPoint(engine::Camera& camera, engine::Vector3 world) {
        engine::Vector3 p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

} // namespace artest
