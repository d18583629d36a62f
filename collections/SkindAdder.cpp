/*
 * Takes a picture from a pick or a drop to a named own skin. UploadSkin and PickCallback lead into
 * ImportPaths, which passes several pictures to the batch importer and a single one through
 * LoadSkin to the CreatePreview coroutine. LoadSkin puts the texture on the shared _skinMaterial
 * and CreatePreview later captures the character wearing it, so the material has to stay as it is
 * between the two. An unreadable or wrongly sized picture ends in ShowBadSkin, while a preview
 * that cannot be written goes to SaveFailure with a retry. OpenPathInEditor shares LoadSkin but
 * leads to the Paint scene without making a record.
 */
#include "collections/SkindAdder.h"

#include "app/LocalizationManager.h"
#include "app/SaveFailure.h"
#include "catalogue/SkinSelector.h"
#include "collections/CollectionStore.h"
#include "collections/OwnSkinArms.h"
#include "collections/PreviewCapture.h"
#include "collections/SkinBatchImport.h"
#include "collections/SkinNaming.h"
#include "collections/SkinPictureLimit.h"
#include "menu/ScreenManager.h"
#include "platform/assets/File.h"
#include "platform/assets/FileError.h"
#include "platform/assets/ImageError.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Utf8.h"
#include "platform/scene3d/Material.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

namespace {

// A number no record uses and whose preview file does not exist yet, so a new import never takes
// over an earlier skin's preview. Drawn again when taken; after many tries the last one stands.
int DrawSkinNumber() {
    // Static, so it is seeded on the first call and later calls go on with the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    const LocalSkinsBase stored = CollectionStore::LoadLocalSkins();
    int number = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        number = std::uniform_int_distribution<int>(0, 99999)(generator);
        bool used = std::any_of(stored.LocalSkins.begin(), stored.LocalSkins.end(),
                                [&](const LocalSkinModel& r) { return r.ID == number; });
        std::error_code ec;
        // The link itself is looked at, not its target, so a dangling link also counts as a taken
        // name.
        std::filesystem::path file = std::filesystem::path(engine::Application::PersistentDataPath()) /
                                     (std::to_string(number) + ".png");
        // Both tests are needed: CreatePreview writes the picture before the naming screen saves a
        // record, so a file can exist for a number that no record has.
        if (!used && !std::filesystem::exists(std::filesystem::symlink_status(file, ec))) break;
    }
    return number;
}

// Stored absolute: the app may be started from another folder next time.
std::string Absolute(const std::string& path) {
    // The error code keeps a failure from throwing; the path is then used as it was given.
    // Normalising works on the text alone, so "/home/a/../b.png" becomes "/home/b.png" without
    // links being resolved.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

// Has to give the same file that DrawSkinNumber tested: number 42 is "42.png" in the data folder.
std::string PreviewFile(int number) {
    return Absolute(engine::Application::PersistentDataPath() + "/" + std::to_string(number) + ".png");
}

const auto Localized = &LocalizationManager::TextOr;

// Why a failure keeps a picture from being a skin, in the user's words.
std::string ReasonFor(const std::exception& failure) {
    // The failure arrives as a plain std::exception, so its real type decides: an ImageError means
    // the bytes were read but are no usable picture, and the rest is told as a file that cannot be
    // read.
    if (auto* image = dynamic_cast<const engine::ImageError*>(&failure)) {
        switch (image->kind()) {
        case engine::ImageError::Kind::NotAPicture:
            return Localized("BadSkinNotPicture", "This is not a picture. Pick a PNG or JPEG file.");
        case engine::ImageError::Kind::TooLarge:
            return Localized(
                "BadSkinTooLarge",
                "The picture is far too large for a skin. A skin is 64 × 64 or 128 × 128 pixels.");
        // Leaves the switch for the shared text below it, which also serves a kind without a case
        // here.
        case engine::ImageError::Kind::Damaged:
            break;
        }
        return Localized("BadSkinCutOff", "The file is cut off or damaged: the picture in it is not whole.");
    }
    return Localized("BadSkinUnreadable",
                     "The file cannot be read: it is missing, it is a folder, or you may not read it.");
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
        // A picker that cannot be started is logged, with no pop-up, since there is no picture to
        // name yet.
        engine::Debug::Log("NoPath");
        engine::Debug::Log(e.what());
    }
}

void SkindAdder::OpenInEditor() {
    try {
        services::Gallery::Instance().GetImageFromGallery(
            [self = engine::Ref<SkindAdder>(this)](const std::optional<std::string>& path) {
                // An empty answer becomes an empty list, which OpenPathInEditor takes as a
                // cancelled pick.
                if (self)
                    self->OpenPathInEditor(path ? std::vector<std::string>{*path}
                                                : std::vector<std::string>{});
            },
            " pickscreenShot", "image/*");
    } catch (const std::exception& e) {
        engine::Debug::Log("NoPath");
        engine::Debug::Log(e.what());
    }
}

void SkindAdder::OpenPathInEditor(const std::vector<std::string>& paths) {
    if (paths.empty()) return; // a cancelled pick
    try {
        std::shared_ptr<engine::Texture2D> skin = LoadSkin(paths.front());
        // Null means LoadSkin has already shown the pop-up, so there is nothing more to tell here.
        if (!skin || !SkinSelector::_instance) return;
        // Not stored yet: the arm model of the own skin opened last does not apply.
        OwnSkinArms::ClearOpened();
        SkinSelector::_instance->Select(skin, nullptr);
        engine::SceneManager::LoadScene("Paint");
    } catch (const std::exception& e) {
        Refuse(paths.front(), e);
    }
}

