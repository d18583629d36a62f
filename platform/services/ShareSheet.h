#pragma once
#include <functional>
#include <string>
#include <vector>

namespace services {

// One request to share files with a text.
struct ShareRequest {
    std::vector<std::string> files;
    std::string text;

    ShareRequest& AddFile(std::string path) {
        files.push_back(std::move(path));
        return *this;
    }
    ShareRequest& SetText(std::string value) {
        text = std::move(value);
        return *this;
    }
    // Hands the request to ShareSheet::Instance().
    void Share() const;
};

// The system's share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Opens the sheet with the request; returns at once. Whether the user goes on is not reported.
    virtual void Open(const ShareRequest& request) = 0;

    static ShareSheet& Instance();
    static void SetInstance(ShareSheet* sheet);
};

// The desktop form: every request is kept (the in-app share panel shows the newest) and its
// text and files are copied to the clipboard. The panel can copy again and open the folder of
// the first file in the file manager.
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

    // Every request, oldest first; the panel shows the last one.
    const std::vector<ShareRequest>& Requests() const { return _requests; }
    // Counts Open calls, so a panel notices a new request even when it equals the last.
    int Revision() const { return _revision; }

    // What the clipboard receives for a request: the text, then each file on its own line.
    static std::string ClipboardText(const ShareRequest& request);
    bool CopyToClipboard(const ShareRequest& request);
    // Opens the folder that holds the request's first file.
    bool OpenFolder(const ShareRequest& request);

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
