/*
 * Checks picture files and passes them to the gallery, now or as soon as it accepts them.
 * DropPictures makes the attempt; when a dropped file is refused, TakeDroppedFile queues it
 * through ImportPicturesWhenReady, which adds a system that repeats the attempt on later
 * dispatches.
 */
#include "programs/skinshelf/PictureArguments.h"

#include "app/LocalizationManager.h"
#include "collections/SkinPictureLimit.h"

#include "platform/assets/File.h"
#include "platform/assets/FileError.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/Gallery.h"
#include "platform/services/Toast.h"

#include <exception>
#include <memory>

namespace {

// Tries every frame until the import takes the pictures, then stays idle.
class PendingPictures : public engine::EngineSystem {
public:
    // Keeps the gallery by reference, so the gallery must outlive this system.
    PendingPictures(services::Gallery& gallery, std::vector<std::string> pictures, bool tellIfWaiting)
        : _gallery(gallery), _pictures(std::move(pictures)), _tell(tellIfWaiting) {}
    void Dispatch() override {
        if (_pictures.empty()) return;
        if (DropPictures(_gallery, _pictures)) {
            _pictures.clear();
            // The instance that showed the toast clears the shared flag, so a later wait can be
            // announced again.
            if (_told) s_toldWaiting = false;
            return;
        }
        // Once for all the pictures waiting together (several files dropped at once).
        if (_tell && !s_toldWaiting) {
            // With three files dropped at once there are three systems: the first sets the shared
            // flag and shows the toast, and the other two see the flag and stay silent.
            _tell = false;
            _told = s_toldWaiting = true;
            services::Toast::Instance().Show(LocalizationManager::TextOr(
                "ImportWaitsForMenu", "The pictures are added to My skins when you are back on the menu"));
        }
    }

private:
    services::Gallery& _gallery;
    std::vector<std::string> _pictures;
    bool _tell;
    bool _told = false;
    // Shared by all instances, unlike _told, which marks the one that set it.
    static inline bool s_toldWaiting = false;
};

} // namespace

PictureCheck CheckPictures(const std::vector<std::string>& paths) {
    PictureCheck check;
    for (const std::string& path : paths) {
        std::string why;
        try {
            // The header is enough to tell: the import decodes it, and refuses what is far too large.
            auto bytes = engine::File::ReadAllBytes(path, engine::File::PictureLimit);
            engine::ImageHeader header = engine::ImageCodec::ReadHeader(bytes);
            // Widened before multiplying: 65536 by 65536 would wrap to 0 in 32 bits and pass the
            // limit.
            if (static_cast<uint64_t>(header.width) * static_cast<uint64_t>(header.height) >
                kSkinPictureMaxPixels)
                why = "far too large for a skin";
            else {
                check.pictures.push_back(path);
                continue;
            }
        } catch (const engine::FileError&) {
            why = "cannot be read";
        } catch (const std::exception&) {
            why = "not a PNG or JPEG picture";
        }
        // Reached by refused files alone, as good ones continue above. Two of them read "left out:
        // a.txt: not a PNG or JPEG picture; b.png: cannot be read".
        check.problems += (check.problems.empty() ? "" : "; ") + path + ": " + why;
    }
    if (!check.problems.empty()) check.problems = "left out: " + check.problems;
    return check;
}

bool DropPictures(services::Gallery& gallery, const std::vector<std::string>& paths) {
    if (paths.empty()) return true;
    // The first picture tests whether the gallery is accepting. On false the rest are not offered,
    // so the caller can retry with the same list.
    if (!gallery.Drop(paths.front())) return false;
    for (size_t i = 1; i < paths.size(); ++i)
        gallery.Drop(paths[i]);
    return true;
}

void TakeDroppedFile(engine::Engine& engine, services::Gallery& gallery, const std::string& path) {
    // Tries at once, so a file accepted here needs no system and no waiting toast.
    if (gallery.Drop(path)) return;
    engine::Debug::Log("Dropped file waits for the menu: " + path);
    ImportPicturesWhenReady(engine, gallery, {path}, true);
}

void ImportPicturesWhenReady(engine::Engine& engine, services::Gallery& gallery,
                             std::vector<std::string> pictures, bool tellIfWaiting) {
    if (pictures.empty()) return;
    engine.AddSystem(std::make_unique<PendingPictures>(gallery, std::move(pictures), tellIfWaiting));
}
