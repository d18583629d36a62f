/*
 * Builds the single-picture calls on the list-based ones a concrete gallery implements, and polls
 * the installed gallery through an engine system. The pump looks the gallery up at each dispatch,
 * so replacing the instance needs no new pump.
 */
#include "platform/services/Gallery.h"

#include "platform/engine/Engine.h"
#include "platform/services/ServiceInstance.h"

#include <stdexcept>

namespace services {

namespace {

ServiceInstance<Gallery>& Installed() {
    static ServiceInstance<Gallery> slot("Gallery");
    return slot;
}

class GalleryPump : public engine::EngineSystem {
public:
    // The engine may outlive the services of a run by a frame; nothing to poll then.
    void Dispatch() override {
        if (Gallery* gallery = Installed().Find()) gallery->Poll();
    }
};

} // namespace

Gallery& Gallery::Instance() {
    return Installed().Get();
}

bool Gallery::IsInstalled() {
    return Installed().Find() != nullptr;
}

void Gallery::SetInstance(Gallery* gallery) {
    Installed().Set(gallery);
}

void Gallery::GetImageFromGallery(PickCallback callback, const std::string& title, const std::string& mime) {
    // Checked here because an empty callback would otherwise fail only when the answer arrives.
    if (!callback) throw std::invalid_argument("a gallery pick needs a callback");
    GetImagesFromGallery(
        [callback = std::move(callback)](const std::vector<std::string>& paths) {
            // An empty list means cancelled and becomes nullopt; of several paths only the first
            // is passed on.
            callback(paths.empty() ? std::nullopt : std::optional<std::string>(paths.front()));
        },
        title, mime);
}

void Gallery::SaveImageAs(const engine::Texture2D& texture, const std::string& album,
                          const std::string& fileName, const std::string&, SaveAsCallback callback,
                          NoDialog noDialog) {
    if (!callback) throw std::invalid_argument("a save needs a callback");
    SaveAsResult result;
    if (noDialog == NoDialog::ToCaller) {
        result.unasked = AlbumFolder(album) / fileName;
        callback(result);
        return;
    }
    // Stays true when the save fails; the empty path and the error text tell the caller.
    result.intoAlbum = true;
    try {
        result.path = SaveImageToGallery(texture, album, fileName);
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    // Outside the try, so an exception from the callback isn't taken for a failed write and the
    // callback runs just once.
    callback(result);
}

bool Gallery::Answer(const std::optional<std::string>& path) {
    return AnswerPaths(path ? std::vector<std::string>{*path} : std::vector<std::string>{});
}

void InstallGalleryPump(engine::Engine& engine) {
    // The lookup keeps a repeated call from adding a second pump, which would poll twice a frame.
    if (!engine.FindSystem<GalleryPump>()) engine.AddSystem(std::make_unique<GalleryPump>());
}

} // namespace services
