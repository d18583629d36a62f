#include "programs/skinshelf/PictureArguments.h"

#include "collections/SkinPictureLimit.h"

#include "platform/assets/File.h"
#include "platform/assets/FileError.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/services/Gallery.h"

#include <exception>
#include <memory>

namespace {

// Tries every frame until the import takes the pictures, then stays idle.
class PendingPictures : public engine::EngineSystem {
public:
    PendingPictures(services::Gallery& gallery, std::vector<std::string> pictures)
        : _gallery(gallery), _pictures(std::move(pictures)) {}
    void Dispatch() override {
        if (!_pictures.empty() && DropPictures(_gallery, _pictures)) _pictures.clear();
    }

private:
    services::Gallery& _gallery;
    std::vector<std::string> _pictures;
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
        check.problems += (check.problems.empty() ? "" : "; ") + path + ": " + why;
    }
    if (!check.problems.empty()) check.problems = "left out: " + check.problems;
    return check;
}

bool DropPictures(services::Gallery& gallery, const std::vector<std::string>& paths) {
    if (paths.empty()) return true;
    if (!gallery.Drop(paths.front())) return false;
    for (size_t i = 1; i < paths.size(); ++i)
        gallery.Drop(paths[i]);
    return true;
}

void ImportPicturesWhenReady(engine::Engine& engine, services::Gallery& gallery,
                             std::vector<std::string> pictures) {
    if (pictures.empty()) return;
    engine.AddSystem(std::make_unique<PendingPictures>(gallery, std::move(pictures)));
}
