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
// permission is asked for on the first four attempts without it, and the export then waits for
// the answer: allowed, it writes the skin that was on display when it was pressed. From the
// fifth attempt on the component's own pop-up shows instead; its "Allow…" asks and finishes the
// export the same way. Every failure (a refusal too) shows `_minecraftPopUp`.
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
    // The pop-up's "Allow…": closes it, asks for the permission and exports once allowed.
    void AllowAndExport();

    // The card's files folder when a removable, non-emulated volume has one, else the emulated
    // volume's; "" on any failure.
    static std::string GetAndroidExternalFilesDir();

private:
    std::shared_ptr<engine::Texture2D> SkinToExport();
    void AskThenExport(std::shared_ptr<engine::Texture2D> skin);
    engine::Routine ExportWhenAnswered(std::shared_ptr<engine::Texture2D> skin);
    // Writes the file and shows the waiting and success pop-ups; throws on a refused write.
    void Export(const std::shared_ptr<engine::Texture2D>& texture);
    engine::Routine NextPopUp();
};
