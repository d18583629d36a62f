#pragma once
// The Russian titles of the catalogue, kept as data (designs/titles-ru.json) apart from the
// designs: a category's and a skin's English title mapped to the Russian one the app shows.
#include "catalogue/Skin.h"

#include <filesystem>

namespace content {

// Fills `title_ru` of every category and skin of `catalogue` from `file`. A record without a
// translation keeps an empty `title_ru` (the app shows `title`) and is named on `warnings`; a
// translation for a title the catalogue does not have throws std::runtime_error, so a renamed skin
// cannot silently lose its Russian title. Throws engine::FileError / JsonError for a bad file.
void ApplyRussianTitles(AllSkins& catalogue, const std::filesystem::path& file, std::ostream& warnings);

} // namespace content
