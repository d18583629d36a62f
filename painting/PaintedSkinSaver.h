#pragma once
#include "collections/LocalSkinModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Bounds.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

// "Save as my skin" of the paint scene (an addition of this app): the painted texture, scaled back
// to one pixel per paint cell (64 x 64 for a standard skin), becomes a new own skin. Like an
// imported picture it gets a number, a skin file and a preview picture in the data folder
// ("painted<number>.png", "<number>.png"), and goes to the menu's naming screen, where the user
// names it and adds it to the collection.
class PaintedSkinSaver : public engine::Component {
    SKINSHELF_COMPONENT(PaintedSkinSaver)
public:
    static constexpr int kPreviewSize = 512;
    static constexpr float kPreviewFieldOfView = 40;

    // The painted model: the main texture of its first renderer is what is saved.
    engine::Ref<engine::GameObject> _model;
    // Renders the preview picture.
    engine::Ref<engine::Camera> _camera;
    // Hidden while the picture is taken (the outline of the texel under the pointer); may be absent.
    engine::Ref<engine::GameObject> _hideWhilePicturing;
    // Shows where the skin went; may be absent.
    engine::Ref<engine::Text> _status;
    // The text shown before the file name.
    std::string _savedText = "Saved: ";

    // Writes the skin and its preview, then leaves for the menu's naming screen. Throws, writing
    // nothing, when there is nothing painted to save or no preview can be rendered.
    void SaveAsMySkin();

    // The record of the last skin saved (ID 0 and no paths before the first).
    const LocalSkinModel& LastSaved() const { return _lastSaved; }

    // The camera's picture of the character on a square target, transparent where it is not.
    static std::shared_ptr<engine::Texture2D> RenderPreview(engine::Camera& camera, int size,
                                                            float fieldOfView = kPreviewFieldOfView);

    // Where a camera at `from`, looking along `looking`, turns and how wide it looks (degrees,
    // vertically and across the square) to take in the whole box, centred.
    struct Aim {
        engine::Quaternion rotation;
        float fieldOfView;
    };
    static Aim AimAt(const engine::Bounds& box, const engine::Vector3& from,
                     const engine::Quaternion& looking);

private:
    std::shared_ptr<engine::Texture2D> PictureOfTheWholeCharacter();
    LocalSkinModel _lastSaved;
};

// Carries a saved painted skin across the scene change and hands it to the naming screen
// (SkinNaming) as soon as the menu shows it; gives up with a log line if the menu has none.
class PaintedSkinHandOver : public engine::Component {
    SKINSHELF_COMPONENT(PaintedSkinHandOver)
public:
    LocalSkinModel _model;

    void Update() override;

private:
    int _framesInMenu = 0;
};
