#pragma once
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// The prepared pictures of the catalogue skins, found by name. Its object survives scene changes;
// it makes no check for others, so each load of its scene leaves one more, all holding the same
// pictures (callers take any one).
class PreviewContainer : public engine::Component {
    SKINSHELF_COMPONENT(PreviewContainer)
public:
    std::vector<std::shared_ptr<engine::Sprite>> _spretes;

    // The first picture named exactly `name`, or none.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;

    void Awake() override;
};
