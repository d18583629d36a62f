#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <memory>

namespace engine {
class Texture2D;
}

// Puts the current skin texture on the character of the preview (the object tagged "Player"),
// once, in the first frame in which the character exists; TryUpdate puts it on again.
class SetSkinToModel : public engine::Component {
    SKINSHELF_COMPONENT(SetSkinToModel)
public:
    std::shared_ptr<engine::Texture2D> _skinTexture;
    engine::Ref<engine::GameObject> _player;

    // Takes the holder's current texture and sets it on the character again. Never throws: a
    // failure goes to the log.
    void TryUpdate();

    void Start() override;
    void Update() override;

private:
    void ApplyTexture();
};
