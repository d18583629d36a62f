#pragma once
#include "collections/LocalSkinModel.h"
#include "menu/ScreenType.h"
#include "painting/SkinDocument.h"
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
class SkinEditor;
class SkinNaming;

// "Save as my skin" of the paint scene (an addition of this app): the skin as painted, at the size
// it was opened at (64 x 64, or 128 x 128 for an HD skin), becomes a new own skin. Like an
// imported picture it gets a number, a skin file and a preview picture in the data folder
// ("painted<number>.png", "<number>.png"), and goes to the menu's naming screen, where the user
// names it and adds it to the collection; the painting goes along, so Back there returns to it.
class PaintedSkinSaver : public engine::Component {
    SKINSHELF_COMPONENT(PaintedSkinSaver)
public:
    static constexpr int kPreviewSize = 512;
    static constexpr float kPreviewFieldOfView = 40;

    static constexpr const char* kKeptKey = "EditorKeptAtQuit";

    // The painted model, for the preview picture.
    engine::Ref<engine::GameObject> _model;
    // Whose painting is saved.
    engine::Ref<SkinEditor> _editor;
    // Renders the preview picture.
    engine::Ref<engine::Camera> _camera;
    // Hidden while the picture is taken (the outline of the texel under the pointer); may be absent.
    engine::Ref<engine::GameObject> _hideWhilePicturing;
    // Shows where the skin went; may be absent.
    engine::Ref<engine::Text> _status;
    // The text shown before the file name.
    std::string _savedText = "Saved: ";

    // Writes the skin and its preview, then leaves for the menu's naming screen with the painting.
    // Throws, writing nothing, when there is nothing painted to save or no preview can be rendered.
    void SaveAsMySkin();
    // Stores the painting as an own skin at once, named after the skin and the time, for a quit
    // that cannot wait for the naming screen; the next start says so (kKeptKey holds the name).
    LocalSkinModel KeepAsOwnSkin();
    // "<skin's name> <date> <time>", or the fallback name of a painted skin when the skin has none.
    static std::string KeptName();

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
    // The skin file and its preview, under a free number; the record names no one yet.
    LocalSkinModel WriteFiles();
    LocalSkinModel _lastSaved;
};

// Carries a saved painted skin across the scene change to the naming screen (SkinNaming): the
// menu's builder hands the record to the naming screen it builds (HandTo), so nothing waits for
// the screen to appear. It holds the painting while the naming screen shows it: Back there takes
// the painting back to the editor, which takes it when its scene is built (Waiting, then
// TakeReturning), and removes the two files, which no record names; leaving the screen any other
// way without Save, or quitting, stores the record all the same (the user asked to save it), so no
// file is left without a record and no painting is lost.
class PaintedSkinHandOver : public engine::Component {
    SKINSHELF_COMPONENT(PaintedSkinHandOver)
public:
    LocalSkinModel _model;
    std::unique_ptr<SkinDocument> _painting;
    // The menu panel the preview's Back led to before the save.
    ::ScreenType _remembered = ::ScreenType::AllSkins;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The painted skin on its way to the naming screen or back to the editor, if one is: what
    // the scene being built takes over. At most one travels at a time.
    static PaintedSkinHandOver* Waiting();
    // The naming screen just built receives the record (once); a record it cannot show is
    // stored as it is, named after the skin and the time.
    void HandTo(SkinNaming& naming);

    // The naming screen's Back: the painting goes back to the editor. False when no painting
    // waits on the naming screen.
    bool ReturnToEditor();
    // The painting on its way back to the editor (after ReturnToEditor), for the paint scene to
    // open; the carrier then goes.
    std::unique_ptr<SkinDocument> TakeReturning();
    bool Returning() const { return _returning; }

private:
    bool OnNamingScreen() const;
    // Stores the record unless Save did; the name typed, else the skin's and the time.
    void Settle();
    void RemoveFiles();
    bool _handed = false;
    int _quitHandler = 0;
    bool _returning = false;
};
