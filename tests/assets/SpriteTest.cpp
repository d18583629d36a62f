/*
 * Checks how sprites are cut from textures and how an atlas index turns into named sprites. The
 * sprite tests build textures in memory; the atlas tests write two small page pictures to a
 * temporary folder and feed in an index, either from a file through Load or as text through Parse.
 * Parsing works from the page sizes written in the index, so a page is decoded only when its
 * pixels are asked for, and a wrong size shows up only then.
 */
#include "platform/assets/Sprite.h"
#include "platform/assets/File.h"
#include "platform/assets/FormatError.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Texture2D.h"
#include "tests/assets/ImageFixtures.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using fixtures::PngForm;
using ::testing::HasSubstr;

TEST(SpriteTest, KeepsRectPivotAndSharesTheTexture) {
    auto texture = std::make_shared<Texture2D>(64, 64);
    auto sprite = Sprite::Create(texture, Rect{0, 0, 64, 64}, Vector2(0, 0));
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 64, 64}));
    EXPECT_EQ(sprite->textureRect(), sprite->rect());
    EXPECT_EQ(sprite->pivot(), Vector2(0, 0));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->texture(), texture);
    // Each call makes a new sprite; equal arguments do not yield a shared one.
    EXPECT_NE(Sprite::Create(texture, Rect{0, 0, 64, 64}, Vector2(0, 0)), sprite);

    // Half of an odd width: the rect may hold fractions.
    auto wide = std::make_shared<Texture2D>(513, 8);
    // The last argument replaces the default of 100 pixels per unit.
    auto half = Sprite::Create(wide, Rect{0, 0, 513 * 0.5f, 8}, Vector2(0.5f, 1), 32);
    half->SetName("left");
    EXPECT_EQ(half->name(), "left");
    EXPECT_EQ(half->rect().width, 256.5f);
    EXPECT_EQ(half->pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(half->pixelsPerUnit(), 32.0f);
}

TEST(SpriteTest, RefusesAMissingTextureOrARectOutsideIt) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->SetName("skin");
    EXPECT_THROW(Sprite::Create(nullptr, Rect{0, 0, 1, 1}, Vector2(0, 0)), std::invalid_argument);
    // On a 64 x 32 texture these are one too wide, shifted so the right edge is 65, starting below
    // row 0, and ending at row 34.
    for (Rect rect : {Rect{0, 0, 65, 32}, Rect{1, 0, 64, 32}, Rect{0, -1, 4, 4}, Rect{0, 30, 4, 4}}) {
        try {
            Sprite::Create(texture, rect, Vector2(0, 0));
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr("outside the 64 x 32 texture \"skin\""));
        }
    }
}

class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Page 0: 4 x 2, left half red, right half green; page 1 holds one blue pixel.
        fixtures::Picture page{4, 2, {}};
        // Both rows of page 0 are alike, so the colour checks hold whichever row comes first.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                page.topFirst.push_back(x < 2 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255});
        File::WriteAllBytes(_dir.Path() / "page 0.png", fixtures::EncodePng(PngForm::RGBA8, page));
        File::WriteAllBytes(_dir.Path() / "page1.png",
                            fixtures::EncodePng(PngForm::RGBA8, {1, 1, {Color32{0, 0, 255, 255}}}));
    }
    testsupport::TempDir _dir;
};

TEST_F(SpriteAtlasTest, LoadsSpritesOverLazyPages) {
    // The index mixes a comment, a blank line and one CRLF ending, none of which may leak into
    // names or stop parsing. A page must come before the sprites that use it.
    testsupport::WriteFile(_dir.Path() / "atlas.txt", "# thumbnails\n"
                                                      "page 0 4 2 page 0.png\r\n"
                                                      "sprite 0 0 0 2 2 Steve the skin\n"
                                                      "\n"
                                                      "sprite 0 2 0 2 2 Alex\n"
                                                      "page 1 1 1 page1.png\n"
                                                      "sprite 1 0 0 1 1 blue\n");
    const SpriteAtlas atlas = SpriteAtlas::Load(_dir.Path());
    ASSERT_EQ(atlas.GetSprites().size(), 3u);
    ASSERT_EQ(atlas.Pages().size(), 2u);
    EXPECT_EQ(atlas.Pages()[0]->name(), "page 0");
    EXPECT_EQ(atlas.GetSprites()[0]->name(), "Steve the skin");
    EXPECT_EQ(atlas.GetSprites()[2]->name(), "blue");

    auto alex = atlas.GetSprite("Alex");
    ASSERT_NE(alex, nullptr);
    EXPECT_EQ(alex->rect(), (Rect{2, 0, 2, 2}));
    EXPECT_EQ(alex->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(alex->texture(), atlas.Pages()[0]);
    // Lookup needs the whole name in the same case; a miss gives null, not an exception.
    EXPECT_EQ(atlas.GetSprite("alex"), nullptr);
    EXPECT_EQ(atlas.GetSprite("Steve"), nullptr);

    // Nothing is decoded until a page's pixels are wanted, and then only that page.
    EXPECT_FALSE(atlas.Pages()[0]->IsLoaded());
    EXPECT_FALSE(atlas.Pages()[1]->IsLoaded());
    // Column 2 is the first green column of page 0.
    EXPECT_EQ(alex->texture()->GetPixel(int(alex->rect().x), 0), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(atlas.Pages()[0]->IsLoaded());
    EXPECT_FALSE(atlas.Pages()[1]->IsLoaded());
}

TEST_F(SpriteAtlasTest, MalformedIndexLinesAreNamed) {
    // Each index is paired with a part of the expected message. Line numbers count from 1 and
    // include blank lines, as the last case shows. In the rectangle case, column 3 plus width 2
    // reaches 5 on a page 4 wide.
    const std::pair<const char*, const char*> cases[] = {
        {"page 0 4 2\n", "line 1: expected \"page"},
        {"page 0 four 2 page 0.png\n", "line 1: expected \"page"},
        {"page 0 4 2 page 0.png\npage 0 1 1 page1.png\n", "line 2: page 0 is listed twice"},
        {"page 0 4 2 ../page 0.png\n", "inside the atlas folder"},
        {"page 0 4 2 /etc/page.png\n", "inside the atlas folder"},
        {"sprite 0 0 0 2 2 a\n", "line 1: page 0 is not listed before"},
        {"page 0 4 2 page 0.png\nsprite 0 3 0 2 2 a\n", "line 2: the rectangle lies outside its 4 x 2 page"},
        {"page 0 4 2 page 0.png\nsprite 0 0 0 2 2\n", "line 2: expected \"sprite"},
        {"page 0 4 2 page 0.png\n\nframe 0 0 0 1 1 a\n", "line 3: unknown entry"},
    };
    for (const auto& [index, message] : cases) {
        SCOPED_TRACE(index);
        try {
            SpriteAtlas::Parse(index, _dir.Path());
            ADD_FAILURE() << "no error";
        } catch (const FormatError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
    EXPECT_THROW(SpriteAtlas::Load(_dir.Path() / "missing"), FileError);
}

TEST_F(SpriteAtlasTest, APageOfTheWrongSizeFailsWhenFirstUsed) {
    // The index claims 8 x 8 but the file holds 1 x 1. Parse accepts this, and the mismatch
    // surfaces at the first Data call. Page numbers need not start at 0.
    const SpriteAtlas atlas = SpriteAtlas::Parse("page 3 8 8 page1.png\nsprite 3 0 0 8 8 big\n", _dir.Path());
    EXPECT_THROW(atlas.GetSprite("big")->texture()->Data(), ImageError);
}
