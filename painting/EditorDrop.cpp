/*
 * Takes the paths of dropped files from the gallery service and opens the first as a skin in the
 * paint scene. Open reads and checks the picture before anything is replaced, so a failure ends in
 * Refuse with the current painting untouched. The swap itself is a closure, run at once or handed
 * to _exit to run after its question.
 */
#include "painting/EditorDrop.h"

#include "catalogue/SkinSelector.h"
#include "collections/OwnSkinArms.h"
#include "collections/SkinPictureLimit.h"
#include "collections/SkindAdder.h"
#include "painting/LegacySkin.h"
#include "painting/PaintExit.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Utf8.h"
#include "platform/services/Gallery.h"

#include <exception>
#include <filesystem>

void EditorDrop::Start() {
    services::Gallery::Instance().SetDropListener(
        [self = engine::Ref<EditorDrop>(this)](const std::vector<std::string>& paths) {
            if (self) self->Open(paths);
        });
}

void EditorDrop::OnDestroy() {
    if (services::Gallery::IsInstalled()) services::Gallery::Instance().SetDropListener(nullptr);
}

std::shared_ptr<engine::Texture2D> EditorDrop::ReadSkin(const std::string& path, int& width, int& height) {
    auto bytes = engine::File::ReadAllBytes(path, engine::File::PictureLimit);
    auto picture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    picture->LoadImage(bytes, kSkinPictureMaxPixels);
    picture->SetFilterMode(engine::FilterMode::Point);
    // Set before the size test, so Open can name the size of a refused picture. An upgraded skin
    // still reports 64 x 32 although the returned texture is 64 x 64.
    width = picture->width();
    height = picture->height();
    if ((width == 64 && height == 64) || (width == 128 && height == 128)) return picture;
    if (width == 64 && height == 32) return UpgradeLegacySkin(*picture);
    return nullptr;
}

void EditorDrop::Open(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    const std::string& path = paths.front();
    std::shared_ptr<engine::Texture2D> skin;
    try {
        int width = 0, height = 0;
        skin = ReadSkin(path, width, height);
        if (!skin) {
            Refuse(path, SkindAdder::WrongSizeReason(width, height));
            return;
        }
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("A picture dropped on the editor cannot be read: ") + e.what());
        Refuse(path, SkindAdder::RefusalReason(e));
        return;
    }
    // Holds copies of the texture and the path, because it may run after Open has returned. The
    // selector is looked up when the closure runs, for the same reason.
    auto open = [skin, path] {
        if (!SkinSelector::_instance) return;
        engine::Debug::Log("Opening a dropped picture in the editor: " + path);
        // Not stored yet: the arm model of the own skin opened last does not apply.
        OwnSkinArms::ClearOpened();
        SkinSelector::_instance->SelectUnsaved(skin);
        engine::SceneManager::LoadScene("Paint");
    };
    if (_exit)
        _exit->ReplaceAfterAsking(open);
    else
        open();
}

void EditorDrop::Refuse(const std::string& path, const std::string& reason) {
    if (_refusalReason) {
        std::string name = engine::ValidUtf8(std::filesystem::path(path).filename().string());
        // A path with no file name shows the reason alone.
        _refusalReason->SetText(name.empty() ? reason : name + "\n" + reason);
    }
    if (_refusal) _refusal->SetActive(true);
}

void EditorDrop::CloseRefusal() {
    if (_refusal) _refusal->SetActive(false);
}