void SkindAdder::PickCallback(const std::optional<std::string>& path) {
    ImportPaths(path ? std::vector<std::string>{*path} : std::vector<std::string>{});
}

// Reports failure in two ways: a wrong size shows the pop-up here and gives null, while a failed
// read or decode leaves as an exception for the caller to pass to Refuse.
std::shared_ptr<engine::Texture2D> SkindAdder::LoadSkin(const std::string& path) {
    auto bytes = engine::File::ReadAllBytes(path, engine::File::PictureLimit);
    // The 2 x 2 size is a placeholder; loading the image gives the texture the picture's own size,
    // which the check below relies on.
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    texture->LoadImage(bytes, kSkinPictureMaxPixels);
    // Point filtering keeps the skin's pixels sharp on the model instead of blending neighbours.
    texture->SetFilterMode(engine::FilterMode::Point);
    // Before the size check: the preview model wears whatever was picked.
    _skinMaterial->SetMainTexture(texture);
    if (CheckSkin(*texture)) return texture;
    ShowBadSkin(path, WrongSizeReason(texture->width(), texture->height()));
    return nullptr;
}

std::string SkindAdder::WrongSizeReason(int width, int height) {
    std::string reason =
        Localized("BadSkinWrongSize",
                  "The picture is {size} pixels. Pick a skin picture of 64 × 64 or 128 × 128 pixels.");
    std::string size = std::to_string(width) + " × " + std::to_string(height);
    // The 6 is the length of "{size}". A picture of 100 by 50 gives "100 × 50"; a translation
    // without the marker stays unchanged.
    if (auto at = reason.find("{size}"); at != std::string::npos) reason.replace(at, 6, size);
    return reason;
}

std::string SkindAdder::RefusalReason(const std::exception& failure) {
    return ReasonFor(failure);
}

void SkindAdder::Refuse(const std::string& path, const std::exception& failure) {
    engine::Debug::Log("Cathc");
    engine::Debug::Log(failure.what());
    ShowBadSkin(path, ReasonFor(failure));
}

void SkindAdder::ShowBadSkin(const std::string& path, const std::string& reason) {
    // The message text is optional: without it the pop-up still opens, just without a reason.
    if (_badSkinReason) {
        // File names can hold bytes that are not UTF-8, so the name is mended before it is shown.
        // A path ending in a slash has no file name, and the reason then stands alone.
        std::string name = engine::ValidUtf8(std::filesystem::path(path).filename().string());
        _badSkinReason->SetText(name.empty() ? reason : name + "\n" + reason);
    }
    _badSkinPopUp->SetActive(true);
}

void SkindAdder::ImportPaths(const std::vector<std::string>& paths) {
    if (paths.size() > 1) {
        // Several: each under its file name, without the naming screen.
        if (auto* batch = GetComponent<SkinBatchImport>()) batch->Import(paths);
        return;
    }
    if (paths.empty()) {
        // A cancelled pick: nothing to say.
        engine::Debug::Log("Cathc");
        engine::Debug::Log("no picture was picked");
        return;
    }
    try {
        // The number is drawn after the picture is accepted, so a refused one costs no search for
        // a free number.
        if (LoadSkin(paths.front()))
            StartCoroutine(CreatePreview(DrawSkinNumber(), Absolute(paths.front())), "CreatePreview");
    } catch (const std::exception& e) {
        Refuse(paths.front(), e);
    }
}

bool SkindAdder::CheckSkin(const engine::Texture2D& texture2d) const {
    return (texture2d.width() == 64 && texture2d.height() == 64) ||
           (texture2d.width() == 128 && texture2d.height() == 128);
}

void SkindAdder::ClosePopUp() {
    _badSkinPopUp->SetActive(false);
}

// The path is taken by value because the coroutine is suspended after its caller has returned; a
// reference could dangle by then.
engine::Routine SkindAdder::CreatePreview(int fileName, std::string pathToskin) {
    // Lets the frame finish with the texture that LoadSkin has just set, before the camera's
    // picture is taken.
    co_await engine::WaitForEndOfFrame{};
    auto preview = CapturePreviewSquare(*_screeshotCamera);
    std::string file = PreviewFile(fileName);
    try {
        engine::File::WriteAllBytes(file, preview->EncodeToPNG());
    } catch (const std::exception& e) {
        // Without its preview the skin cannot be named: told, and Try again imports it again.
        SaveFailure::Report("SaveFailedOwnSkin", e, [self = engine::Ref<SkindAdder>(this), pathToskin] {
            // The retry runs the whole import again, with a new number and a new capture, if this
            // component still exists.
            if (self) self->ImportPaths({pathToskin});
        });
        co_return;
    }

    LocalSkinModel model;
    model.ID = fileName;
    model.pathToPreview = file;
    model.pathToSkin = pathToskin;
    // The record is filled before the screen opens; it joins the collection when the user saves it
    // there.
    SkinNaming::_instance->Set(model);
    ScreenManager::_instnce->OpenScreen(ScreenType::SkingName);
}
