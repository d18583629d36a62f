#include "collections/FavoritesSystem.h"

#include "app/AnalyticsEventSender.h"
#include "app/SaveFailure.h"
#include "catalogue/SkinSelector.h"
#include "collections/CollectionStore.h"

#include <algorithm>

void FavoritesSystem::Start() {
    ShowSkin(SkinSelector::_instance->SelectedSkin());
}

void FavoritesSystem::ShowSkin(const Skin& skin) {
    // Read again each time: the star of the skin before may have changed the stored list.
    favoriteBase = CollectionStore::LoadFavorites();

    _skin = skin;
    _skinKnown = true;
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
    // Before Start the star has no skin: storing the empty record's id would add a skin that is not there.
    if (!_skinKnown || _skin.id == -1) return;
    Store(_skin.id, !_isInfavorites);
}

void FavoritesSystem::Store(int64_t id, bool add) {
    // Applied to the list stored now: another copy may have changed it since this one read it.
    try {
        favoriteBase = CollectionStore::ChangeFavorites([&](FavoriteBase& stored) {
            auto& ids = stored.FavoriteSkins;
            if (!add)
                std::erase(ids, id);
            else if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        });
    } catch (const std::exception& e) {
        // The star keeps the look of what is stored.
        SaveFailure::Report("SaveFailedFavourite", e, [self = engine::Ref<FavoritesSystem>(this), id, add] {
            if (self) self->Store(id, add);
        });
        return;
    }
    // One event for adding and for removing.
    AnalyticsEventSender::_instance->SendEvent("Add to favourites");
    // A retry may land after the preview moved on to another skin; its star stays as it is.
    if (id != _skin.id) return;
    _isInfavorites = add;
    UIHandle();
}

void FavoritesSystem::UIHandle() {
    _favoriteButtonImage->SetSprite(_favoriteButtonsState[_isInfavorites ? 0 : 1]);
}
