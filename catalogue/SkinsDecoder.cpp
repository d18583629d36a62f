/*
 * Turns the catalogue into carousel rows and finds a category's skins by title, handing out arrays
 * tied to the shared catalogue pointer. SortNew, SortDelete and Parse each prepare a new AllSkins
 * and swap _skins at the end. None of them calls SetUpCategories, so the carousel gets new rows
 * only when that runs again.
 */
#include "catalogue/SkinsDecoder.h"

#include "catalogue/FooComparer.h"
#include "catalogue/SortDeleteTitles.h"
#include "menu/CategoriesScrollView.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/records/JsonUtility.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

void SkinsDecoder::SetUpCategories() {
    std::vector<CategroiresItemData> rows;
    rows.reserve(_skins->skins.size() + 1);
    // The banner row comes first, so category i is row i + 1, and 3 categories give 4 rows.
    rows.emplace_back(std::string(), nullptr, true);
    // Each row shares its category's skin array with the catalogue.
    for (const Temperatures& category : _skins->skins)
        rows.emplace_back(category.title, SkinArray(_skins, &category.skins), false, category.title_ru);
    engine::Debug::Log(static_cast<int>(rows.size()));
    _categoriesScrollView->UpdateData(rows);
}

SkinArray SkinsDecoder::ReturnCategory(const std::string& title) {
    for (const Temperatures& category : _skins->skins)
        if (category.title == title) return SkinArray(_skins, &category.skins);
    throw std::out_of_range("the catalogue has no category titled '" + title + "'");
}

// The rewrites below work on a copy and then replace the catalogue, so rows and lists made
// before keep the arrays they were given.
void SkinsDecoder::SortNew() {
    engine::Debug::Log("START SORT");
    auto next = std::make_shared<AllSkins>(*_skins);
    const FooComparer comparer;
    for (size_t i = 0; i < next->skins.size(); ++i) {
        const std::vector<Skin>& skins = next->skins[i].skins;
        std::vector<Skin> kept;
        for (const Skin& skin : skins) {
            // Compared with the skins kept so far: ids 5, 7, 5 leave 5, 7. The work grows with the
            // square of the category's size.
            bool seen = std::any_of(kept.begin(), kept.end(),
                                    [&](const Skin& other) { return comparer.Equals(other, skin); });
            if (!seen) kept.push_back(skin);
        }
        // Logged before the move below, because skins refers to the very vector that is replaced
        // there.
        engine::Debug::Log(std::to_string(skins.size()) + " ---- " + std::to_string(kept.size()));
        next->skins[i].skins = std::move(kept);
        engine::Debug::Log("START SORT + " + std::to_string(i));
    }
    _skins = std::move(next);
}

void SkinsDecoder::SortDelete() {
    engine::Debug::Log("START SORT");
    auto next = std::make_shared<AllSkins>(*_skins);
    const auto& titles = SortDeleteTitles();
    // A catalogue of fewer than six categories has its existing positions cleaned.
    size_t positions = std::min(titles.size(), next->skins.size());
    // Lists are matched by position, not by category title, so reordering the catalogue changes
    // which list applies. With 8 categories, positions 6 and 7 are left as they are.
    for (size_t i = 0; i < positions; ++i) {
        const std::vector<std::string>& listed = titles[i];
        std::vector<Skin> kept;
        for (const Skin& skin : next->skins[i].skins)
            if (std::find(listed.begin(), listed.end(), skin.title) == listed.end()) kept.push_back(skin);
        next->skins[i].skins = std::move(kept);
    }
    _skins = std::move(next);
}

void SkinsDecoder::SelectCell() {
    if (_categoriesScrollView->DataCount() > 0)
        _categoriesScrollView->ScrollTo(-1, 0, engine::Ease::Linear, Alignment::Middle);
}

engine::Routine SkinsDecoder::Parse() {
    co_await engine::NextFrame{};
    // Parsed before _skins is touched, so a text that fails to parse leaves the old catalogue in
    // place.
    auto parsed =
        std::make_shared<AllSkins>(engine::JsonUtility::FromJson<AllSkins>(LoadResourceTextfile("data")));
    _skins = std::move(parsed);
}

std::string SkinsDecoder::LoadResourceTextfile(const std::string& path) {
    return engine::Resources::LoadText(path);
}
