#pragma once
// The one UTF-8 decoder: reading, writing, counting and cutting UTF-8 text, shared by the text
// field, text drawing and measuring, the search, the string helpers, the stored lists, the file
// and pack names and the JSON writer.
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

// One character read from UTF-8 text: its code point and how many bytes it takes. A byte that
// starts no well-formed sequence (a stray continuation byte, an overlong form, a surrogate, a code
// point past U+10FFFF, a cut sequence) is one character of one byte that reads as U+FFFD, with
// `valid` false; a caller that keeps such bytes as they are copies that one byte.
struct Utf8Char {
    char32_t code;
    std::size_t length;
    bool valid;
};

// The character at text[i] (i < text.size()).
inline Utf8Char DecodeUtf8(std::string_view text, std::size_t i) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t n = Utf8SequenceLength(text, i);
    if (n == 0) return {U'\uFFFD', 1, false};
    char32_t c = lead & (0x7Fu >> n);
    for (std::size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    return {c, n, true};
}

// The text as code points, each malformed byte one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// How many characters the text holds, each malformed byte counted as one.
std::size_t Utf8Count(std::string_view text);

// Where the character that holds byte `at` starts: `at` itself unless it falls inside a
// well-formed sequence, so cutting there never splits a character. `at` past the end is the end.
std::size_t Utf8CharStart(std::string_view text, std::size_t at);

// The byte at which the character numbered `index` starts (the text's size past its last one).
std::size_t Utf8Offset(std::string_view text, std::size_t index);

// `bytes` as well-formed UTF-8: each byte that does not start a well-formed sequence (overlong
// forms, surrogates and code points past U+10FFFF included) becomes U+FFFD. File names on Linux are
// bytes; this is how one is shown or stored as text.
std::string ValidUtf8(std::string_view bytes);

} // namespace engine
