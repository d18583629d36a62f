/*
 * Takes a path from a text field and writes a held picture there as a PNG. Ask keeps the picture
 * and the proposed file name and opens the window; Confirm passes both, with the typed text, to
 * Write, which settles the file name before writing. Success ends in Cancel, which lets go of the
 * picture and hides the window. A failed write leaves both as they were, so Confirm can run again.
 */
#include "painting/SavePathField.h"

#include "app/LocalizationManager.h"
#include "platform/assets/File.h"
#include "platform/assets/FileError.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/services/HomeDir.h"
#include "platform/services/Toast.h"
#include "platform/services/TypedPaths.h"

#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::string SavePathField::Shown(const fs::path& path) {
    std::string text = path.string();
    // The home folder the field's "~" stands for.
    std::string prefix = services::HomeDir();
    // Trailing slashes go so that the character after the prefix can be tested as the separator. A
    // home of "/" alone is left and never shortened.
    while (prefix.size() > 1 && prefix.back() == '/')
        prefix.pop_back();
    // With the home "/home/a", "/home/a/x.png" becomes "~/x.png", but "/home/ab/x.png" stays whole
    // because 'b' follows the prefix.
    if (prefix.size() > 1 && text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0 &&
        text[prefix.size()] == '/')
        return "~" + text.substr(prefix.size());
    return text;
}

fs::path SavePathField::Write(const engine::Texture2D& picture, std::string_view typed,
                              const std::string& proposedName) {
    std::vector<std::string> paths = services::TypedPaths(typed);
    if (paths.empty())
        throw std::runtime_error(
            LocalizationManager::TextOr("EditorSavePathEmpty", "Type the path of the picture file."));
    fs::path file = paths.front();
    std::error_code ec;
    // A trailing slash names a folder even if it doesn't exist yet: "new/" with the proposed name
    // "a.png" gives "new/a.png".
    if (fs::is_directory(file, ec) || (!file.empty() && file.string().back() == '/'))
        file /= proposedName.empty() ? std::string("Skin.png") : proposedName;
    if (!file.has_extension()) file += ".png";
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        // The error code decides, since create_directories also returns false when the folder
        // already exists.
        if (ec)
            throw engine::FileError("cannot create the folder " + file.parent_path().string() + ": " +
                                        ec.message(),
                                    file.parent_path(), ec.value());
    }
    engine::File::WriteAllBytes(file, picture.EncodeToPNG());
    return file;
}

void SavePathField::Ask(const fs::path& proposed, std::shared_ptr<engine::Texture2D> picture) {
    if (!picture || !_window || !_path) return;
    _picture = std::move(picture);
    _proposedName = proposed.filename().string();
    _path->SetTextWithoutNotify(Shown(proposed));
    if (_error) _error->SetText("");
    _window->SetActive(true);
    _path->ActivateInputField();
}

void SavePathField::Confirm() {
    if (!_picture || !_path) return;
    try {
        fs::path file = Write(*_picture, _path->text(), _proposedName);
        engine::Debug::Log("Save as PNG: " + file.string());
        services::Toast::Instance().Show(LocalizationManager::TextOr("SkinFileSaved", "Skin saved:") + " " +
                                         file.string());
        Cancel();
    } catch (const std::exception& e) {
        // The field stays, so another path can be tried.
        engine::Debug::LogWarning(std::string("Save as PNG: ") + e.what());
        if (_error)
            _error->SetText(LocalizationManager::TextOr("SkinFileFailed", "The skin could not be saved:") +
                            " " + e.what());
        _path->ActivateInputField();
    }
}

void SavePathField::Cancel() {
    _picture.reset();
    if (_window) _window->SetActive(false);
}
