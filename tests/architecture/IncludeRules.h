#pragma once
// The table of allowed include arrows between the project's folders (the layers of
// ARCHITECTURE.md, and the arrows between the subsystems), and the check of one include against it.
#include <filesystem>
#include <istream>
#include <string>
#include <utility>
#include <vector>

namespace architecture {

// Why `file` (a path from the source root) may not include the project header `header` (as
// written between the quotes); empty when the arrow is allowed.
std::string CheckInclude(const std::string& file, const std::string& header);
// The same for a system header (between angle brackets): SDL and OpenGL belong to the backends,
// and a file in no folder of the table may include nothing.
std::string CheckSystemInclude(const std::string& file, const std::string& header);

// Every #include of `text` (the lines of `file`) that breaks a rule, as "file:line: the include: why".
std::vector<std::string> CheckFile(const std::string& file, std::istream& text);
// The same for every .cpp and .h under every top-level folder of `root` (hidden folders and
// build trees left out), so a new folder is checked before it has a row.
std::vector<std::string> CheckTree(const std::filesystem::path& root);

// The allowed arrows between subsystem folders, as (from, to).
std::vector<std::pair<std::string, std::string>> SubsystemArrows();

} // namespace architecture
