#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/scene3d/Camera.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Material;
class Text;
class Texture2D;
} // namespace engine

// The menu's action for adding an own skin: picks a picture from the gallery, accepts a skin-sized
// one (64 x 64 or 128 x 128), renders a square preview of the character wearing it into the data
// folder and hands the new record to the naming screen. A picture the user picked that cannot be a
// skin (not readable, cut off, not a picture, far too large, the wrong size) shows the bad-skin
// pop-up saying why; nothing saved changes.
class SkindAdder : public engine::Component {
    SKINSHELF_COMPONENT(SkindAdder)
public:
    // The material of the character that `_screeshotCamera` renders.
    std::shared_ptr<engine::Material> _skinMaterial;
    engine::Ref<engine::Camera> _screeshotCamera;
    engine::Ref<engine::GameObject> _badSkinPopUp;
    // The pop-up's message: the file's name and why it is refused.
    engine::Ref<engine::Text> _badSkinReason;

    // The add action: asks the gallery for a picture and returns at once.
    void UploadSkin();
    void ClosePopUp();
    // The answer of a pick of one picture: the picked path, or none.
    void PickCallback(const std::optional<std::string>& path);
    // Imports pictures as own skins (a pick, files dropped onto the window, file arguments): a
    // single one goes to the naming screen; several go to the SkinBatchImport beside this, each
    // under its file name. None: nothing was picked.
    void ImportPaths(const std::vector<std::string>& paths);
    engine::Routine CreatePreview(int fileName, std::string pathToskin);
    // Opens a picked skin picture straight in the editor, unsaved, like a new skin (refused as an
    // import is refused).
    void OpenInEditor();
    void OpenPathInEditor(const std::vector<std::string>& paths);
    // Why a picture is no skin, in the display language: its size, or what reading it failed on
    // (also the editor's, for a picture dropped on it).
    static std::string WrongSizeReason(int width, int height);
    static std::string RefusalReason(const std::exception& failure);

private:
    bool CheckSkin(const engine::Texture2D& texture2d) const;
    // Loads one picture onto the capture character; null (and the bad-skin pop-up) when it is no skin.
    std::shared_ptr<engine::Texture2D> LoadSkin(const std::string& path);
    // Logs the failure and shows the pop-up with the reason in the user's words.
    void Refuse(const std::string& path, const std::exception& failure);
    void ShowBadSkin(const std::string& path, const std::string& reason);
};
