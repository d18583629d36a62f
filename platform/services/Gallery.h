#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Texture2D;
} // namespace engine

namespace services {

// The picture gallery: pick one image, save a picture into an album.
class Gallery {
public:
    // The full path of the picked file, or none when the user cancelled.
    using PickCallback = std::function<void(const std::optional<std::string>& path)>;

    virtual ~Gallery() = default;

    // Starts a pick and returns at once; the callback runs on a later frame, on the main thread.
    // Throws when the request cannot be made.
    virtual void GetImageFromGallery(PickCallback callback, const std::string& title,
                                     const std::string& mime) = 0;
    // Writes `texture` as a PNG named `fileName` into the album, creating the album. Returns the
    // file written. Throws for names that are not plain file names and for failed writes.
    virtual std::filesystem::path SaveImageToGallery(const engine::Texture2D& texture,
                                                     const std::string& album,
                                                     const std::string& fileName) = 0;
    // Called once a frame by the pump (InstallGalleryPump): delivers answers that have arrived.
    virtual void Poll() {}

    static Gallery& Instance();
    static void SetInstance(Gallery* gallery);
};

// Polls Gallery::Instance() once a frame, before the interface events (added once per engine).
void InstallGalleryPump(engine::Engine& engine);

// The desktop form. A pick is answered by a file dialog (zenity or kdialog, when one is on the
// PATH and a display exists), by a file dropped onto the window, by the in-app path field, or by
// a scripted answer. Whatever answers, the callback runs at the next Poll.
class DesktopGallery : public Gallery {
public:
    enum class Picker { Auto, InApp };
    struct Request {
        std::string title;
        std::string mime;
        bool inApp = false; // no dialog process: the in-app field should ask
    };

    // `picturesDir` empty: PicturesDir(). `picker` InApp never starts a dialog process (tests,
    // scripted runs).
    explicit DesktopGallery(Picker picker = Picker::Auto, std::filesystem::path picturesDir = {});
    ~DesktopGallery() override;

    void GetImageFromGallery(PickCallback callback, const std::string& title,
                             const std::string& mime) override;
    std::filesystem::path SaveImageToGallery(const engine::Texture2D& texture, const std::string& album,
                                             const std::string& fileName) override;
    void Poll() override;

    // The pick waiting for an answer, if any.
    const std::optional<Request>& Pending() const { return _pending; }
    // Answers the waiting pick (the in-app field, a script); a dialog process still open is closed.
    // False when no pick is waiting.
    bool Answer(std::optional<std::string> path);
    // A scripted answer: answers the waiting pick, or else the next one, when it is made.
    void AnswerNext(std::optional<std::string> path);
    // A file dropped onto the window: it answers the waiting pick; with none waiting it goes to
    // the drop listener (the import installs one). False when nobody took it.
    bool Drop(const std::string& path);
    void SetDropListener(std::function<void(const std::string& path)> listener) {
        _dropListener = std::move(listener);
    }

    // $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs
    // (~/.config/user-dirs.dirs), else ~/Pictures.
    static std::filesystem::path PicturesDir();
    // The value of XDG_PICTURES_DIR in a user-dirs.dirs text ("$HOME/..." expanded); none if absent.
    static std::optional<std::filesystem::path> ParseUserDirs(std::string_view text, const std::string& home);
    // The argument vector of the dialog program for a pick ("zenity" or "kdialog" as program[0]).
    static std::vector<std::string> DialogArguments(const std::string& program, const std::string& title,
                                                    const std::string& mime);
    // Glob patterns for a MIME filter ("image/*" -> *.png *.jpg ...); empty for any file.
    static std::vector<std::string> PatternsFor(const std::string& mime);

private:
    bool StartDialog(const std::string& title, const std::string& mime);
    void CloseDialog();
    void ReadDialogOutput();
    void ReapClosedDialogs();
    void Resolve(std::optional<std::string> path);

    Picker _picker;
    std::filesystem::path _picturesDir;
    std::optional<Request> _pending;
    PickCallback _callback;
    std::optional<std::optional<std::string>> _scripted;
    // Answers and drops that wait for the next Poll.
    struct Delivery {
        PickCallback callback;
        std::optional<std::string> path;
    };
    std::vector<Delivery> _deliveries;
    std::vector<std::string> _drops;
    std::function<void(const std::string&)> _dropListener;
    // The dialog process.
    int _pid = -1;
    int _output = -1;
    std::string _dialogText;
    // Dialogs closed from our side, reaped once they have gone.
    std::vector<int> _closing;
};

} // namespace services
