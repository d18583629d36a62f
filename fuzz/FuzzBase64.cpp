// Base64: any text decodes or fails cleanly, and whatever decodes encodes and decodes back to itself.
#include "platform/assets/Base64.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        std::vector<uint8_t> bytes = engine::Base64::Decode(text);
        if (engine::Base64::Decode(engine::Base64::Encode(bytes)) != bytes) std::abort();
    } catch (const std::exception&) {
    }
    std::vector<uint8_t> raw(data, data + size);
    if (engine::Base64::Decode(engine::Base64::Encode(raw)) != raw) std::abort();
    return 0;
}
