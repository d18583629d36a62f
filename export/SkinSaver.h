#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

// The export button: writes the skin on display as a PNG to the file from which Minecraft reads
// a custom skin, "<volume root>/games/com.mojang/minecraftpe/custom.png". The storage write
// permission is asked for on the first four attempts without it; from the fifth on the
// component's own pop-up shows instead. Every failure shows `_minecraftPopUp`.
class SkinSaver : public engine::Component {
    SKINSHELF_COMPONENT(SkinSaver)
public:
    static constexpr const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kCountKey = "GalleryPremissionCount";
    static constexpr const char* kSkinFile = "/games/com.mojang/minecraftpe/custom.png";

    engine::Ref<engine::GameObject> _permissionPopUp;
    engine::Ref<engine::GameObject> _installCompleted;
    engine::Ref<engine::GameObject> _minecraftPopUp;
    // What is exported; the skin on display when empty. The skin editor exports the skin being
    // painted, which is not the current skin.
    std::function<std::shared_ptr<engine::Texture2D>()> _skin;

    void SaveSkinToGallery();
    void ClosePopUp();

private:
    // The card's files folder when a removable, non-emulated volume has one, else the emulated
    // volume's; "" on any failure.
    static std::string GetAndroidExternalFilesDir();
    engine::Routine NextPopUp();
};
