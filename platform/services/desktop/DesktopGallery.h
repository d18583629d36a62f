#pragma once
// The desktop form of the gallery: the desktop's own file chooser, else the app's path field.
#include "platform/services/Gallery.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace services {

class PortalFileChooser;

// A pick is answered by the desktop's chooser (the XDG desktop portal when one answers on the
// session bus, else zenity or kdialog when one is on the PATH and a display exists), by a file
// dropped onto the window, by the in-app path field, or by a scripted answer. Whatever answers,
// the callback runs at the next Poll; nothing here waits on the main thread.
class DesktopGallery : public Gallery {
public:
    enum class Picker { Auto, InApp };
    struct Options {
        // `InApp` never asks the portal or starts a dialog process (tests, scripted runs).
        Picker picker = Picker::Auto;
        // Empty: PicturesDir().
        std::filesystem::path picturesDir;
        // The bus the portal is asked on; empty: the session bus.
        std::string portalBus;
        // Whether the portal is asked at all (zenity and kdialog are still tried).
        bool usePortal = true;
        // How long the portal may take to accept a request before the next chooser is tried.
        // The user's own time in the chooser is not limited.
        std::chrono::milliseconds portalTimeout{5000};
    };

    explicit DesktopGallery(Picker picker = Picker::Auto, std::filesystem::path picturesDir = {});
    explicit DesktopGallery(Options options);
    ~DesktopGallery() override;

    void GetImagesFromGallery(PicksCallback callback, const std::string& title,
                              const std::string& mime) override;
    // What the desktop's chooser shows: its title in the user's language (asked at each pick; ""
    // or unset: the title the pick gives), and the window it is attached to, as the portal names
    // one ("x11:<xid>"; "" or unset: none). The program sets both; the services know neither.
    void SetChooserTitle(std::function<std::string()> title) { _chooserTitle = std::move(title); }
    void SetParentWindow(std::function<std::string()> parent) { _parentWindow = std::move(parent); }
    std::filesystem::path SaveImageToGallery(const engine::Texture2D& texture, const std::string& album,
                                             const std::string& fileName) override;
    // The portal's save dialog when it may be asked (Picker::Auto); else, or when it fails or does
    // not take the request in time, the album.
    void SaveImageAs(const engine::Texture2D& texture, const std::string& album, const std::string& fileName,
                     const std::string& title, SaveAsCallback callback,
                     NoDialog noDialog = NoDialog::IntoAlbum) override;
    void Poll() override;
    // The folder SaveImageToGallery writes the album's pictures to.
    std::filesystem::path AlbumFolder(const std::string& album) const override;

    const std::optional<PickRequest>& Pending() const override { return _pending; }
    bool AnswerPaths(std::vector<std::string> paths) override;
    void AnswerNext(std::optional<std::string> path) override;
    bool Drop(const std::string& path) override;
    void SetDropListener(DropListener listener) override { _dropListener = std::move(listener); }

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
    void StartChooser();
    void PollPortal();
    void PollSave();
    void SaveIntoAlbum();
    bool StartDialog(const std::string& title, const std::string& mime);
    void CloseChoosers();
    void ReadDialogOutput();
    void ReapClosedDialogs();
    void Resolve(std::vector<std::string> paths);

    Options _options;
    std::optional<PickRequest> _pending;
    PicksCallback _callback;
    std::optional<std::optional<std::string>> _scripted;
    // Answers and drops that wait for the next Poll.
    struct Delivery {
        PicksCallback callback;
        std::vector<std::string> paths;
    };
    std::vector<Delivery> _deliveries;
    std::vector<std::string> _drops;
    DropListener _dropListener;
    // The portal request, while it runs.
    std::unique_ptr<PortalFileChooser> _portal;
    std::function<std::string()> _chooserTitle;
    std::function<std::string()> _parentWindow;
    std::chrono::steady_clock::time_point _portalStarted;
    // The save dialog, while it asks, with what it will write.
    struct Saving {
        std::unique_ptr<PortalFileChooser> portal;
        std::chrono::steady_clock::time_point started;
        std::vector<uint8_t> png;
        std::string album, fileName;
        SaveAsCallback callback;
        NoDialog noDialog = NoDialog::IntoAlbum;
    };
    std::optional<Saving> _saving;
    // The dialog process.
    int _pid = -1;
    int _output = -1;
    std::string _dialogText;
    // Dialogs closed from our side, reaped once they have gone.
    std::vector<int> _closing;
};

} // namespace services
