#pragma once
#include "catalogue/Skin.h"
#include "menu/CategroiresContext.h"
#include "menu/CategroiresItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/SnapScrollCell.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

class PreviewContainer;

// One carousel row: the banner, or a category's title, its strip of skin pictures and the
// button that opens the whole category as a grid. The list re-binds a row to other items as it
// scrolls; a row keeps its category and strip across a banner binding.
class CategoryCell : public engine::SnapScrollCell<CategroiresItemData, CategroiresContext> {
    SKINSHELF_COMPONENT(CategoryCell)
public:
    // Set with the template.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _categoryTitle;
    SkinArray _skins;
    engine::Ref<engine::RecyclingList> Scroll;
    std::vector<engine::Ref<engine::GameObject>> _notBanner;
    engine::Ref<engine::GameObject> _banner;
    engine::Ref<PreviewContainer> _previewContainer;
    std::vector<int32_t> _list;
    std::string categroy;
    // How many items a pull past a strip's end may add (never beyond the category's skins).
    int PullCount = 7;

    void Initialize() override {}
    void UpdateContent(const CategroiresItemData& itemData) override;

    // The strip's callbacks.
    void OnFillItem(int index, engine::GameObject* item);
    // Despite its name, the width of a strip item (the strip runs across).
    int OnHeightItem(int index);
    void OnPullItem(int direction);

    void OpenFullCategory();

    static constexpr int kItemWidth = 150;

private:
    size_t SkinCount() const { return _skins ? _skins->size() : 0; }

    bool _stripHandlersRegistered = false;
};
