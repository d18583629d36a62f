#pragma once
// UTF-8 writing of code points and checking of sequences, shared by the text field, the search,
// the string helpers and the JSON writer.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t c);

// Length of the well-formed UTF-8 sequence at text[i] (a lead byte >= 0x80), or 0 when it is not
// one (overlong forms, surrogates, code points past U+10FFFF, a cut sequence). Inline: the JSON
// writer calls it for every byte above ASCII.
inline std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    auto at = [&](std::size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    auto tail = [&](std::size_t k) { return (at(k) & 0xC0u) == 0x80u; };
    unsigned lead = at(0);
    if (lead >= 0xC2 && lead <= 0xDF) return tail(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        unsigned second = at(1);
        if (lead == 0xE0 && second < 0xA0) return 0; // overlong
        if (lead == 0xED && second > 0x9F) return 0; // UTF-16 surrogate
        return tail(1) && tail(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        unsigned second = at(1);
        if (lead == 0xF0 && second < 0x90) return 0; // overlong
        if (lead == 0xF4 && second > 0x8F) return 0; // above U+10FFFF
        return tail(1) && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

// `bytes` as well-formed UTF-8: each byte that does not start a well-formed sequence (overlong
// forms, surrogates and code points past U+10FFFF included) becomes U+FFFD. File names on Linux are
// bytes; this is how one is shown or stored as text.
std::string ValidUtf8(std::string_view bytes);

} // namespace engine
