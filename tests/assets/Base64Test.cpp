/*
 * Tests Base64 in both directions. A table of cases pairs each text with either its decoded bytes
 * or a part of the error message it must cause. A second test encodes generated bytes and decodes
 * the result with Base64 as well as with a small decoder kept here, so that an error shared by
 * Encode and Decode can't cancel itself out.
 */
#include "platform/assets/Base64.h"
#include "tests/assets/ImageFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

using engine::Base64;
using engine::FormatError;
using ::testing::HasSubstr;

namespace {

// Straightforward bit-by-bit decoder to check the table-driven one against.
std::vector<uint8_t> ReferenceDecode(const std::string& text) {
    // A character's index in this string is its six-bit value, so the order of the letters
    // matters.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=') break;
        // For "Zg==", Z is 25 and g is 32, so bits becomes 25 * 64 + 32 = 1632 with count 12. The
        // shift by 12 - 8 = 4 gives 102, which is 'f', and the four bits left over are dropped at
        // the '='.
        bits = (bits << 6) | uint32_t(alphabet.find(c));
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(uint8_t(bits >> count));
        }
    }
    return out;
}

} // namespace

TEST(Base64Test, DecodesValidTextAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        const char* decoded; // nullptr: an error whose message contains `error`
        const char* error;
    };
    const Case cases[] = {
        {"", "", nullptr},
        {"Zg==", "f", nullptr},
        {"Zm8=", "fo", nullptr},
        {"Zm9v", "foo", nullptr},
        {"Zm9vYg==", "foob", nullptr},
        {"Zm9vYmFy", "foobar", nullptr},
        {"+/+/", "\xfb\xff\xbf", nullptr},
        {"Zg", nullptr, "length 2 is not a multiple of 4"},
        {"Zm9vYg=", nullptr, "length 7"},
        {"Zm9vYg", nullptr, "length 6"},
        {"Zm9v*mFy", nullptr, "invalid character 0x2A at position 4"},
        {"Zm9vYmF\xc3", nullptr, "invalid character 0xC3 at position 7"},
        {"Zm-_", nullptr, "invalid character 0x2D at position 2"},
        {"Zm9v YmF", nullptr, "white space at position 4"},
        {"Zm9vYmF\n", nullptr, "white space at position 7"},
        {"Zm9vYmFy\r\n\r\n", nullptr, "white space at position 8"},
        {"Zg==Zm9v", nullptr, "padding \"=\" at position 2"},
        {"Z===", nullptr, "padding \"=\" at position 1"},
        {"Zm=v", nullptr, "padding \"=\" at position 2"},
        {"====", nullptr, "padding \"=\" at position 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        if (c.decoded) {
            EXPECT_EQ(fixtures::ToString(Base64::Decode(c.text)), c.decoded);
            // An accepted text must also be exactly what Encode writes, padding included.
            EXPECT_EQ(Base64::Encode(fixtures::ToBytes(c.decoded)), c.text);
        } else {
            try {
                Base64::Decode(c.text);
                ADD_FAILURE() << "no error";
            } catch (const FormatError& e) {
                EXPECT_THAT(e.what(), HasSubstr(c.error));
            }
        }
    }
}

TEST(Base64Test, AgreesWithAReferenceDecoderOnEveryCharacterAndLength) {
    std::mt19937 random(7);
    // Lengths 0 to 69 meet each remainder modulo 3, and so no padding, one "=" and two.
    for (size_t length = 0; length < 70; ++length) {
        std::vector<uint8_t> bytes(length);
        for (auto& b : bytes)
            b = uint8_t(random());
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(ReferenceDecode(text), bytes) << "length " << length;
        EXPECT_EQ(Base64::Decode(text), bytes) << "length " << length;
    }
    // Every byte value at every position of a group.
    std::vector<uint8_t> all;
    // 256 leaves 1 when divided by 3, so each round moves a value on to the next position in its
    // group of three.
    for (int round = 0; round < 3; ++round)
        for (int v = 0; v < 256; ++v)
            all.push_back(uint8_t(v));
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}
