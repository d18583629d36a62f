#pragma once
#include "platform/engine/Component.h"

namespace engine {
class Texture2D;
}

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// "Save as PNG…": the skin on show, the skin picture itself (not a view of the model), for
// launchers that take a picture file, named after the skin with its arm model ("Flower Girl
// (slim).png"). The desktop's save dialog asks where, with that name proposed; without one it goes
// into the gallery album "Skinshelf". A toast names the file or says why it was not saved.
class SkinFileSaver : public engine::Component {
    SKINSHELF_COMPONENT(SkinFileSaver)
public:
    static constexpr const char* kAlbum = "Skinshelf";

    // The skin's name; none or "" gives "Skin".
    std::function<std::string()> _title;
    // Whether the preview draws the skin with slim arms (the scene asks its model).
    std::function<bool()> _slim;
    // The picture to save (the editor's painting); unset: the skin on show.
    std::function<std::shared_ptr<engine::Texture2D>()> _picture;
    // Asks where, when no save dialog can (the editor's path field), proposing the album's file;
    // unset: the picture goes into the album.
    std::function<void(const std::filesystem::path& proposed, std::shared_ptr<engine::Texture2D> picture)>
        _askWhere;

    // Returns at once; the toast comes when the file is written (or the dialog cancelled).
    void SaveSkinFile();

    // "<name> (slim).png" or "<name> (classic).png"; the name mended as a pack's folder name is.
    static std::string FileName(const std::string& title, bool slim);
};
