#pragma once
// UTF-8 writing of code points, shared by the text field, the search and the string helpers.
#include <string>
#include <string_view>

namespace engine {

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t c);

// `bytes` as well-formed UTF-8: each byte that does not start a well-formed sequence (overlong
// forms, surrogates and code points past U+10FFFF included) becomes U+FFFD. File names on Linux are
// bytes; this is how one is shown or stored as text.
std::string ValidUtf8(std::string_view bytes);

} // namespace engine
