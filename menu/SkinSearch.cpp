/*
 * Keeps a folded copy of the catalogue's titles with the offsets of their words, and answers a
 * query by scanning it. The constructor passes each title through MakeTitle, and Query folds the
 * typed text the same way, so Match can compare plain bytes. Find takes the skins of matching
 * categories first, then ranks the remaining entries by what Match returns. Entries point into the
 * catalogue, so the shared pointer to it must live as long as they do.
 */
#include "menu/SkinSearch.h"

#include "platform/engine/Utf8.h"

#include <algorithm>
#include <unordered_map>

namespace {

// One code point from `s` at `i` (advanced past it); a byte that does not start a well-formed
// sequence comes back as itself, flagged by `raw`.
char32_t Next(std::string_view s, size_t& i, bool& raw) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = b(i);
    // The lead byte's high bits give the sequence length: 0xD0 >> 5 is 6, so two bytes. A
    // continuation byte, or 0xF8 and above, gives 0.
    size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    raw = false;
    if (n == 1) return s[i++];
    if (n == 0 || i + n > s.size()) {
        raw = true;
        return b(i++);
    }
    // Strips the length bits and leaves the payload; each following byte adds six bits. D0 81
    // becomes 0x10, then (0x10 << 6) | 0x01 = 0x401.
    char32_t c = n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            raw = true;
            // Consumes the lead byte alone, so the bytes after it are decoded afresh instead of
            // being swallowed.
            return b(i++);
        }
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    i += n;
    return c;
}

char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20; // À..Þ, except ×
    if (c == 0x0130) return U'i';                             // İ
    // Capitals are even here and their small letters follow, so setting the low bit turns 0x0100
    // into 0x0101 and leaves 0x0101 alone. 0x0130 has to be caught earlier, or it would become
    // 0x0131.
    if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) return c | 1;
    // The parity is reversed in this range: odd 0x0139 becomes 0x013A.
    if (c >= 0x0139 && c <= 0x0148) return (c & 1) ? c + 1 : c;
    if (c == 0x0178) return 0xFF;                    // Ÿ
    // Must precede the next range, which would turn 0x0401 into 0x0451.
    if (c == 0x0401 || c == 0x0451) return 0x0435;   // Ё, ё -> е
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50; // Ѐ..Џ
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20; // А..Я
    return c;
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
        bool raw;
        char32_t c = Next(utf8, i, raw);
        // A raw byte is copied as it is; encoding it as a code point would turn the single byte
        // 0xFF into two.
        if (raw)
            out += static_cast<char>(c);
        else
            engine::AppendUtf8(out, Lower(c));
    }
    return out;
}

SkinSearch::Title SkinSearch::MakeTitle(const std::string& text) {
    Title title{Fold(text), {}};
    bool inWord = false;
    const std::string& f = title.folded;
    // Word starts are byte offsets kept in 16 bits, so the scan ends after offset 65535.
    for (size_t i = 0; i < f.size() && i <= UINT16_MAX;) {
        size_t at = i;
        bool raw;
        bool word = WordChar(Next(f, i, raw));
        // "ak-47 red" gives 0, 3 and 6. The offsets are pushed in ascending order, which the
        // binary search in Match relies on.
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
        auto flush = [&] {
            // Runs of blanks and blanks at the ends add no words, so "  red   ak " yields the
            // whole "red ak".
            if (word.empty()) return;
            if (!whole.empty()) whole += ' ';
            whole += word;
            words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is emptied before the next word
            // is gathered.
            word.clear();
        };
        for (char c : folded) {
            // Only blanks part the query's words, unlike in MakeTitle: "ak-47" stays one word
            // here.
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                flush();
            else
                word += c;
        }
        flush();
    }
};

// The query must not be empty: an empty `whole` would be found at offset 0 of any title. Find
// returns early in that case.
int SkinSearch::Match(const Title& title, const Query& query) {
    const std::string& f = title.folded;
    size_t at = f.find(query.whole);
    if (at == std::string::npos) {
        // Words in another order or with other words between: each must start a word of the title.
        if (query.words.size() < 2) return 0;
        // For the title "ak-47 red line", the query "line ak" is no substring, but "line" starts
        // at 10 and "ak" at 0, so the result is 1.
        for (const std::string& w : query.words) {
            bool found = std::any_of(title.wordStarts.begin(), title.wordStarts.end(),
                                     [&](uint16_t s) { return f.compare(s, w.size(), w) == 0; });
            if (!found) return 0;
        }
        return 1;
    }
    // Tries each occurrence, as a later one may rank better: "red" in "hundred red" is found at 4,
    // inside a word, then at 8, a word's start.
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
            // For an id seen before, emplace inserts nothing and returns the first entry's index,
            // so the skin is stored once but still listed under this category too.
            auto [it, added] = byId.emplace(skin.id, static_cast<uint32_t>(_skins.size()));
            if (added) _skins.push_back({&skin, {MakeTitle(skin.title), MakeTitle(skin.title_ru)}, index});
            members.push_back(it->second);
        }
    }
}

std::vector<const Skin*> SkinSearch::Find(std::string_view text) const {
    std::vector<const Skin*> found;
    Query query(text);
    if (query.whole.empty()) return found;
    std::vector<uint8_t> taken(_skins.size(), 0);
    // The better rank of the two languages wins. Zero means no match and is kept out of the
    // minimum, so 0 and 2 give 2.
    auto matches = [&](const Title(&titles)[2]) {
        int a = Match(titles[0], query), b = titles[1].folded.empty() ? 0 : Match(titles[1], query);
        return a == 0 ? b : b == 0 ? a : std::min(a, b);
    };
    for (size_t c = 0; c < _categories.size(); ++c) {
        // Either rank will do for a category. `taken` keeps a skin from being added again by a
        // later category or by the title pass below.
        if (!matches(_categories[c].titles)) continue;
        for (uint32_t e : _members[c])
            if (!taken[e]) {
                taken[e] = 1;
                found.push_back(_skins[e].skin);
            }
    }
    // Held back during the single pass and appended at the end, so both groups keep catalogue
    // order.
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
