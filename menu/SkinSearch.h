#pragma once
#include "catalogue/Skin.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Finds catalogue skins by title, in English and in Russian at once. A title matches when the
// query is a substring of it, or when every word of the query starts a word of it; case does not
// count (Latin and Cyrillic) and `ё` is `е`. Skins of a category whose title matches come first,
// then skins whose title has the query at a word's start, then the other matches; catalogue order
// within each group, each skin (by id) once. The titles are folded once when the index is built,
// so a keystroke's search only scans.
class SkinSearch {
public:
    SkinSearch() = default;
    explicit SkinSearch(std::shared_ptr<const AllSkins> catalogue);

    // The matching skins in result order; they point into the catalogue the index keeps alive.
    std::vector<const Skin*> Find(std::string_view query) const;
    // The same, as a list the grid and the browsing category take.
    SkinArray FindSkins(std::string_view query) const;

    size_t SkinCount() const { return _skins.size(); }

    // Lower case for Latin (with Latin-1 and Extended-A) and Cyrillic, `ё` as `е`; other text
    // (and bytes that are not well-formed UTF-8) is left as it is.
    static std::string Fold(std::string_view utf8);

private:
    struct Title {
        std::string folded;
        std::vector<uint16_t> wordStarts;
    };
    struct Entry {
        const Skin* skin;
        Title titles[2];
        uint32_t category;
    };
    struct Category {
        Title titles[2];
    };
    struct Query;

    static Title MakeTitle(const std::string& text);
    // 0 no match, 1 at a word's start (or every query word starts a title word), 2 elsewhere.
    static int Match(const Title& title, const Query& query);

    std::shared_ptr<const AllSkins> _catalogue;
    std::vector<Entry> _skins; // every skin once, in catalogue order
    std::vector<Category> _categories;
    // Per category, the entries of its skins (a skin kept in another category too is listed there).
    std::vector<std::vector<uint32_t>> _members;
};
