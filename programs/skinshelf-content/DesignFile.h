#pragma once
// A category whose skins are designed as data: designs/<category>.json, read and painted by a
// small interpreter (DesignInterpreter.cpp; the vocabulary is in designs/README.md).
#include "programs/skinshelf-content/CatalogueDesign.h"

#include <filesystem>

namespace content {

// Throws DesignError when the file cannot be read or a skin has no title or steps; errors in the
// steps themselves are thrown when the skin is painted, naming the skin and the step.
CategoryDesign LoadCategoryDesign(const std::filesystem::path& file);

} // namespace content
