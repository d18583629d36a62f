#pragma once
#include "menu/CategroiresContext.h"
#include "menu/FullCategroiresItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/SnapScrollCell.h"

#include <vector>

// One grid row: up to three picture slots, each carrying a PreviewFromJson.
class FullCategoryCell : public engine::SnapScrollCell<FullCategroiresItemData, CategroiresContext> {
    SKINSHELF_COMPONENT(FullCategoryCell)
public:
    // The row's picture slots in order; set with the template.
    std::vector<engine::Ref<engine::GameObject>> _skins;

    void UpdateContent(const FullCategroiresItemData& itemData) override;
};
