// Renaming own skins from the my-skins list.
#include "collections/LocalSkinPreview.h"
#include "collections/MySkinsManager.h"
#include "collections/RenameGesture.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"

namespace scenes::menu {

using namespace engine;
namespace style = kit::style;

void AddRenameControls(GameObject* card, Transform* overlay, LocalSkinPreview* entry) {
    card->AddComponent<RenameGesture>()->_entry = entry;
    // Opposite the mark toggle, so neither hides the other.
    Button* pencil = kit::MakeIconButton("Rename", overlay, kit::Icon::Pencil);
    kit::At(pencil->rectTransform(), {0, 1}, {20, -20}, {88, 88}, {0, 1});
    Ref<LocalSkinPreview> target = entry;
    pencil->onClick.AddListener("MySkinsManager.StartRename", [target] {
        if (target && MySkinsManager::_instance) MySkinsManager::_instance->StartRename(target.Get());
    });
}

} // namespace scenes::menu
