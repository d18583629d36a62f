#include "menu/FullCategoryCell.h"

#include "catalogue/PreviewContainer.h"
#include "catalogue/PreviewFromJson.h"
#include "catalogue/ThumbnailName.h"
#include "menu/MenuLookups.h"

void FullCategoryCell::UpdateContent(const FullCategroiresItemData& itemData) {
    PreviewContainer& container = menu::ScenePreviewContainer();
    auto skins = itemData.Skins();
    for (size_t i = 0; i < skins.size(); ++i) {
        engine::GameObject& slot = *_skins.at(i);
        slot.SetActive(true);
        // An empty category leaves the browsing category as the grid set it; `need` false keeps
        // the slot's image size.
        menu::CellOf(slot).SetUp(container.GetSprite(ThumbnailName(skins[i].thumbnail)), skins[i], "", false);
    }
    // The pool re-binds cells: a short last row must not show another row's skins.
    for (size_t i = skins.size(); i < _skins.size(); ++i)
        if (engine::GameObject* slot = _skins[i].Get()) slot->SetActive(false);
}
