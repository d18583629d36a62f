#pragma once
// The table of allowed include arrows between the project's folders (the layers of
// ARCHITECTURE.md), and the check of one include against it.
#include <string>

namespace architecture {

// Why `file` (a path from the source root) may not include the project header `header` (as
// written between the quotes); empty when the arrow is allowed.
std::string CheckInclude(const std::string& file, const std::string& header);
// The same for a system header (between angle brackets): SDL and OpenGL belong to the backends.
std::string CheckSystemInclude(const std::string& file, const std::string& header);

} // namespace architecture
