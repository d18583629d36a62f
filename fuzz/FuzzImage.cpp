// The picture decoders: the general PNG/JPEG decoder, the fast PNG path and the texture loader
// (what a picked picture or a stored preview goes through).
#include "platform/assets/ImageCodec.h"
#include "platform/assets/ImageError.h"
#include "platform/assets/PngFastDecode.h"
#include "platform/assets/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    try {
        engine::ImageCodec::ReadHeader(bytes);
    } catch (const std::exception&) {
    }
    for (int channels : {3, 4}) {
        try {
            engine::ImageCodec::Decode(bytes, channels, 1024u * 1024u);
        } catch (const std::exception&) {
        }
        if (auto fast = engine::PngFastDecode::ReadHeader(bytes)) {
            try {
                fast->Decode(channels);
            } catch (const std::exception&) {
            }
        }
    }
    try {
        engine::Texture2D texture(2, 2);
        texture.LoadImage(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    } catch (const std::exception&) {
    }
    return 0;
}
