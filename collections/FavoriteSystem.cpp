/*
 * Builds the favourites list from the stored ids and rebuilds it when the stored text changes.
 * Awake and the timed look in Update both go through Load and SetSkins, which looks the ids up in
 * the catalogue, replaces the entries and hands the same skins to SkinSelector. The selection mode
 * changes only the flag, the marked ids and two groups of controls; ShowMarks then brings the
 * entries in line.
 */
#include "collections/FavoriteSystem.h"

#include "catalogue/PreviewContainer.h"
#include "catalogue/PreviewFromJson.h"
#include "catalogue/SkinSelector.h"
#include "catalogue/SkinsDecoder.h"
#include "catalogue/ThumbnailName.h"
#include "collections/CollectionStore.h"
#include "collections/FavoriteMark.h"
#include "platform/engine/Time.h"
#include "platform/settings/PlayerPrefs.h"

#include <stdexcept>
#include <unordered_set>

void FavoriteSystem::Awake() {
    _instance = this;
    _favoriteBase = Load();
    SetSkins(_favoriteBase.FavoriteSkins);
}

void FavoriteSystem::Update() {
    // Another copy of the app may change the favourites: look once a second (a cheap query).
    float now = engine::Time::UnscaledTime();
    if (now - _lastLook < 1.0f) return;
    _lastLook = now;
    engine::PlayerPrefs::Refresh();
    // Comparing the raw text avoids a rebuild, which would destroy and recreate each entry, while
    // nothing has changed.
    if (engine::PlayerPrefs::GetString(kFavoritesKey, "") == _shownText) return;
    _favoriteBase = Load();
    SetSkins(_favoriteBase.FavoriteSkins);
}

FavoriteBase FavoriteSystem::Load() {
    FavoriteBase loaded = CollectionStore::LoadFavorites();
    _shownText = engine::PlayerPrefs::GetString(kFavoritesKey, "");
    return loaded;
}

void FavoriteSystem::SetSkins(const std::vector<int64_t>& _skins) {
    auto* decoder = engine::FindObjectOfType<SkinsDecoder>();
    if (!decoder || !decoder->_skins) throw std::runtime_error("FavoriteSystem: the scene has no catalogue");

    std::vector<Skin> found;
    // Ids form the outer loop, so the stored order wins over the catalogue's. The break leaves
    // only the current category: ids 7, 3 with 7 in two categories give 7, 7, 3.
    for (int64_t id : _skins)
        for (const Temperatures& category : decoder->_skins->skins)
            for (const Skin& skin : category.skins)
                if (skin.id == id) {
                    found.push_back(skin);
                    break;
                }
    SkinSelector::_instance->SetCategory(found);

    for (auto& entry : _instantiatedSkins)
        if (entry) engine::Destroy(entry.Get());
    _instantiatedSkins.clear();
    _listed.clear();

    auto* container = engine::FindObjectOfType<PreviewContainer>();
    for (const Skin& skin : found) {
        engine::GameObject* entry = engine::Instantiate(_favoriteSkinPreview, _favoriteSkinsParrent);
        auto* cell = entry->GetComponentInChildren<PreviewFromJson>(true);
        if (!cell) throw std::logic_error("FavoriteSystem: the entry template has no PreviewFromJson");
        auto sprite = container ? container->GetSprite(ThumbnailName(skin.thumbnail)) : nullptr;
        // An empty category: a tap keeps the favourites as the browsing list.
        cell->SetUp(sprite, skin, "", false);
        _instantiatedSkins.emplace_back(entry);
        _listed.push_back(skin.id);
        if (auto* mark = entry->GetComponentInChildren<FavoriteMark>(true)) {
            mark->_favorites = this;
            mark->_id = skin.id;
        }
    }
    // New entries don't know the mode yet; this lets a rebuild during selection keep the overlays
    // and marks.
    ShowMarks();
}

void FavoriteSystem::StartSelectMode() {
    // A Ctrl+click calls this even while the mode runs; returning here keeps the marks made so
    // far.
    if (_selectMode) return;
    _selectMode = true;
    _marked.clear();
    if (_selectModeBar) _selectModeBar->SetActive(true);
    if (_normalTools) _normalTools->SetActive(false);
    ShowMarks();
}

void FavoriteSystem::EndSelectMode() {
    _selectMode = false;
    _marked.clear();
    if (_selectModeBar) _selectModeBar->SetActive(false);
    if (_normalTools) _normalTools->SetActive(true);
    ShowMarks();
}

void FavoriteSystem::ToggleMark(int64_t id) {
    if (!_selectMode) return;
    // erase returns 0 when the id was not marked, and only then is it inserted.
    if (!_marked.erase(id)) _marked.insert(id);
    ShowMarks();
}

std::vector<int64_t> FavoriteSystem::MarkedSkins() const {
    std::vector<int64_t> out;
    std::unordered_set<int64_t> seen;
    // Walking _listed gives the list's order and drops marks of skins no longer shown: listed 7,
    // 7, 3 with 3, 7, 9 marked gives 7, 3.
    for (int64_t id : _listed)
        if (_marked.count(id) && seen.insert(id).second) out.push_back(id);
    return out;
}

void FavoriteSystem::ShowMarks() {
    for (auto& entry : _instantiatedSkins)
        if (entry)
            if (auto* mark = entry->GetComponentInChildren<FavoriteMark>(true))
                mark->Show(_selectMode, _marked.count(mark->_id) > 0);
}
