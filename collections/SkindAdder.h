#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/scene3d/Camera.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Material;
class Texture2D;
} // namespace engine

// The menu's action for adding an own skin: picks a picture from the gallery, accepts a skin-sized
// one (64 x 64 or 128 x 128), renders a square preview of the character wearing it into the data
// folder and hands the new record to the naming screen.
class SkindAdder : public engine::Component {
    SKINSHELF_COMPONENT(SkindAdder)
public:
    // The material of the character that `_screeshotCamera` renders.
    std::shared_ptr<engine::Material> _skinMaterial;
    engine::Ref<engine::Camera> _screeshotCamera;
    engine::Ref<engine::GameObject> _badSkinPopUp;

    // The add action: asks the gallery for a picture and returns at once.
    void UploadSkin();
    void ClosePopUp();
    // The answer of the pick (also a file dropped onto the window): the picked path, or none.
    void PickCallback(const std::optional<std::string>& path);
    engine::Routine CreatePreview(int fileName, std::string pathToskin);

private:
    bool CheckSkin(const engine::Texture2D& texture2d) const;
};
