#include "collections/SkindAdder.h"

#include "collections/MySkinsManager.h"
#include "collections/PreviewCapture.h"
#include "collections/SkinNaming.h"
#include "menu/ScreenManager.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/scene3d/Material.h"
#include "platform/services/Gallery.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace {

int DrawSkinNumber() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 99999)(generator);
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
    auto bytes = engine::File::ReadAllBytes(path);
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
    try {
        if (paths.empty()) throw std::runtime_error("no picture was picked");
        if (LoadSkin(paths.front()))
            StartCoroutine(CreatePreview(DrawSkinNumber(), paths.front()), "CreatePreview");
    } catch (const std::exception& e) {
        engine::Debug::Log("Cathc");
        engine::Debug::Log(e.what());
    }
    if (paths.size() > 1)
        StartCoroutine(ImportRest(std::vector<std::string>(paths.begin() + 1, paths.end())), "ImportRest");
}

engine::Routine SkindAdder::ImportRest(std::vector<std::string> paths) {
    // After the first picture's capture, which happens at the end of this frame.
    co_await engine::WaitForEndOfFrame{};
    for (const std::string& path : paths) {
        co_await engine::WaitForEndOfFrame{};
        int number = DrawSkinNumber();
        bool loaded = false;
        try {
            loaded = LoadSkin(path) != nullptr;
        } catch (const std::exception& e) {
            engine::Debug::Log("Cathc");
            engine::Debug::Log(e.what());
        }
        if (!loaded) continue;
        co_await engine::WaitForEndOfFrame{};
        try {
            auto preview = CapturePreviewSquare(*_screeshotCamera);
            std::string file =
                engine::Application::PersistentDataPath() + "/" + std::to_string(number) + ".png";
            engine::File::WriteAllBytes(file, preview->EncodeToPNG());
            LocalSkinModel model;
            model.ID = number;
            model.pathToPreview = file;
            model.pathToSkin = path;
            model.name = std::filesystem::path(path).stem().string();
            if (MySkinsManager::_instance) MySkinsManager::_instance->Add(model);
        } catch (const std::exception& e) {
            engine::Debug::Log("Cathc");
            engine::Debug::Log(e.what());
        }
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
    std::string file = engine::Application::PersistentDataPath() + "/" + std::to_string(fileName) + ".png";
    engine::File::WriteAllBytes(file, preview->EncodeToPNG());

    LocalSkinModel model;
    model.ID = fileName;
    model.pathToPreview = file;
    model.pathToSkin = pathToskin;
    SkinNaming::_instance->Set(model);
    ScreenManager::_instnce->OpenScreen(ScreenType::SkingName);
}
