#pragma once
// Strict Base64 encoding and decoding of the skins' pixel data.
#include "platform/assets/FormatError.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /", "=" padding), read strictly: the length
// must be a multiple of 4, padding may only end the text, and white space or any other character
// is a FormatError naming its position. Empty text is empty data. As in most decoders, the unused low
// bits of the last character before padding are not checked.
class Base64 {
public:
    static std::vector<uint8_t> Decode(std::string_view text);
    static std::string Encode(std::span<const uint8_t> bytes);
};

} // namespace engine
