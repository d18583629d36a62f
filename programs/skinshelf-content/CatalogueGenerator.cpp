/*
 * Runs every skin's design and stores the outcome twice: as a record in the document and as a
 * picture in a flat list. Both grow in the same loop, so they share one order. Each skin gets its
 * own generator, made from the seed and its category and title, so adding or moving a skin does
 * not disturb the draws of others. Russian titles are applied last, after ids and names have been
 * derived from the design titles.
 */
#include "programs/skinshelf-content/CatalogueGenerator.h"

#include "platform/assets/Base64.h"
#include "platform/assets/Texture2D.h"
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/RussianTitles.h"

#include <set>
#include <stdexcept>

namespace content {

namespace {

// Folds each byte into a 64-bit state that wraps on overflow. The skin ids come from this, so
// changing either constant changes every id.
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

// Works on bytes, so each non-ASCII letter counts as other characters. " Hi-Fi 2!" gives
// "hi_fi_2", and a text without ASCII letters or digits gives an empty slug.
std::string ThumbnailSlug(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
            keep = true;
        }
        if (keep)
            out += static_cast<char>(c);
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out;
}

std::filesystem::path DefaultDesignsFolder() {
    return SKINSHELF_CONTENT_DESIGNS;
}

GeneratedCatalogue GenerateCatalogue(uint64_t seed, const std::filesystem::path& designs,
                                     std::ostream& warnings) {
    GeneratedCatalogue out;
    std::set<int64_t> ids;
    std::set<std::string> titles, names;
    for (const CategoryDesign& category : CatalogueDesign(designs)) {
        Temperatures& t = out.document.skins.emplace_back();
        t.title = category.title;
        for (const SkinDesign& design : category.skins) {
            std::string key = category.title + "/" + design.title;
            Random random = Random::For(seed, key);
            PixelGrid skin = design.paint(random).Finish(random);

            Skin& record = t.skins.emplace_back();
            // Ids follow the title, not the seed, so that favourites survive a repaint.
            record.id = static_cast<int64_t>(Fnv1a(key) & 0x3FFFFFFFFFFFFFFFull);
            record.title = design.title;
            record.skin_base64 = engine::Base64::Encode(skin.ToTexture()->EncodeToPNG());
            std::string name = ThumbnailSlug(category.title) + "_" + ThumbnailSlug(design.title);
            record.thumbnail = name + ".png";
            // insert reports false for a value already in the set. Titles must be unique across
            // categories, not just within one.
            if (!ids.insert(record.id).second) throw std::logic_error("two skins share the id of " + key);
            if (!titles.insert(record.title).second) throw std::logic_error("the title " + key + " is taken");
            if (!names.insert(name).second)
                throw std::logic_error("the thumbnail name " + name + " is taken");
            out.skins.push_back({name, std::move(skin)});
        }
    }
    ApplyRussianTitles(out.document, designs / "titles-ru.json", warnings);
    return out;
}

} // namespace content
