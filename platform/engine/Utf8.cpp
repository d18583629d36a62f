/*
 * Converts between UTF-8 bytes and code points, and finds character boundaries in byte text. The
 * reading loops share one pattern: decode at a byte offset, then advance by the decoded length,
 * which is at least 1 even for a malformed byte, so they always end.
 */
#include "platform/engine/Utf8.h"

namespace engine {

// The caller passes a valid code point, as nothing is checked here. U+20AC takes the three-byte
// branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        Utf8Char c = DecodeUtf8(text, i);
        out.push_back(c.code);
        i += c.length;
    }
    return out;
}

std::size_t Utf8Count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n)
        i += DecodeUtf8(text, i).length;
    return n;
}

std::size_t Utf8CharStart(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    // A well-formed sequence is at most four bytes: its lead is at most three bytes back.
    for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
        if ((static_cast<unsigned char>(text[at - back + 1]) & 0xC0u) != 0x80u) break;
        // The sequence must reach past `back` bytes to cover `at`. With E2 82 AC and at = 2, one
        // step back finds no lead, two steps back finds length 3 > 2, so the result is 0.
        if (Utf8SequenceLength(text, at - back) > back) return at - back;
    }
    return at;
}

std::size_t Utf8Offset(std::string_view text, std::size_t index) {
    std::size_t i = 0;
    for (; index > 0 && i < text.size(); --index)
        i += DecodeUtf8(text, i).length;
    return i;
}

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        Utf8Char c = DecodeUtf8(bytes, i);
        if (c.valid)
            out.append(bytes.substr(i, c.length));
        else
            AppendUtf8(out, U'\uFFFD');
        i += c.length;
    }
    return out;
}

} // namespace engine
