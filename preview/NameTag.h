#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

// The skin's title above the character's head, as in the game: a label of the interface placed
// each frame over the point just above the head as the camera sees it, so it always faces the
// camera, and sized by that point's distance. Hidden while the point is behind the camera or the
// title is empty. ViewControls shows and hides the tag as a whole.
class NameTag : public engine::Component {
    SKINSHELF_COMPONENT(NameTag)
public:
    engine::Ref<engine::Camera> _camera;
    // The head; the tag stands `_above` units over its joint (world up, scaled with the head).
    engine::Ref<engine::GameObject> _head;
    float _above = 0.72f;
    // At this distance the tag has its own size.
    float _referenceDistance = 4.6f;
    engine::Ref<engine::Text> _label;
    // The pill behind the label: this object's child that is moved and scaled.
    engine::Ref<engine::GameObject> _tag;
    // Where the title comes from, read every frame (the skin may change under it).
    std::function<std::string()> _title;

    // Room each side of the name inside the pill.
    float _padding = 16;

    void LateUpdate() override;

private:
    float _fittedScale = 0;
};
