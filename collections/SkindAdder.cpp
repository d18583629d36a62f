#include "collections/SkindAdder.h"

#include "collections/CollectionStore.h"
#include "collections/PreviewCapture.h"
#include "collections/SkinBatchImport.h"
#include "collections/SkinNaming.h"
#include "menu/ScreenManager.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/scene3d/Material.h"
#include "platform/services/Gallery.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

namespace {

// A number no record uses and whose preview file does not exist yet, so a new import never takes
// over an earlier skin's preview. Drawn again when taken; after many tries the last one stands.
int DrawSkinNumber() {
    static std::mt19937 generator{std::random_device{}()};
    const LocalSkinsBase stored = CollectionStore::LoadLocalSkins();
    int number = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        number = std::uniform_int_distribution<int>(0, 99999)(generator);
        bool used = std::any_of(stored.LocalSkins.begin(), stored.LocalSkins.end(),
                                [&](const LocalSkinModel& r) { return r.ID == number; });
        std::error_code ec;
        std::filesystem::path file = std::filesystem::path(engine::Application::PersistentDataPath()) /
                                     (std::to_string(number) + ".png");
        if (!used && !std::filesystem::exists(std::filesystem::symlink_status(file, ec))) break;
    }
    return number;
}

// Stored absolute: the app may be started from another folder next time.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

std::string PreviewFile(int number) {
    return Absolute(engine::Application::PersistentDataPath() + "/" + std::to_string(number) + ".png");
}

} // namespace

void SkindAdder::UploadSkin() {
    try {
        services::Gallery::Instance().GetImagesFromGallery(
            [self = engine::Ref<SkindAdder>(this)](const std::vector<std::string>& paths) {
                // The menu may have gone while the picker was open.
                if (self) self->ImportPaths(paths);
            },
            " pickscreenShot", "image/*");
    } catch (const std::exception& e) {
        engine::Debug::Log("NoPath");
        engine::Debug::Log(e.what());
    }
}

void SkindAdder::PickCallback(const std::optional<std::string>& path) {
    ImportPaths(path ? std::vector<std::string>{*path} : std::vector<std::string>{});
}

std::shared_ptr<engine::Texture2D> SkindAdder::LoadSkin(const std::string& path) {
    auto bytes = engine::File::ReadAllBytes(path, engine::File::PictureLimit);
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    texture->LoadImage(bytes);
    texture->SetFilterMode(engine::FilterMode::Point);
    // Before the size check: the preview model wears whatever was picked.
    _skinMaterial->SetMainTexture(texture);
    if (CheckSkin(*texture)) return texture;
    _badSkinPopUp->SetActive(true);
    return nullptr;
}

void SkindAdder::ImportPaths(const std::vector<std::string>& paths) {
    if (paths.size() > 1) {
        // Several: each under its file name, without the naming screen.
        if (auto* batch = GetComponent<SkinBatchImport>()) batch->Import(paths);
        return;
    }
    try {
        if (paths.empty()) throw std::runtime_error("no picture was picked");
        if (LoadSkin(paths.front()))
            StartCoroutine(CreatePreview(DrawSkinNumber(), Absolute(paths.front())), "CreatePreview");
    } catch (const std::exception& e) {
        engine::Debug::Log("Cathc");
        engine::Debug::Log(e.what());
    }
}

bool SkindAdder::CheckSkin(const engine::Texture2D& texture2d) const {
    return (texture2d.width() == 64 && texture2d.height() == 64) ||
           (texture2d.width() == 128 && texture2d.height() == 128);
}

void SkindAdder::ClosePopUp() {
    _badSkinPopUp->SetActive(false);
}

engine::Routine SkindAdder::CreatePreview(int fileName, std::string pathToskin) {
    co_await engine::WaitForEndOfFrame{};
    auto preview = CapturePreviewSquare(*_screeshotCamera);
    std::string file = PreviewFile(fileName);
    engine::File::WriteAllBytes(file, preview->EncodeToPNG());

    LocalSkinModel model;
    model.ID = fileName;
    model.pathToPreview = file;
    model.pathToSkin = pathToskin;
    SkinNaming::_instance->Set(model);
    ScreenManager::_instnce->OpenScreen(ScreenType::SkingName);
}
