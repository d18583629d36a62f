/*
 * Takes a picture of the AR view without its controls and markers, previews it, and lets the user
 * save or share it. TakePhoto hides the overlays, waits for the frame to be drawn, reads the
 * screen into `_photo`, writes a PNG and gives its path to SharingModule. SavetoGallery stores the
 * same `_photo` and reports the place through ToastSaved, while ShareScreenshot works from a file
 * path. The scene must hold the analytics, localisation, wait pop-up and sharing components, which
 * are reached through their `_instance`.
 */
#include "ar/PhotoTaker.h"

#include "app/AnalyticsEventSender.h"
#include "app/LocalizationManager.h"
#include "app/SaveFailure.h"
#include "app/WaitPopUpHandler.h"
#include "ar/SharingModule.h"
#include "collections/Extensions.h"
#include "platform/assets/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/services/Gallery.h"
#include "platform/services/HomeDir.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/Toast.h"

#include <filesystem>
#include <random>
#include <vector>

namespace {

std::string Localized(const std::string& key) {
    // A missing key and an empty translation both come back as empty text, so one check covers
    // both.
    return LocalizationManager::_instance->GetLocalizedValue(key).value_or("");
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    object->SetActive(active);
}

} // namespace

int PhotoTaker::PhotoNumber() {
    static std::mt19937 generator{std::random_device{}()};
    // Both ends are included and the number is not padded: 42 gives "photo42.png". The generator
    // is seeded once per run.
    return std::uniform_int_distribution<int>(0, 99'999'999)(generator);
}

void PhotoTaker::StartTakePhoto() {
    AnalyticsEventSender::_instance->SendEvent("Take photo");
    StartCoroutine(TakePhoto(), "TakePhoto");
}

void PhotoTaker::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) StartCoroutine(TakePhoto(), "TakePhoto");
}

engine::Routine PhotoTaker::TakePhoto() {
    // The hidden planes are remembered so that the same ones come back. References are kept rather
    // than pointers because a plane may be destroyed during the wait.
    std::vector<engine::Ref<engine::GameObject>> planes;
    for (engine::GameObject* plane : engine::FindGameObjectsWithTag(kPlaneTag)) {
        plane->SetActive(false);
        planes.emplace_back(plane);
    }
    SetActive(_canvas, false);
    SetActive(_discoverPointCloud, false);
    SetActive(_discoverPointCloudVisualizer, false);

    // The frame on screen is then drawn without them.
    co_await engine::WaitForEndOfFrame{};

    int width = engine::Screen::Width(), height = engine::Screen::Height();
    auto photo = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    photo->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    photo->Apply();

    _photo = photo;
    _photoPreview->SetSprite(Extensions::ConvertToSprite(_photo));

    // The interface returns only after the pixels are read, or it would be in the picture.
    // `_arCanvas` stays hidden until CloseTakePhotoUI.
    SetActive(_takedPhotoUI, true);
    SetActive(_arCanvas, false);
    SetActive(_canvas, true);
    SetActive(_discoverPointCloudVisualizer, true);
    SetActive(_discoverPointCloud, true);
    for (auto& plane : planes)
        if (plane) plane->SetActive(true);

    std::string path = (std::filesystem::path(engine::Application::PersistentDataPath()) /
                        ("screeshot" + std::to_string(PhotoNumber()) + ".png"))
                           .string();
    // A file that cannot be written ends the routine here: the photo shows, the path stays.
    engine::File::WriteAllBytes(path, _photo->EncodeToPNG());
    // Set after the write, so a path handed on for sharing names a file that was written.
    SharingModule::_instance->SetPath(path);
}

void PhotoTaker::SavetoGallery() {
    AnalyticsEventSender::_instance->SendEvent("Save photo");
    WaitPopUpHandler::_instance->ActivateWithTimer(Localized("YouPictureSaveWait"), 1.5f);
    // Before the first photo there is nothing to save.
    if (!_photo) return;
    std::filesystem::path saved;
    try {
        saved = services::Gallery::Instance().SaveImageToGallery(
            *_photo, kAlbum, "photo" + std::to_string(PhotoNumber()) + ".png");
    } catch (const std::exception& e) {
        // The wait pop-up is closed ahead of its timer so that it does not stay up beside the
        // failure message.
        WaitPopUpHandler::_instance->DeActivate();
        // The weak reference makes a late "Try again" harmless once this object is gone. A retry
        // repeats the whole save under a new number.
        SaveFailure::Report("SaveFailedPhoto", e, [self = engine::Ref<PhotoTaker>(this)] {
            if (self) self->SavetoGallery();
        });
        return;
    }
    if (saved.empty()) return;
    // The file name, then its folder with the home folder written as "~", as a file manager
    // shows it; a space between them lets the toast wrap there.
    std::string folder = saved.parent_path().string(), home = services::HomeDir();
    // The size test rules out an empty home and "/". The added slash keeps "/home/user2" from
    // matching "/home/user", while "/home/user/Pictures" becomes "~/Pictures".
    if (home.size() > 1 && (folder == home || folder.rfind(home + "/", 0) == 0))
        folder = "~" + folder.substr(home.size());
    std::string text = Localized("PhotoSavedTo");
    if (text.empty()) text = "Photo saved: {0} in {1}";
    // Each mark is replaced once, and a translation may leave one out or change their order.
    for (auto [mark, value] :
         {std::pair<std::string, std::string>{"{0}", saved.filename().string()}, {"{1}", folder}})
        if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    StartCoroutine(ToastSaved(text), "ToastSaved");
}

// The text is taken by value because the routine outlives its caller. The wait equals the pop-up's
// 1.5 seconds, so the toast follows it.
engine::Routine PhotoTaker::ToastSaved(std::string text) {
    co_await engine::WaitForSeconds{1.5};
    services::Toast::Instance().Show(text);
}

void PhotoTaker::Share(const std::string& path) {
    StartCoroutine(ShareScreenshot(path), "ShareScreenshot");
}

engine::Routine PhotoTaker::ShareScreenshot(std::string destination) {
    co_await engine::WaitForSeconds{1.0};
    // The file may still be on its way to the disk; look again until it is there.
    while (!engine::File::Exists(destination))
        co_await engine::WaitForSecondsRealtime{0.05};
    services::ShareRequest().AddFile(destination).SetText(Localized("PhotoShareText")).Share();
}

void PhotoTaker::CloseTakePhotoUI() {
    // `_photo` is kept, so the last picture can still be saved after the preview closes.
    SetActive(_takedPhotoUI, false);
    SetActive(_arCanvas, true);
}
