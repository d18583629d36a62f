/*
 * Collects the skins for a pack, each with PNG bytes, an arm model and names. Catalogue and Own
 * find the picture bytes of their records and pass them through Picture, which checks the size,
 * settles the arms and converts where needed. Picture throws for a picture it cannot take, and
 * both callers catch that per skin, so one bad record becomes a problem line while the others go
 * on. Stored joins the two lists.
 */
#include "export/PackSkins.h"

#include "collections/CollectionStore.h"
#include "collections/OwnSkinArms.h"
#include "platform/assets/Base64.h"
#include "platform/assets/File.h"
#include "platform/assets/ImageCodec.h"
#include "platform/settings/PlayerPrefs.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace {

bool SizeTaken(int w, int h) {
    return (w == 64 && (h == 64 || h == 32)) || (w == 128 && h == 128);
}

} // namespace

std::optional<PackSkins::From> PackSkins::ParseFrom(std::string_view word) {
    if (word == "favourites" || word == "favorites") return From::Favourites;
    if (word == "own") return From::Own;
    if (word == "all") return From::All;
    return std::nullopt;
}

bool PackSkins::DetectSlim(int width, int height, std::span<const uint8_t> pixels) {
    // The legacy net (twice as wide as high) has classic arms only.
    if (width <= 0 || height <= 0 || width == 2 * height) return false;
    // Four bytes per pixel are needed; a shorter buffer would be read past its end below, so it
    // counts as classic arms.
    if (pixels.size() < size_t(width) * size_t(height) * 4) return false;
    // A width of 64 gives scale 1; a width of 128 gives 2, so x runs over 108..111 and y over
    // 40..63.
    const int scale = std::max(1, width / 64);
    for (int y = 20 * scale; y < 32 * scale; ++y)
        for (int x = 54 * scale; x < 56 * scale; ++x) {
            int row = height - 1 - y; // rows are stored bottom first
            // Offset 3 is the alpha byte. One pixel that is not fully transparent is enough to
            // make the arms classic.
            if (pixels[(size_t(row) * size_t(width) + size_t(x)) * 4 + 3] != 0) return false;
        }
    return true;
}

PackSkin PackSkins::Picture(std::vector<uint8_t> bytes, std::optional<bool> slim) {
    // The header gives the size without decoding, so a picture of the wrong size is refused before
    // its pixels take memory.
    engine::ImageHeader header = engine::ImageCodec::ReadHeader(bytes);
    if (!SizeTaken(header.width, header.height))
        throw std::runtime_error("the picture is " + std::to_string(header.width) + " x " +
                                 std::to_string(header.height) +
                                 " pixels; the game takes 64 x 64, 64 x 32 or 128 x 128");
    // Decoded for a PNG as well, whose own bytes are kept: the pixels serve the arm detection, and
    // the conversion of other kinds.
    engine::DecodedImage image = engine::ImageCodec::Decode(bytes, 4, 128 * 128);
    PackSkin skin;
    skin.slim = slim ? *slim : DetectSlim(image.width, image.height, image.pixels);
    skin.png = header.kind == engine::ImageKind::Png
                   ? std::move(bytes)
                   : engine::ImageCodec::EncodePng(image.pixels.data(), image.width, image.height, 4);
    return skin;
}

PackGathering PackSkins::Catalogue(const std::vector<int64_t>& ids, const AllSkins& catalogue) {
    PackGathering out;
    std::unordered_set<int64_t> seen;
    for (int64_t id : ids) {
        // The insert fails for an id already seen, so a repeated id adds neither a second skin nor
        // a second problem line.
        if (!seen.insert(id).second) continue;
        const Skin* record = nullptr;
        for (const Temperatures& category : catalogue.skins) {
            auto it = std::find_if(category.skins.begin(), category.skins.end(),
                                   [&](const Skin& s) { return s.id == id; });
            if (it != category.skins.end()) {
                // Points into the caller's catalogue, so no record is copied; the first category
                // that holds the id decides.
                record = &*it;
                break;
            }
        }
        if (!record) {
            out.problems.push_back("skin " + std::to_string(id) + " is no longer in the catalogue");
            continue;
        }
        try {
            PackSkin skin = Picture(engine::Base64::Decode(record->skin_base64.view()), std::nullopt);
            skin.name = record->title;
            skin.nameRu = record->title_ru;
            out.skins.push_back(std::move(skin));
        } catch (const std::exception& e) {
            out.problems.push_back("\"" + record->title + "\": " + e.what());
        }
    }
    return out;
}

PackGathering PackSkins::Own(const LocalSkinsBase& own) {
    PackGathering out;
    for (size_t i = 0; i < own.LocalSkins.size(); ++i) {
        const LocalSkinModel& record = own.LocalSkins[i];
        // The number is the place in the stored list, counting records that are left out too: an
        // unnamed third record is "Skin 3".
        std::string name = record.name.empty() ? "Skin " + std::to_string(i + 1) : record.name;
        try {
            std::optional<bool> slim;
            auto choice = OwnSkinArms::Parse(record.armModel.value_or(""));
            // Auto leaves `slim` empty, which makes Picture detect the arms; a stored choice
            // overrides the picture.
            if (choice != OwnSkinArms::Choice::Auto) slim = choice == OwnSkinArms::Choice::Slim;
            PackSkin skin =
                Picture(engine::File::ReadAllBytes(record.pathToSkin, engine::File::PictureLimit), slim);
            skin.name = name;
            skin.nameRu = record.name.empty() ? "Скин " + std::to_string(i + 1) : record.name;
            out.skins.push_back(std::move(skin));
        } catch (const std::exception& e) {
            out.problems.push_back("own skin \"" + name + "\": " + e.what());
        }
    }
    return out;
}

PackGathering PackSkins::Stored(From from, const AllSkins& catalogue) {
    PackGathering out;
    // Takes the part by value so that its skins and their picture bytes can be moved instead of
    // copied.
    auto take = [&](PackGathering part) {
        for (auto& s : part.skins)
            out.skins.push_back(std::move(s));
        for (auto& p : part.problems)
            out.problems.push_back(std::move(p));
    };
    // Each test excludes the opposite choice, so All passes both and a list that was not asked for
    // is not loaded.
    if (from != From::Own) take(Favourites(CollectionStore::LoadFavorites(), catalogue));
    if (from != From::Favourites) take(Own(CollectionStore::LoadLocalSkins()));
    return out;
}
