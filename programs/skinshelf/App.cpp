#include "programs/skinshelf/App.h"

#include "app/LocalizationManager.h"
#include "ar/PhotoTaker.h"
#include "collections/OwnSkinFiles.h"
#include "platform/assets/File.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/StorageVolumes.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/desktop/ArWorld.h"
#include "platform/services/desktop/DesktopServices.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "preview/PictureSaver.h"
#include "programs/skinshelf/CapeArguments.h"
#include "programs/skinshelf/PictureArguments.h"
#include "scenes/SceneRegistry.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Style.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Tells the user once, in their language, that the settings file was mended and how many values
// it kept and lost: in the first frame in which the texts are loaded.
class SettingsNotice : public engine::EngineSystem {
public:
    explicit SettingsNotice(engine::PlayerPrefs::Recovery recovery) : _recovery(std::move(recovery)) {}

    void Dispatch() override {
        if (_shown || !LocalizationManager::_instance) return;
        _shown = true;
        const char* key = !_recovery.lostKnown      ? "SettingsFileDamagedSomeLost"
                          : _recovery.lostEstimated ? "SettingsFileDamagedAboutLost"
                                                    : "SettingsFileDamaged";
        std::string notice = !_recovery.lostKnown ? "The settings file was damaged. Values kept: {0}; some "
                                                    "could not be read."
                             : _recovery.lostEstimated
                                 ? "The settings file was damaged. Values kept: {0}, lost: about {1}."
                                 : "The settings file was damaged. Values kept: {0}, lost: {1}.";
        if (auto text = LocalizationManager::_instance->GetLocalizedValue(key)) notice = *text;
        Fill(notice, "{0}", _recovery.keysCarried);
        Fill(notice, "{1}", _recovery.keysLost);
        services::Toast::Instance().Show(notice);
    }

private:
    static void Fill(std::string& text, const char* mark, std::size_t value) {
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    }

    engine::PlayerPrefs::Recovery _recovery;
    bool _shown = false;
};

} // namespace

App::App(engine::Engine& engine, const AppOptions& options) : _engine(engine), _options(options) {
    if (options.quiet) engine::Debug::SetEchoLevel(engine::Debug::Echo::None);
    if (options.verbose) engine::Debug::SetEchoLevel(engine::Debug::Echo::All);

    auto& app = engine.app();
    app.persistentDataPath = options.dataDir.empty() ? engine::DefaultPersistentDataPath() : options.dataDir;
    std::error_code ec;
    // Absolute, so the paths stored in records still hold when the app starts from another folder.
    app.persistentDataPath = fs::absolute(app.persistentDataPath, ec).lexically_normal().string();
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
        throw std::runtime_error(
            "the resources folder " + resources.string() +
            " is missing or unreadable (no strings.json); reinstall, or pass --resources DIR");
    if (!options.storageRoot.empty() && !fs::is_directory(options.storageRoot))
        throw UsageError("the storage root " + options.storageRoot + " does not exist");

    try {
        engine::PlayerPrefs::Open(fs::path(app.persistentDataPath) / "settings.sqlite");
    } catch (const engine::SettingsError& e) {
        throw SettingsUnopenable(
            e.what(),
            SettingsUnopenableText(app.systemLanguage == engine::SystemLanguage::Russian, e.what()));
    }
    engine::File::RemoveStaleTemporaries(app.persistentDataPath);

    // Scripted runs and the tour answer picks themselves, open no folders or addresses, keep the
    // AR room still and leave real cameras alone, so they repeat exactly.
    bool unattended = !options.tourDir.empty() || !options.script.empty();
    services::DesktopServices::Options o;
    o.analyticsFile = fs::path(app.persistentDataPath) / "events.log";
    o.deniedPermissions = options.deniedPermissions;
    // Writing into the game's folder is the user's to allow: asked at the first launch, the
    // answer kept in the settings.
    if (!options.allowedPermissions.count(services::StorageVolumes::kWritePermission))
        o.deniedPermissions.insert(services::StorageVolumes::kWritePermission);
    o.gallery.picker =
        unattended ? services::DesktopGallery::Picker::InApp : services::DesktopGallery::Picker::Auto;
    if (unattended) o.folderOpener = [](const std::string&) { return true; };
    o.openAddresses = !unattended;
    o.storageRoot = options.storageRoot;
    o.arAvailability = options.arAvailability;
    o.arStatus = options.arStatus;
    // The AR world: a simulated room seen through virtual cameras (and real ones when present).
    auto world = std::make_shared<services::ArWorld>(services::ArWorld::Room());
    if (unattended) world->MakeStill();
    o.arWorld = world;
    o.cameras.realDevices = !unattended;
    services::ToastStyle toastStyle;
    toastStyle.pill = kit::RoundedSprite(40);
    toastStyle.background = kit::style::SurfaceRaised;
    toastStyle.textColour = kit::style::Text;
    o.screenToast = toastStyle;
    _services = std::make_unique<services::DesktopServices>(std::move(o));
    _services->Attach(engine);
    // Own skins made before their pictures were kept get a copy now; files no record names go.
    try {
        OwnSkinFiles::TidyAtStart(engine::PlayerPrefs::LastRecovery().has_value());
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("The own skins' files were not tidied: ") + e.what());
    }
    // What a write cut short left in the albums goes, as in the data folder (a running copy's stays).
    for (const char* album : {PictureSaver::kAlbum, PhotoTaker::kAlbum})
        engine::File::RemoveStaleTemporaries(_services->Gallery().AlbumFolder(album));
    app.openUrl = [urls = &_services->Urls()](const std::string& address) { urls->Open(address); };
    // The desktop's file chooser is titled in the user's language.
    _services->Gallery().SetChooserTitle([] {
        if (!LocalizationManager::_instance) return std::string();
        return LocalizationManager::_instance->GetLocalizedValue("ChooseSkinPictures").value_or("");
    });

    // Taps and drags reach the interface of every scene.
    engine::EventSystem::Install(engine);
    scenes::RegisterScenes(engine);
    engine.LoadScene(scenes::kBootScene);
    ImportPicturesWhenReady(engine, _services->Gallery(), options.pictures);
    ImportCapesWhenReady(engine, options.capes);

    if (auto recovery = engine::PlayerPrefs::LastRecovery()) {
        engine::Debug::LogWarning("The settings file was damaged (" + recovery->cause + "); it is kept as " +
                                  recovery->keptAside.string() + " and " +
                                  std::to_string(recovery->keysCarried) +
                                  " values were carried into a new one; " +
                                  (!recovery->lostKnown      ? std::string("an unknown number")
                                   : recovery->lostEstimated ? "about " + std::to_string(recovery->keysLost)
                                                             : std::to_string(recovery->keysLost)) +
                                  " could not be read");
        engine.AddSystem(std::make_unique<SettingsNotice>(*recovery));
    }
}

services::DesktopGallery& App::Gallery() {
    return _services->Gallery();
}
services::DesktopShareSheet& App::ShareSheet() {
    return _services->ShareSheet();
}

App::~App() {
    _engine.app().openUrl = nullptr;
    _services.reset();
    engine::PlayerPrefs::Close();
}
