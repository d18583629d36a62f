#pragma once
#include "platform/records/Record.h"

#include <cstdint>
#include <vector>

// The stored favourites: catalogue skin ids in the order they were added. Kept as JSON under the
// settings key "FavoritesNew".
struct FavoriteBase {
    std::vector<int64_t> FavoriteSkins;
};
SKINSHELF_RECORD(FavoriteBase, FavoriteSkins)

inline constexpr const char* kFavoritesKey = "FavoritesNew";
