#include "collections/FavoritesSystem.h"

#include "app/AnalyticsEventSender.h"
#include "catalogue/SkinSelector.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"

#include <algorithm>

void FavoritesSystem::Start() {
    // An empty value keeps the empty record made with the component.
    std::string stored = engine::PlayerPrefs::GetString(kFavoritesKey, "");
    if (!stored.empty()) favoriteBase = engine::JsonUtility::FromJson<FavoriteBase>(stored);

    _skin = SkinSelector::_instance->SelectedSkin();
    if (_skin.id == -1) {
        _favoriteButton->SetActive(false);
        return;
    }
    _favoriteButton->SetActive(true);
    auto& ids = favoriteBase.FavoriteSkins;
    _isInfavorites = std::find(ids.begin(), ids.end(), _skin.id) != ids.end();
    UIHandle();
}

void FavoritesSystem::Add() {
    auto& ids = favoriteBase.FavoriteSkins;
    if (_isInfavorites) {
        std::erase(ids, _skin.id);
        _isInfavorites = false;
    } else {
        ids.push_back(_skin.id);
        _isInfavorites = true;
    }
    engine::PlayerPrefs::SetString(kFavoritesKey, engine::JsonUtility::ToJson(favoriteBase));
    engine::PlayerPrefs::Save();
    // One event for adding and for removing.
    AnalyticsEventSender::_instance->SendEvent("Add to favourites");
    UIHandle();
}

void FavoritesSystem::UIHandle() {
    _favoriteButtonImage->SetSprite(_favoriteButtonsState[_isInfavorites ? 0 : 1]);
}
