/*
 * Answers title searches from an index built once. The constructor folds both titles of each
 * category and each distinct skin and notes where their words start. Find folds the query the same
 * way, so Match can compare plain bytes, then ranks the titles and returns pointers into the
 * catalogue, which the index co-owns. FindSkins copies those skins into a new array.
 */
#include "menu/SkinSearch.h"

#include "platform/engine/LetterCase.h"
#include "platform/engine/Utf8.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Small letters, and ё read as е: titles are written with either.
char32_t Lower(char32_t c) {
    if (c == 0x0401 || c == 0x0451) return 0x0435; // Ё, ё -> е
    return engine::ToLower(c);
}

// Letters and digits make words; ASCII punctuation and spaces part them. Every code point beyond
// ASCII counts as a letter, which holds for the scripts titles are written in.
bool WordChar(char32_t c) {
    return c >= 0x80 || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

} // namespace

std::string SkinSearch::Fold(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        engine::Utf8Char c = engine::DecodeUtf8(utf8, i);
        if (c.valid)
            engine::AppendUtf8(out, Lower(c.code));
        else
            out += utf8[i]; // a byte that is not UTF-8 is kept, to match itself
        i += c.length;
    }
    return out;
}

SkinSearch::Title SkinSearch::MakeTitle(const std::string& text) {
    Title title{Fold(text), {}};
    bool inWord = false;
    const std::string& f = title.folded;
    // Offsets are kept in 16 bits, so word starts beyond byte 65535 are not recorded.
    for (size_t i = 0; i < f.size() && i <= UINT16_MAX;) {
        size_t at = i;
        engine::Utf8Char c = engine::DecodeUtf8(f, i);
        i += c.length;
        bool word = WordChar(c.code);
        // Offsets count bytes of the folded text and come out ascending, as the binary search in
        // Match requires: "red-dragon" gives 0 and 4.
        if (word && !inWord) title.wordStarts.push_back(static_cast<uint16_t>(at));
        inWord = word;
    }
    return title;
}

// The query as the titles are kept: folded, its words apart, the whole with single spaces.
struct SkinSearch::Query {
    std::string whole;
    std::vector<std::string> words;

    explicit Query(std::string_view text) {
        std::string folded = Fold(text);
        std::string word;
        // Runs of blanks yield no empty words: " Red  dragon " becomes the whole "red dragon" and
        // the words "red" and "dragon".
        auto flush = [&] {
            if (word.empty()) return;
            if (!whole.empty()) whole += ' ';
            whole += word;
            words.push_back(std::move(word));
            // A moved-from string holds an unspecified value, so it is emptied before the next
            // word.
            word.clear();
        };
        for (char c : folded) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                flush();
            else
                word += c;
        }
        flush();
    }
};

int SkinSearch::Match(const Title& title, const Query& query) {
    const std::string& f = title.folded;
    size_t at = f.find(query.whole);
    if (at == std::string::npos) {
        // Words in another order or with other words between: each must start a word of the title.
        if (query.words.size() < 2) return 0;
        // For the title "red dragon", the query "dra re" gives 1: "dra" matches at offset 4 and
        // "re" at 0. Two query words may match the same title word.
        for (const std::string& w : query.words) {
            bool found = std::any_of(title.wordStarts.begin(), title.wordStarts.end(),
                                     [&](uint16_t s) { return f.compare(s, w.size(), w) == 0; });
            if (!found) return 0;
        }
        return 1;
    }
    // Later occurrences count too: in "cart art" the query "art" is first found at 1, inside a
    // word, then at 5, a word's start, so the result is 1.
    for (; at != std::string::npos; at = f.find(query.whole, at + 1))
        if (std::binary_search(title.wordStarts.begin(), title.wordStarts.end(), static_cast<uint16_t>(at)))
            return 1;
    return 2;
}

SkinSearch::SkinSearch(std::shared_ptr<const AllSkins> catalogue) : _catalogue(std::move(catalogue)) {
    if (!_catalogue) return;
    std::unordered_map<int64_t, uint32_t> byId;
    for (const Temperatures& category : _catalogue->skins) {
        auto index = static_cast<uint32_t>(_categories.size());
        _categories.push_back({{MakeTitle(category.title), MakeTitle(category.title_ru)}});
        std::vector<uint32_t>& members = _members.emplace_back();
        for (const Skin& skin : category.skins) {
            // For an id already seen, emplace leaves the map alone and returns the first entry, so
            // this category lists the same index and the first occurrence's titles stay in use.
            auto [it, added] = byId.emplace(skin.id, static_cast<uint32_t>(_skins.size()));
            if (added) _skins.push_back({&skin, {MakeTitle(skin.title), MakeTitle(skin.title_ru)}, index});
            members.push_back(it->second);
        }
    }
}

std::vector<const Skin*> SkinSearch::Find(std::string_view text) const {
    std::vector<const Skin*> found;
    Query query(text);
    // An empty string is found in every title, so a blank query must stop here or it would return
    // the whole catalogue.
    if (query.whole.empty()) return found;
    std::vector<uint8_t> taken(_skins.size(), 0);
    auto matches = [&](const Title(&titles)[2]) {
        int a = Match(titles[0], query), b = titles[1].folded.empty() ? 0 : Match(titles[1], query);
        // Zero means no match, so a plain minimum would let it win: ranks 0 and 2 give 2, while 1
        // and 2 give 1.
        return a == 0 ? b : b == 0 ? a : std::min(a, b);
    };
    for (size_t c = 0; c < _categories.size(); ++c) {
        if (!matches(_categories[c].titles)) continue;
        for (uint32_t e : _members[c])
            if (!taken[e]) {
                taken[e] = 1;
                found.push_back(_skins[e].skin);
            }
    }
    // Rank 2 matches wait here, so one pass over the skins keeps catalogue order within both
    // groups.
    std::vector<const Skin*> elsewhere;
    for (size_t e = 0; e < _skins.size(); ++e) {
        if (taken[e]) continue;
        int m = matches(_skins[e].titles);
        if (m == 1)
            found.push_back(_skins[e].skin);
        else if (m == 2)
            elsewhere.push_back(_skins[e].skin);
    }
    found.insert(found.end(), elsewhere.begin(), elsewhere.end());
    return found;
}

SkinArray SkinSearch::FindSkins(std::string_view query) const {
    std::vector<Skin> skins;
    std::vector<const Skin*> found = Find(query);
    skins.reserve(found.size());
    for (const Skin* s : found)
        skins.push_back(*s);
    return MakeSkinArray(std::move(skins));
}
