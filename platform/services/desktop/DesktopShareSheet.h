#pragma once
// The desktop form of the share sheet.
#include "platform/services/ShareSheet.h"

#include <functional>

namespace services {

// Every request is kept (the in-app share panel shows the newest) and its text and files are
// copied to the clipboard. The panel can copy again and open the folder of the first file in the
// file manager.
class DesktopShareSheet : public ShareSheet {
public:
    // Puts text on the clipboard; false when it could not. The window layer installs one.
    using ClipboardHook = std::function<bool(const std::string& text)>;
    // Shows a folder in the file manager; false when it could not.
    using FolderOpener = std::function<bool(const std::string& folder)>;

    // `openFolder` empty: OpenFolderWithXdg.
    explicit DesktopShareSheet(ClipboardHook clipboard = {}, FolderOpener openFolder = {});

    void Open(const ShareRequest& request) override;

    void SetClipboard(ClipboardHook clipboard) { _clipboard = std::move(clipboard); }
    void SetFolderOpener(FolderOpener opener) { _openFolder = std::move(opener); }

    const std::vector<ShareRequest>& Requests() const override { return _requests; }
    int Revision() const override { return _revision; }

    // What the clipboard receives for a request: the text, then each file on its own line.
    static std::string ClipboardText(const ShareRequest& request);
    bool CopyToClipboard(const ShareRequest& request) override;
    bool OpenFolder(const ShareRequest& request) override;

    // The file:// address of an existing local folder (an absolute path, percent-encoded); empty
    // for anything else.
    static std::string FolderAddress(const std::string& folder);
    // Starts `xdg-open` on FolderAddress(folder) with an argument vector.
    static bool OpenFolderWithXdg(const std::string& folder);

private:
    ClipboardHook _clipboard;
    FolderOpener _openFolder;
    std::vector<ShareRequest> _requests;
    int _revision = 0;
};

} // namespace services
