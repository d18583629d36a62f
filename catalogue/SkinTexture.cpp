/*
 * Decodes the Base64 text and loads the bytes into a texture whose 64 x 64 is only a starting
 * size.
 */
#include "catalogue/SkinTexture.h"

#include "platform/assets/Base64.h"
#include "platform/assets/Texture2D.h"

std::shared_ptr<engine::Texture2D> DecodeSkinTexture(const std::string& skinBase64) {
    std::vector<uint8_t> bytes = engine::Base64::Decode(skinBase64);
    auto texture = std::make_shared<engine::Texture2D>(64, 64);
    texture->LoadImage(bytes);
    texture->SetFilterMode(engine::FilterMode::Point);
    return texture;
}
