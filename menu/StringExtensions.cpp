/*
 * Upper-cases the first code point of a UTF-8 text and keeps the rest; the pointer overload
 * rejects null, then passes on to the string overload, which rejects empty input.
 */
#include "menu/StringExtensions.h"

#include "platform/engine/LetterCase.h"
#include "platform/engine/Utf8.h"

char32_t StringExtensions::ToUpper(char32_t c) {
    return engine::ToUpper(c);
}

std::string StringExtensions::FirstCharToUpper(const std::string& input) {
    if (input.empty()) throw ArgumentError("input cannot be empty", "input");
    // A first byte that starts no well-formed sequence leaves the text as it is.
    engine::Utf8Char first = engine::DecodeUtf8(input, 0);
    if (!first.valid) return input;
    char32_t upper = ToUpper(first.code);
    if (upper == first.code) return input;
    std::string out;
    engine::AppendUtf8(out, upper);
    // The rest is cut by the original character's byte length, since the upper-case form may be
    // encoded in a different number.
    return out + input.substr(first.length);
}

std::string StringExtensions::FirstCharToUpper(const char* input) {
    if (!input) throw ArgumentError("input cannot be null", "input");
    return FirstCharToUpper(std::string(input));
}
