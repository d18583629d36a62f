#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}
class PaintExit;

// A picture dropped on the open editor opens in it instead of importing as an own skin: a skin
// picture (64 x 64, 128 x 128, or an old 64 x 32 one, brought onto the 64 x 64 net) replaces the
// painting, after the question Back asks when there is unsaved paint; any other picture, or a
// file that is no picture, gets the "Not a skin" pop-up, saying why, and the painting stays.
// Of several files dropped at once the first counts.
class EditorDrop : public engine::Component {
    SKINSHELF_COMPONENT(EditorDrop)
public:
    // Asks before unsaved paint is replaced.
    engine::Ref<PaintExit> _exit;
    // The "Not a skin" pop-up and its message (the file's name and the reason).
    engine::Ref<engine::GameObject> _refusal;
    engine::Ref<engine::Text> _refusalReason;

    void Start() override;
    void OnDestroy() override;

    void Open(const std::vector<std::string>& paths);
    void CloseRefusal();

    // The skin in a picture file at the size the editor paints, or none for a picture of another
    // size (`width` and `height` then say its size). Throws what reading or decoding failed on.
    static std::shared_ptr<engine::Texture2D> ReadSkin(const std::string& path, int& width, int& height);

private:
    void Refuse(const std::string& path, const std::string& reason);
};
