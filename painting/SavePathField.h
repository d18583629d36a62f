#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;
}

// The editor's "Save as PNG…" when no save dialog of the desktop answers: a path field, filled
// with the file the album would get ("~/Pictures/Skinshelf/<skin> (classic).png"). Return saves
// where it says (folders made as needed; a folder named gets the proposed file name, a name
// without an ending gets ".png"), Escape cancels; a failed write is shown under the field and the
// field stays for another try.
class SavePathField : public engine::Component {
    SKINSHELF_COMPONENT(SavePathField)
public:
    engine::Ref<engine::GameObject> _window;
    engine::Ref<engine::InputField> _path;
    // Why the last try failed; empty while none did.
    engine::Ref<engine::Text> _error;

    void Ask(const std::filesystem::path& proposed, std::shared_ptr<engine::Texture2D> picture);
    void Confirm();
    void Cancel();
    bool Asking() const { return _window && _window->activeSelf(); }

    // Writes `picture` as a PNG where `typed` says; returns the file written. Throws, saying why,
    // for an empty field and a failed write.
    static std::filesystem::path Write(const engine::Texture2D& picture, std::string_view typed,
                                       const std::string& proposedName);
    // The path as the field shows it: the home folder as "~".
    static std::string Shown(const std::filesystem::path& path);

private:
    std::shared_ptr<engine::Texture2D> _picture;
    std::string _proposedName;
};
