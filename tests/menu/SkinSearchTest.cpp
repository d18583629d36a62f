#include "menu/SkinSearch.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<const AllSkins> SmallCatalogue() {
    auto all = std::make_shared<AllSkins>();
    all->skins = {
        {"Pirates",
         {{1, "Captain Hook", "", "", "Капитан Крюк"}, {2, "Sea Dog", "", "", "Морской волк"}},
         "Пираты"},
        {"Knights",
         {{3, "Red Knight", "", "", "Красный рыцарь"},
          {4, "Pirate Knight", "", "", "Рыцарь-пират"},
          {5, "Ёжик", "", "", ""}}},
        {"Monsters",
         {{6, "Vampire", "", "", "Вампир"},
          {7, "Dark Elf", "", "", "Тёмный эльф"},
          {3, "Red Knight", "", "", ""}}},
    };
    return all;
}

std::vector<int64_t> Ids(const SkinSearch& search, std::string_view query) {
    std::vector<int64_t> ids;
    for (const Skin* skin : search.Find(query))
        ids.push_back(skin->id);
    return ids;
}

} // namespace

TEST(SkinSearch, FindsByTitleInBothLanguages) {
    SkinSearch search(SmallCatalogue());
    const std::pair<const char*, std::vector<int64_t>> table[] = {
        {"red knight", {3}},      // case
        {"RED KNIGHT", {3}},      //
        {"  Red   Knight ", {3}}, // spaces around and between words
        {"knight red", {3}},      // words in another order, each a word's prefix
        {"hoo", {1}},             //
        {"kni", {3, 4, 5}},       // a word's prefix: the "Knights" category too
        {"ampir", {6}},           // a substring inside a word
        {"ыцар", {3, 4}},         //
        {"пират", {1, 2, 4}},     // the Russian category title, then a word's start
        {"ПИРАТ", {1, 2, 4}},     // Cyrillic upper case
        {"темный", {7}},          // ё in the title, е typed
        {"ёжик", {5}},            // ё typed, Ё in the title
        {"ЕЖ", {5}},              //
        {"pirates", {1, 2}},      // the category's name: its skins
        {"pirate", {1, 2, 4}},    // its skins first, then the title match
        {"monsters", {6, 7, 3}},  // a skin kept in two categories is listed once
        {"рыцарь", {3, 4}},       // Russian skin titles
        {"dragon", {}},           // none found
        {"", {}},                 //
        {"   ", {}},              //
    };
    for (const auto& [query, ids] : table) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Ids(search, query), ids);
    }
}

TEST(SkinSearch, FoldsLatinAndCyrillicToLowerCase) {
    EXPECT_EQ(SkinSearch::Fold("AbZ ÀÉÞ × Ÿ Ā"), "abz àéþ × ÿ ā");
    EXPECT_EQ(SkinSearch::Fold("АБВГДЕЁЖЗИЙ ЯЮЭ Ѐ Ђ Џ"), "абвгдеежзий яюэ ѐ ђ џ");
    EXPECT_EQ(SkinSearch::Fold("ёлка"), "елка");
    // Bytes that are not UTF-8 stay as they are and do not stop the rest from folding.
    EXPECT_EQ(SkinSearch::Fold("A\xFF"
                               "B\xD0"),
              "a\xFF"
              "b\xD0");
}

TEST(SkinSearch, ResultsAreCopiesInOrderAndAnEmptyCatalogueFindsNothing) {
    SkinSearch search(SmallCatalogue());
    SkinArray skins = search.FindSkins("pirate");
    ASSERT_EQ(skins->size(), 3u);
    EXPECT_EQ((*skins)[2].title, "Pirate Knight");
    EXPECT_EQ((*skins)[2].title_ru, "Рыцарь-пират");
    EXPECT_EQ(search.SkinCount(), 7u);

    EXPECT_TRUE(SkinSearch().Find("a").empty());
    EXPECT_TRUE(SkinSearch(std::make_shared<AllSkins>()).FindSkins("a")->empty());
}
