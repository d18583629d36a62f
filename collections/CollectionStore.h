#pragma once
#include "collections/FavoriteBase.h"
#include "collections/LocalCapeModel.h"
#include "collections/LocalSkinModel.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

// The two lists stored as one value each (favourites, own skins), read and changed so that neither
// another running copy nor a damaged value costs the user what they saved:
//
// - a change is a read-modify-write of the value stored now, in one write transaction, so two copies
//   adding at the same moment keep both additions;
// - a damaged value keeps every item that still reads; its text is kept aside under
//   "<key>.damaged-<time>" in the same transaction that first writes over it, with one log line and
//   one notice;
// - values past StoredLimit are refused with a clear error.
class CollectionStore {
public:
    static constexpr std::size_t StoredLimit = std::size_t{16} << 20;

    // What a stored text holds: the items that read, and whether something did not.
    template <class T> struct Reading {
        T value;
        bool damaged = false;
        std::size_t lost = 0; // items that did not read (0 when the whole text is unreadable)
        std::string reason;
    };
    static Reading<FavoriteBase> ReadFavorites(const std::optional<std::string>& stored);
    static Reading<LocalSkinsBase> ReadLocalSkins(const std::optional<std::string>& stored);
    // How many times the own skins' stored text was parsed since the process started: each parse
    // costs the whole list, so the paths that run per picture or per frame must not add to it.
    static std::size_t LocalSkinsReads();

    // The stored list, after picking up what other copies saved; a damaged value is mended at once.
    static FavoriteBase LoadFavorites();
    static LocalSkinsBase LoadLocalSkins();

    // Applies `change` to the list stored now and stores the result; returns it.
    static FavoriteBase ChangeFavorites(const std::function<void(FavoriteBase&)>& change);
    static LocalSkinsBase ChangeLocalSkins(const std::function<void(LocalSkinsBase&)>& change);

    // The own capes and the capes skins are shown with, kept the same way.
    static Reading<LocalCapesBase> ReadLocalCapes(const std::optional<std::string>& stored);
    static LocalCapesBase LoadLocalCapes();
    static LocalCapesBase ChangeLocalCapes(const std::function<void(LocalCapesBase&)>& change);
    static Reading<SkinCapesBase> ReadSkinCapes(const std::optional<std::string>& stored);
    static SkinCapesBase LoadSkinCapes();
    static SkinCapesBase ChangeSkinCapes(const std::function<void(SkinCapesBase&)>& change);
};

// A change that would make a stored list larger than CollectionStore::StoredLimit.
class CollectionFull : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
