#pragma once
// The picture gallery contract: pick pictures, save a picture into an album.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Texture2D;
} // namespace engine

namespace services {

// A pick that waits for its answer.
struct PickRequest {
    std::string title;
    std::string mime;
    // No chooser of the system is asking: the app's own path field should.
    bool inApp = false;
};

class Gallery {
public:
    // The full path of the picked file, or none when the user cancelled.
    using PickCallback = std::function<void(const std::optional<std::string>& path)>;
    // The picked files in the order given; empty when the user cancelled.
    using PicksCallback = std::function<void(const std::vector<std::string>& paths)>;
    // Files handed to the app from outside (dropped onto the window) while no pick waits.
    using DropListener = std::function<void(const std::vector<std::string>& paths)>;

    virtual ~Gallery() = default;

    // One picture: the first of the files a pick gives.
    void GetImageFromGallery(PickCallback callback, const std::string& title, const std::string& mime);
    // Starts a pick of one or more pictures and returns at once; the callback runs on a later
    // frame, on the main thread. Throws when the request cannot be made.
    virtual void GetImagesFromGallery(PicksCallback callback, const std::string& title,
                                      const std::string& mime) = 0;
    // Writes `texture` as a PNG named `fileName` into the album, creating the album. Returns the
    // file written. Throws for names that are not plain file names and for failed writes.
    virtual std::filesystem::path SaveImageToGallery(const engine::Texture2D& texture,
                                                     const std::string& album,
                                                     const std::string& fileName) = 0;
    // Where a "save as" went: the file written; none with an empty `error` when the user
    // cancelled the dialog; none with the reason when the write failed.
    struct SaveAsResult {
        std::optional<std::filesystem::path> path;
        std::string error;
        // True when no dialog could ask and the picture went into the album.
        bool intoAlbum = false;
        // No dialog could ask and the caller asks itself (NoDialog::ToCaller): nothing was
        // written; the file the album would have got, for the caller to propose.
        std::optional<std::filesystem::path> unasked;
    };
    // What happens when no save dialog can ask: the picture goes into the album, or back to the
    // caller (its own path field).
    enum class NoDialog { IntoAlbum, ToCaller };
    using SaveAsCallback = std::function<void(const SaveAsResult& result)>;
    // Asks the desktop's save dialog where to write `texture` as a PNG, proposing `fileName`; with
    // no dialog to ask, it goes into the album as SaveImageToGallery writes it. Returns at once;
    // the callback runs on a later frame on the main thread, or before this returns when nothing
    // is asked. This form never asks: it writes into the album, or leaves it to the caller.
    virtual void SaveImageAs(const engine::Texture2D& texture, const std::string& album,
                             const std::string& fileName, const std::string& title, SaveAsCallback callback,
                             NoDialog noDialog = NoDialog::IntoAlbum);
    // The folder SaveImageToGallery writes the album's pictures to.
    virtual std::filesystem::path AlbumFolder(const std::string& album) const = 0;
    // Called once a frame by the pump (InstallGalleryPump): delivers answers that have arrived.
    virtual void Poll() {}

    // The pick waiting for an answer, if any (the app's path field shows while it is `inApp`).
    virtual const std::optional<PickRequest>& Pending() const = 0;
    // Answers the waiting pick (the in-app field, a script); a chooser still open is closed.
    // False when no pick is waiting.
    virtual bool AnswerPaths(std::vector<std::string> paths) = 0;
    bool Answer(const std::optional<std::string>& path);
    // A scripted answer: answers the waiting pick, or else the next one, when it is made.
    virtual void AnswerNext(std::optional<std::string> path) = 0;
    // A file handed over from outside: it answers the waiting pick; with none waiting it goes to
    // the drop listener at the next Poll, together with the other files of that frame. False when
    // nobody took it.
    virtual bool Drop(const std::string& path) = 0;
    virtual void SetDropListener(DropListener listener) = 0;

    static Gallery& Instance();
    // Whether one is installed (for teardown, which may run after the services have gone).
    static bool IsInstalled();
    static void SetInstance(Gallery* gallery);
};

// Polls the installed gallery once a frame, before the interface events (added once per engine).
void InstallGalleryPump(engine::Engine& engine);

} // namespace services
