#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
}

namespace kit {

// Draws a filled image's progress as a rounded bar: the filled image itself stays the progress the
// app sets (its fill amount), drawn clear, and this sliced image on a child follows its amount, so
// the ends stay round instead of a stretched lens.
class RoundedFill : public engine::Component {
    SKINSHELF_COMPONENT(RoundedFill)
public:
    engine::Ref<engine::Image> _source;

    void LateUpdate() override;
};

} // namespace kit
