#pragma once
// Reading the file paths a user typed or pasted into the app's path field.
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The files named in a path field's text. A line holds one path ("~" and "~/…" expanded, quotes
// around it and spaces at its ends dropped) or "file://" addresses separated by spaces (as a file
// manager copies them; percent escapes decoded, "file://localhost/…" too). Blank lines give
// nothing; an empty result means no file was named.
std::vector<std::string> TypedPaths(std::string_view text);

// "%20" and the like decoded; a "%" not followed by two hex digits stays as it is.
std::string PercentDecoded(std::string_view text);

} // namespace services
