/*
 * Binds a carousel row to its item and feeds the row's strip of skin pictures. UpdateContent
 * switches between the banner and the category parts, then gives the strip an item count, and the
 * strip calls back by index for pictures, widths and pulls. Those callbacks read _skins,
 * _previewContainer and categroy, so a binding sets these before it initializes the strip.
 */
#include "menu/CategoryCell.h"

#include "catalogue/DisplayTitle.h"
#include "catalogue/PreviewContainer.h"
#include "catalogue/PreviewFromJson.h"
#include "catalogue/ThumbnailName.h"
#include "menu/FullCategory.h"
#include "menu/MenuLookups.h"
#include "menu/ScreenManager.h"
#include "menu/StringExtensions.h"
#include "platform/engine/Debug.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

void CategoryCell::UpdateContent(const CategroiresItemData& itemData) {
    engine::Debug::Log("UpdateContent");
    bool banner = itemData.IsBanner();
    for (auto& part : _notBanner)
        if (engine::GameObject* g = part.Get()) g->SetActive(!banner);
    if (engine::GameObject* g = _banner.Get()) g->SetActive(banner);

    // The row already shows this category: its strip stays where the user scrolled it.
    if (banner || itemData.Tittle() == categroy) return;

    _previewContainer = &menu::ScenePreviewContainer();
    categroy = itemData.Tittle();
    _categoryTitle->SetText(StringExtensions::FirstCharToUpper(
        DisplayTitle(itemData.Tittle(), itemData.TitleRu(), DisplayLanguage())));
    _skins = itemData.Skins();

    engine::RecyclingList& strip = *Scroll;
    // One registration serves the row for good: the handlers go through `self` and read the row's
    // current fields, so binding another category needs no new ones.
    if (!_stripHandlersRegistered) {
        engine::Ref<CategoryCell> self(this);
        strip.SetFillHandler([self](int index, engine::GameObject* item) { self->OnFillItem(index, item); });
        strip.SetWidthHandler([self](int index) { return self->OnHeightItem(index); });
        strip.SetPullHandler([self](int direction) { self->OnPullItem(direction); });
        _stripHandlersRegistered = true;
    }
    _list.resize(SkinCount());
    std::iota(_list.begin(), _list.end(), 0);
    strip.Initialize(static_cast<int>(_list.size()));

    // Without the removal each new category would add another listener, and one tap would open the
    // grid several times.
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener(SKINSHELF_CALL(CategoryCell, OpenFullCategory, this));
}

void CategoryCell::OnFillItem(int index, engine::GameObject* item) {
    // A row without skins has no valid index either, so it throws here instead of dereferencing
    // null.
    if (!_skins || index < 0 || static_cast<size_t>(index) >= _skins->size())
        throw std::out_of_range("the strip of '" + categroy + "' has no skin " + std::to_string(index));
    const Skin& skin = (*_skins)[index];
    menu::CellOf(*item).SetUp(_previewContainer->GetSprite(ThumbnailName(skin.thumbnail)), skin, categroy,
                              true);
}

int CategoryCell::OnHeightItem(int) {
    return kItemWidth;
}

void CategoryCell::OnPullItem([[maybe_unused]] int direction) {
    // Every skin of the category is in the strip from the start; a pull adds only what is left,
    // so an item index never reaches past the category.
    size_t remaining = SkinCount() > _list.size() ? SkinCount() - _list.size() : 0;
    if (remaining == 0) return;
    // Were 7 of 10 skins listed, `remaining` would be 3 and a PullCount of 7 would add 3. A
    // negative PullCount counts as 0.
    int added = static_cast<int>(std::min<size_t>(static_cast<size_t>(std::max(PullCount, 0)), remaining));
    if (added == 0) return;
    int next = static_cast<int>(_list.size());
    for (int i = 0; i < added; ++i)
        _list.push_back(next + i);
    Scroll->ApplyDataTo(static_cast<int>(_list.size()), added, engine::RecyclingList::kPullEnd);
}

void CategoryCell::OpenFullCategory() {
    engine::Debug::Log("Invoke");
    ScreenManager::_instnce->OpenFullCategory();
    // The grid's header gets the text shown on the row, not the key in categroy.
    FullCategory::_instance->OpenCategory(_skins, _categoryTitle->text());
}
