#pragma once
#include "catalogue/Skin.h"
#include "collections/FavoriteBase.h"
#include "collections/LocalSkinModel.h"
#include "export/SkinPack.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The skins that go into a pack, read from the stored collection: favourites (their catalogue
// records' pictures) and own skins (their pictures' files). A skin that cannot go in is left out
// with a line in `problems`; the rest still go.
struct PackGathering {
    std::vector<PackSkin> skins;
    std::vector<std::string> problems;
};

class PackSkins {
public:
    enum class From { Favourites, Own, All };
    // "favourites", "own" or "all"; none for anything else.
    static std::optional<From> ParseFrom(std::string_view word);

    // Each listed catalogue skin once, in the list's order; ids the catalogue no longer has are
    // left out. Favourites are such a list, and so are search results.
    static PackGathering Catalogue(const std::vector<int64_t>& ids, const AllSkins& catalogue);
    static PackGathering Favourites(const FavoriteBase& favourites, const AllSkins& catalogue) {
        return Catalogue(favourites.FavoriteSkins, catalogue);
    }
    // Each record's picture; its arm model as stored, else as detected from the picture.
    static PackGathering Own(const LocalSkinsBase& own);
    // The stored lists (favourites first).
    static PackGathering Stored(From from, const AllSkins& catalogue);

    // A skin picture for the pack: a PNG keeps its bytes, a JPEG is stored as PNG. Sizes the game
    // takes: 64 x 64, 64 x 32 and 128 x 128; others throw. `slim` none: detected.
    static PackSkin Picture(std::vector<uint8_t> bytes, std::optional<bool> slim);
    // Slim arms: the fourth pixel column of the right arm (skin pixels x 54..55, y 20..31 from the
    // top, scaled to the picture) fully transparent, as the preview decides. `pixels` RGBA, rows
    // bottom first.
    static bool DetectSlim(int width, int height, std::span<const uint8_t> pixels);
};
