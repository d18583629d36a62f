/*
 * Checks that Base64 text of a picture becomes a point-filtered texture of the same size, and that
 * each stage of decoding fails with its own error type.
 */
#include "catalogue/SkinTexture.h"
#include "platform/assets/Base64.h"
#include "platform/assets/ImageError.h"
#include "platform/assets/Texture2D.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SkinTextureTest, DecodesToAPointFilteredTextureOfTheImagesSize) {
    for (auto [width, height] : {std::pair{64, 64}, std::pair{64, 32}, std::pair{128, 128}}) {
        Texture2D source(width, height);
        // Rows count from the bottom, so the top one is height - 1; a picture decoded upside down
        // would lose the red pixel here.
        source.SetPixel(0, height - 1, Color{1, 0, 0, 1}); // the top-left skin pixel
        auto texture = DecodeSkinTexture(Base64::Encode(source.EncodeToPNG()));
        EXPECT_EQ(texture->width(), width);
        EXPECT_EQ(texture->height(), height);
        EXPECT_EQ(texture->filterMode(), FilterMode::Point);
        EXPECT_EQ(texture->GetPixel(0, height - 1), (Color{1, 0, 0, 1}));
    }
}

TEST(SkinTextureTest, RefusesTextThatIsNotBase64AndBytesThatAreNotAPicture) {
    EXPECT_THROW(DecodeSkinTexture("not base64"), FormatError);
    // The text is proper Base64 but its four bytes are no picture, so the failure comes from the
    // image stage.
    EXPECT_THROW(DecodeSkinTexture(Base64::Encode(std::vector<uint8_t>{'h', 'i', '!', '?'})), ImageError);
    EXPECT_THROW(DecodeSkinTexture(""), ImageError);
}

} // namespace
