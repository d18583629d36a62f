#pragma once
#include <memory>

namespace engine {
class Sprite;
}

namespace kit {

// The skin editor's icons, drawn by code like the app's others: white shapes on transparency,
// tinted by the image colour.
enum class EditorIcon {
    Eraser,
    Eyedropper,
    Fill,
    Mirror,
    Lock,
    Undo,
    Redo,
    Size1,
    Size2,
    Size3,
    Shade,
    Count
};

// A 128 x 128 sprite of the icon; made once per run and shared.
std::shared_ptr<engine::Sprite> EditorIconSprite(EditorIcon icon);

} // namespace kit
