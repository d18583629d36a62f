#include "programs/skinshelf/App.h"

#include "platform/assets/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/ArAvailability.h"
#include "platform/services/ArSession.h"
#include "platform/services/ArWorld.h"
#include "platform/services/CameraFeed.h"
#include "platform/services/Gallery.h"
#include "platform/services/Permissions.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/StorageVolumes.h"
#include "platform/services/Toast.h"
#include "platform/services/UrlOpener.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "programs/skinshelf/PictureArguments.h"
#include "scenes/SceneRegistry.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Style.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

struct App::Services {
    std::unique_ptr<services::FileAnalyticsClient> analytics;
    std::unique_ptr<services::DesktopPermissions> permissions;
    std::unique_ptr<services::UrlOpener> urls;
    std::unique_ptr<services::DesktopGallery> gallery;
    std::unique_ptr<services::DesktopShareSheet> shareSheet;
    std::unique_ptr<services::StorageVolumes> volumes;
    std::unique_ptr<services::DesktopArAvailability> arAvailability;
    std::unique_ptr<services::SimulatedArSession> arSession;
    std::unique_ptr<services::DesktopCameraFeed> cameraFeed;
    std::unique_ptr<services::ScreenToast> toast;
};

App::App(engine::Engine& engine, const AppOptions& options)
    : _engine(engine), _options(options), _services(std::make_unique<Services>()) {
    if (options.quiet) engine::Debug::SetEchoLevel(engine::Debug::Echo::None);
    if (options.verbose) engine::Debug::SetEchoLevel(engine::Debug::Echo::All);

    auto& app = engine.app();
    app.persistentDataPath = options.dataDir.empty() ? engine::DefaultPersistentDataPath() : options.dataDir;
    std::error_code ec;
    fs::create_directories(app.persistentDataPath, ec);
    if (!fs::is_directory(app.persistentDataPath))
        throw UsageError("the data folder " + app.persistentDataPath + " cannot be created");
    app.systemLanguage = options.language == "ru"   ? engine::SystemLanguage::Russian
                         : options.language == "en" ? engine::SystemLanguage::English
                                                    : engine::LanguageFromEnvironment();
    app.screenWidth = options.width;
    app.screenHeight = options.height;

    if (!options.resourcesDir.empty()) {
        if (!fs::is_directory(options.resourcesDir))
            throw UsageError("the resources folder " + options.resourcesDir + " does not exist");
        engine::Resources::SetRoot(options.resourcesDir);
    }
    // Without the packaged texts nothing can be shown: say where they were looked for.
    const fs::path& resources = engine::Resources::Root();
    if (!std::ifstream(resources / "strings.json"))
        throw std::runtime_error("the resources folder " + resources.string() +
                                 " is missing or unreadable (no strings.json); reinstall, or pass --resources DIR");
    if (!options.storageRoot.empty() && !fs::is_directory(options.storageRoot))
        throw UsageError("the storage root " + options.storageRoot + " does not exist");

    engine::PlayerPrefs::Open(fs::path(app.persistentDataPath) / "settings.sqlite");

    _services->analytics =
        std::make_unique<services::FileAnalyticsClient>(fs::path(app.persistentDataPath) / "events.log");
    services::AnalyticsClient::SetInstance(_services->analytics.get());
    _services->permissions = std::make_unique<services::DesktopPermissions>(options.deniedPermissions);
    services::Permissions::SetInstance(_services->permissions.get());
    if (options.tourDir.empty() && options.script.empty())
        _services->urls = std::make_unique<services::XdgUrlOpener>();
    else
        _services->urls = std::make_unique<services::RecordingUrlOpener>();
    app.openUrl = [urls = _services->urls.get()](const std::string& address) { urls->Open(address); };

    // Scripted runs and the tour answer picks themselves and open no folders.
    bool unattended = !options.tourDir.empty() || !options.script.empty();
    _services->gallery = std::make_unique<services::DesktopGallery>(
        unattended ? services::DesktopGallery::Picker::InApp : services::DesktopGallery::Picker::Auto);
    services::Gallery::SetInstance(_services->gallery.get());
    services::InstallGalleryPump(engine);
    _services->shareSheet = std::make_unique<services::DesktopShareSheet>();
    if (unattended) _services->shareSheet->SetFolderOpener([](const std::string&) { return true; });
    services::ShareSheet::SetInstance(_services->shareSheet.get());
    _services->volumes = std::make_unique<services::StorageVolumes>();
    _services->volumes->SetRootOverride(options.storageRoot);
    services::StorageVolumes::SetInstance(_services->volumes.get());

    // The AR world: a simulated room seen through virtual cameras (and real ones when present).
    // Unattended runs keep the room still and leave real devices alone, so they repeat exactly.
    _services->arAvailability = std::make_unique<services::DesktopArAvailability>(options.arAvailability);
    services::ArAvailability::SetInstance(_services->arAvailability.get());
    auto world = std::make_shared<services::ArWorld>(services::ArWorld::Room());
    if (unattended) world->MakeStill();
    _services->arSession = std::make_unique<services::SimulatedArSession>(world);
    if (options.arStatus) _services->arSession->SetStatus(*options.arStatus);
    services::ArSession::SetInstance(_services->arSession.get());
    services::DesktopCameraFeed::Options feed;
    feed.world = world;
    feed.realDevices = !unattended;
    _services->cameraFeed = std::make_unique<services::DesktopCameraFeed>(feed);
    services::CameraFeed::SetInstance(_services->cameraFeed.get());
    services::ToastStyle toastStyle;
    toastStyle.pill = kit::RoundedSprite(40);
    toastStyle.background = kit::style::SurfaceRaised;
    toastStyle.textColour = kit::style::Text;
    _services->toast = std::make_unique<services::ScreenToast>(toastStyle);
    services::Toast::SetInstance(_services->toast.get());

    // Taps and drags reach the interface of every scene.
    engine::EventSystem::Install(engine);
    scenes::RegisterScenes(engine);
    engine.LoadScene(scenes::kBootScene);
    ImportPicturesWhenReady(engine, *_services->gallery, options.pictures);
}

services::DesktopGallery& App::Gallery() { return *_services->gallery; }
services::DesktopShareSheet& App::ShareSheet() { return *_services->shareSheet; }

App::~App() {
    services::ArAvailability::SetInstance(nullptr);
    services::ArSession::SetInstance(nullptr);
    services::CameraFeed::SetInstance(nullptr);
    services::Toast::SetInstance(nullptr);
    services::Gallery::SetInstance(nullptr);
    services::ShareSheet::SetInstance(nullptr);
    services::StorageVolumes::SetInstance(nullptr);
    services::AnalyticsClient::SetInstance(nullptr);
    services::Permissions::SetInstance(nullptr);
    engine::PlayerPrefs::Close();
}
