#pragma once
// Records of the shapes the app stores, declared here so the tests do not depend on the app.
#include "platform/records/Record.h"
#include "platform/records/SharedText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace recordstest {

struct Skin {
    std::int64_t id = 0;
    std::string title;
    std::string skin_base64;
    std::string thumbnail;
    bool operator==(const Skin&) const = default;
};
SKINSHELF_RECORD(Skin, id, title, skin_base64, thumbnail)

struct Category {
    std::string title;
    std::vector<Skin> skins;
    bool operator==(const Category&) const = default;
};
SKINSHELF_RECORD(Category, title, skins)

struct Catalogue {
    std::vector<Category> skins;
    bool operator==(const Catalogue&) const = default;
};
SKINSHELF_RECORD(Catalogue, skins)

struct Favorites {
    std::vector<std::int64_t> FavoriteSkins;
    bool operator==(const Favorites&) const = default;
};
SKINSHELF_RECORD(Favorites, FavoriteSkins)

struct LocalSkin {
    std::int32_t ID = 0;
    std::string pathToSkin;
    std::string pathToPreview;
    std::string name;
    bool operator==(const LocalSkin&) const = default;
};
SKINSHELF_RECORD(LocalSkin, ID, pathToSkin, pathToPreview, name)

struct LocalSkinsBase {
    std::vector<LocalSkin> LocalSkins;
    bool operator==(const LocalSkinsBase&) const = default;
};
SKINSHELF_RECORD(LocalSkinsBase, LocalSkins)

// Every supported kind of field, with defaults that are not zero so "left alone" is visible.
struct AllKinds {
    std::int64_t i64 = 11;
    std::int32_t i32 = 22;
    bool flag = true;
    float f = 0.5f;
    double d = 0.25;
    std::string s = "default";
    std::vector<std::int64_t> ids{1, 2};
    std::vector<std::int32_t> small;
    std::vector<bool> flags;
    std::vector<float> floats;
    std::vector<double> doubles;
    std::vector<std::string> texts;
    Skin nested{7, "seven", "", "7.png"};
    std::vector<Skin> list;
    bool operator==(const AllKinds&) const = default;
};
SKINSHELF_RECORD(AllKinds, i64, i32, flag, f, d, s, ids, small, flags, floats, doubles, texts, nested, list)

// A picture whose text may be a view into the document it was read from.
struct Picture {
    std::int64_t id = 0;
    engine::SharedText base64;
    bool operator==(const Picture&) const = default;
};
SKINSHELF_RECORD(Picture, id, base64)

struct Album {
    std::vector<Picture> pictures;
    bool operator==(const Album&) const = default;
};
SKINSHELF_RECORD(Album, pictures)

} // namespace recordstest

// The app's own records live at global scope.
struct GlobalScopeRecord {
    std::string name;
    std::vector<recordstest::Skin> skins;
    bool operator==(const GlobalScopeRecord&) const = default;
};
SKINSHELF_RECORD(GlobalScopeRecord, name, skins)
