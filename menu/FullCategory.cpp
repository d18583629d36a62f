/*
 * Splits a category into grid rows and passes it on to the skin selector and the preview's memory.
 * OpenCategory is ShowSkins plus an analytics event, and ShowSkins ends by scrolling back to the
 * first row.
 */
#include "menu/FullCategory.h"

#include "app/AnalyticsEventSender.h"
#include "catalogue/SkinSelector.h"
#include "menu/FullCategoryScrollView.h"
#include "menu/PreviewScreenManager.h"

#include <algorithm>
#include <vector>

void FullCategory::OpenCategory(SkinArray skins, const std::string& categoryTitle) {
    ShowSkins(std::move(skins), categoryTitle);
    AnalyticsEventSender::_instance->SendEvent("Open category");
}

void FullCategory::ShowSkins(SkinArray skins, const std::string& categoryTitle) {
    _categorySckins = skins;
    _categoryTitle->SetText(categoryTitle);
    static const std::vector<Skin> kNone;
    SkinSelector::_instance->SetCategory(skins ? *skins : kNone);
    PreviewScreenManager::_instance->SetCategory(skins, categoryTitle);

    std::vector<FullCategroiresItemData> rows;
    size_t count = skins ? skins->size() : 0;
    // Rounds up: 7 skins give (7 + 2) / 3 = 3 rows, holding 3, 3 and 1.
    rows.reserve((count + kRowLength - 1) / kRowLength);
    for (size_t first = 0; first < count; first += kRowLength)
        rows.emplace_back(skins, first, std::min<size_t>(kRowLength, count - first));
    _fullCategoryScrollView->UpdateData(rows);
    SelectCell();
}

void FullCategory::SelectCell() {
    // An empty category has no row 0 to select.
    if (_fullCategoryScrollView->DataCount() <= 0) return;
    _fullCategoryScrollView->ScrollTo(0, 0.1f, engine::Ease::InOutQuint, Alignment::Middle);
}
