/*
 * Records share requests, copies their content to the clipboard through a hook, and opens a shared
 * file's folder in the file manager. Open stores a request and raises the revision, so a reader
 * can notice a new one. Folder opening goes through a replaceable function, by default
 * OpenFolderWithXdg, which passes on only what FolderAddress accepts.
 */
#include "platform/services/desktop/DesktopShareSheet.h"

#include "platform/engine/Debug.h"
#include "platform/services/desktop/ChildProcess.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace services {

namespace fs = std::filesystem;

DesktopShareSheet::DesktopShareSheet(ClipboardHook clipboard, FolderOpener openFolder)
    : _clipboard(std::move(clipboard)), _openFolder(openFolder ? std::move(openFolder) : &OpenFolderWithXdg) {
}

void DesktopShareSheet::Open(const ShareRequest& request) {
    // Recorded before the copy, so the request is kept even if the clipboard refuses the text.
    _requests.push_back(request);
    ++_revision;
    CopyToClipboard(request);
}

std::string DesktopShareSheet::ClipboardText(const ShareRequest& request) {
    std::string text = request.text;
    for (auto& f : request.files) {
        // The separator is added only after existing text: "Hi" with a.png gives "Hi\na.png",
        // while a.png alone gets no leading line break.
        if (!text.empty()) text += '\n';
        text += f;
    }
    return text;
}

bool DesktopShareSheet::CopyToClipboard(const ShareRequest& request) {
    // Without a hook the copy simply reports false.
    if (!_clipboard) return false;
    try {
        return _clipboard(ClipboardText(request));
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("The clipboard refused the shared text: ") + e.what());
        return false;
    }
}

bool DesktopShareSheet::OpenFolder(const ShareRequest& request) {
    if (request.files.empty() || !_openFolder) return false;
    return _openFolder(fs::path(request.files.front()).parent_path().string());
}

std::string DesktopShareSheet::FolderAddress(const std::string& folder) {
    if (folder.empty() || folder.front() != '/') return {};
    std::error_code ec;
    // The error_code form returns false for an unreadable path instead of throwing.
    if (!fs::is_directory(folder, ec)) return {};
    fs::path normal = fs::path(folder).lexically_normal();
    std::string address = "file://";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : normal.string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += hex[c >> 4];
            address += hex[c & 15];
        }
    }
    return address;
}

bool DesktopShareSheet::OpenFolderWithXdg(const std::string& folder) {
    // Only an existing local folder, as a file:// address: nothing from outside can turn into an
    // option or another kind of address.
    std::string address = FolderAddress(folder);
    if (address.empty()) {
        engine::Debug::Log("Refused to open the folder " + folder);
        return false;
    }
    std::string program = FindProgram("xdg-open");
    if (program.empty()) {
        engine::Debug::Log("xdg-open is not installed");
        return false;
    }
    try {
        // xdg-open hands the folder to the file manager and exits; it is reaped as it ends.
        SpawnDetached({program, address});
        // True means that xdg-open was started, not that a window appeared.
        return true;
    } catch (const std::exception& e) {
        engine::Debug::Log(e.what());
        return false;
    }
}

} // namespace services
