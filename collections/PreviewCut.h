#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <memory>

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

// Authoring tool: cuts every picture of the resource folder "previews/" to its left half and
// saves the halves under the same names in <data folder>/Resources/previewsnew/.
class PreviewCut : public engine::Component {
    SKINSHELF_COMPONENT(PreviewCut)
public:
    void Start() override;
    engine::Routine Saver();

    // A new texture holding exactly the pixels of the sprite's area of its texture.
    static std::shared_ptr<engine::Texture2D> textureFromSprite(const engine::Sprite& sprite);
};
