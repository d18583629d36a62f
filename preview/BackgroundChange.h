#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

// Cycles the backdrop image through a list of pictures, both ways, wrapping at the ends. The
// first picture shows on every scene load; the choice is not stored.
class BackgroundChange : public engine::Component {
    SKINSHELF_COMPONENT(BackgroundChange)
public:
    // The image that shows the backdrop.
    engine::Ref<engine::Image> _backgroundMaterial;
    // The backdrops in order; at least one.
    std::vector<std::shared_ptr<engine::Sprite>> _backgroundChangeModels;
    int _nowBackground = 0;

    void Start() override { BackGroundSet(); }

    void UpBackGroundSwipe();
    void DownBackGroundSwipe();

private:
    void BackGroundSet();
};
