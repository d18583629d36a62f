#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <vector>

class ArPlacementController;
class CamerSetUp;

namespace scenes {

// Keeps the AR view honest about what the camera shows: the placing hint only until a character
// stands in the room, and the room's planes, points and the character only while the camera looks
// into the room (a front camera shows the user, not the room).
class ArViewState : public engine::Component {
    SKINSHELF_COMPONENT(ArViewState)
public:
    engine::Ref<ArPlacementController> _placement;
    engine::Ref<CamerSetUp> _cameras;
    engine::Ref<engine::GameObject> _hint;
    std::vector<engine::Ref<engine::GameObject>> _roomObjects;

    void LateUpdate() override;

    // Whether the camera shown now faces the user.
    bool FrontCamera() const;

private:
    bool _frontShown = false;
    bool _known = false;
};

} // namespace scenes
