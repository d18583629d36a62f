#pragma once
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

// The one way a catalogue skin becomes a texture: Base64 text to image bytes (PNG, or JPEG) to a
// texture in the image's own size (64 x 64 for a standard skin) with point filtering, so the
// blocky skin pixels stay sharp. Throws engine::FormatError for text that is not Base64 and
// engine::ImageError for bytes that are not a picture.
std::shared_ptr<engine::Texture2D> DecodeSkinTexture(const std::string& skinBase64);
