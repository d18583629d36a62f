#pragma once
// Paints the whole catalogue from a seed: the "data" document (every skin as a Base64 PNG) and
// the skins as pictures for their thumbnails. The same seed gives the same document, byte for
// byte.
#include "catalogue/Skin.h"
#include "programs/skinshelf-content/PixelGrid.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace content {

struct GeneratedSkin {
    // The thumbnail's sprite name (the record's thumbnail without ".png").
    std::string name;
    PixelGrid skin;
};

struct GeneratedCatalogue {
    AllSkins document;
    // In document order.
    std::vector<GeneratedSkin> skins;
};

// The designs folder the tool was built with (the sources' designs/).
std::filesystem::path DefaultDesignsFolder();

// `designs` holds the design data (titles-ru.json, ...); notes on missing translations go to
// `warnings`. Throws std::logic_error when two skins share an id, a title or a thumbnail name.
GeneratedCatalogue GenerateCatalogue(uint64_t seed, const std::filesystem::path& designs,
                                     std::ostream& warnings);

// Lower-case ASCII letters and digits, every other run of characters one underscore.
std::string ThumbnailSlug(const std::string& text);

} // namespace content
