#pragma once
#include "platform/records/Record.h"
#include "platform/records/SharedText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One catalogue skin. `id` -1 is reserved for the user's own skins, which have no record.
// `title` is the key (the category of a cell, the title lists, shared file names); `title_ru`,
// optional, is only shown (DisplayTitle). It comes last, with an initialiser, so that
// brace-initialised records keep their meaning and may leave it out.
struct Skin {
    int64_t id = 0;
    std::string title;
    // A view into the catalogue's text when read from it: the pictures are most of that text.
    engine::SharedText skin_base64;
    std::string thumbnail;
    std::string title_ru = {};
};
SKINSHELF_RECORD(Skin, id, title, skin_base64, thumbnail, title_ru)

// One category; `title` keys it, `title_ru` as for Skin.
// Despite its name, a catalogue category.
struct Temperatures {
    std::string title;
    std::vector<Skin> skins;
    std::string title_ru = {};
};
SKINSHELF_RECORD(Temperatures, title, skins, title_ru)

// The whole catalogue, categories in display order.
struct AllSkins {
    std::vector<Temperatures> skins;
};
SKINSHELF_RECORD(AllSkins, skins)

// A category's skins as the lists share them: they point into the catalogue (and keep it alive),
// so nothing is copied and a replaced catalogue never leaves a list pointing at freed records.
using SkinArray = std::shared_ptr<const std::vector<Skin>>;

inline SkinArray MakeSkinArray(std::vector<Skin> skins) {
    return std::make_shared<const std::vector<Skin>>(std::move(skins));
}
