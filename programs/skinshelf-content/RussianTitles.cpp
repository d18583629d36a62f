/*
 * Loads a JSON file of English and Russian titles, flattens it into one lookup table for
 * categories and one for skins, and copies the matches into the catalogue. Each match marks its
 * table entry as used, and a final pass throws on an entry still unmarked. That pass has to come
 * after the whole catalogue has been walked. By then the catalogue is already changed, so a caller
 * catching that exception holds filled-in titles.
 */
#include "programs/skinshelf-content/RussianTitles.h"

#include "platform/assets/File.h"
#include "platform/records/JsonUtility.h"

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

struct SkinTitleRu {
    std::string title;
    std::string title_ru;
};
SKINSHELF_RECORD(SkinTitleRu, title, title_ru)

struct CategoryTitleRu {
    std::string title;
    std::string title_ru;
    std::vector<SkinTitleRu> skins;
};
SKINSHELF_RECORD(CategoryTitleRu, title, title_ru, skins)

struct TitlesRu {
    std::vector<CategoryTitleRu> categories;
};
SKINSHELF_RECORD(TitlesRu, categories)

namespace {

// English title -> Russian title and whether a record took it.
struct Entry {
    std::string russian;
    bool used = false;
};
using Table = std::map<std::string, Entry>;

// emplace leaves an existing key alone and reports false, so a repeated title throws instead of
// one translation silently winning. All skins share one table, so the same skin title under two
// categories is refused too.
void Add(Table& table, const std::string& where, const std::string& title, const std::string& russian) {
    if (!table.emplace(title, Entry{russian}).second)
        throw std::runtime_error("the Russian titles name " + where + " '" + title + "' twice");
}

void Take(Table& table, const std::string& title, std::string& out, const std::string& what,
          std::ostream& warnings) {
    auto it = table.find(title);
    if (it == table.end() || it->second.russian.empty()) {
        warnings << "no Russian title for " << what << "\n";
        return;
    }
    // The entry stays in the table, so a second record with the same title would receive the same
    // translation.
    out = it->second.russian;
    it->second.used = true;
}

void RefuseUnused(const Table& table, const std::string& what) {
    for (const auto& [title, entry] : table)
        if (!entry.used)
            throw std::runtime_error("the Russian titles name the " + what + " '" + title +
                                     "', which the catalogue does not have");
}

} // namespace

void ApplyRussianTitles(AllSkins& catalogue, const std::filesystem::path& file, std::ostream& warnings) {
    auto titles = engine::JsonUtility::FromJson<TitlesRu>(engine::File::ReadAllText(file.string()));
    // Skin titles are unique across the catalogue; the grouping by category is for the reader.
    Table categories, skins;
    // Both tables are complete before the catalogue is touched, so a duplicate title throws with
    // the catalogue unchanged.
    for (const CategoryTitleRu& category : titles.categories) {
        Add(categories, "the category", category.title, category.title_ru);
        for (const SkinTitleRu& skin : category.skins)
            Add(skins, "the skin", skin.title, skin.title_ru);
    }
    for (Temperatures& category : catalogue.skins) {
        Take(categories, category.title, category.title_ru, "the category " + category.title, warnings);
        for (Skin& skin : category.skins)
            Take(skins, skin.title, skin.title_ru, "the skin " + category.title + "/" + skin.title, warnings);
    }
    RefuseUnused(categories, "category");
    RefuseUnused(skins, "skin");
}

} // namespace content
