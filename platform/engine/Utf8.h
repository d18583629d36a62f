#pragma once
// UTF-8 writing of code points, shared by the text field, the search and the string helpers.
#include <string>

namespace engine {

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t c);

} // namespace engine
