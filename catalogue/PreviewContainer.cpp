/*
 * Finds pictures by a linear scan that skips empty entries, and keeps their object alive across
 * scene loads.
 */
#include "catalogue/PreviewContainer.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"

std::shared_ptr<engine::Sprite> PreviewContainer::GetSprite(const std::string& name) const {
    for (const auto& sprite : _spretes)
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}

void PreviewContainer::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}
