// The catalogue the app ships: resources/data.json and the thumbnail atlas beside it.
#include "catalogue/Skin.h"
#include "catalogue/SkinTexture.h"
#include "catalogue/SkinsDecoder.h"
#include "catalogue/SortDeleteTitles.h"
#include "catalogue/ThumbnailName.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

using namespace engine;

namespace {

// The catalogue and the atlas are loaded once for the whole suite and shared by its tests, which
// only read them. A test that changed either would alter what later tests see.
class PackagedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Set before the loads, because the atlas path below is built from Resources::Root().
        Resources::SetRoot(testsupport::ResourcesDir());
        all = std::make_unique<AllSkins>(
            JsonUtility::FromJson<AllSkins>(SkinsDecoder::LoadResourceTextfile("data")));
        atlas = std::make_unique<SpriteAtlas>(SpriteAtlas::Load(Resources::Root() / "thumbnails"));
    }
    static void TearDownTestSuite() {
        all.reset();
        atlas.reset();
    }

    // Static, since gtest builds a new fixture object for each test while SetUpTestSuite runs
    // once.
    static inline std::unique_ptr<AllSkins> all;
    static inline std::unique_ptr<SpriteAtlas> atlas;
};

// Skin pixels as skins are described: x from the left, y from the top.
bool Clear(const Texture2D& skin, int x0, int x1, int y0, int y1) {
    // The ranges exclude x1 and y1, so an empty range counts as clear. GetPixel numbers rows from
    // the bottom: in a skin 64 high, y 20 reads row 64 - 1 - 20 = 43.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (skin.GetPixel(x, skin.height() - 1 - y).a > 0) return false;
    return true;
}

// Stricter than the opposite of Clear: a block with half-transparent pixels, or with some painted
// and some not, is neither Clear nor Opaque.
bool Opaque(const Texture2D& skin, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (skin.GetPixel(x, skin.height() - 1 - y).a < 1.0f) return false;
    return true;
}

bool IsThumbnailFile(const std::string& name) {
    // At least one character must stand before the extension: "a.png" passes and ".png" does not.
    // The length is tested first because size() - 4 would wrap round on a shorter name and make
    // substr throw.
    if (name.size() <= 4 || name.substr(name.size() - 4) != ".png") return false;
    return std::all_of(name.begin(), name.end() - 4,
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

TEST_F(PackagedCatalogue, TwelveOrMoreCategoriesOfThirtyOrMoreSkins) {
    ASSERT_GE(all->skins.size(), 12u);
    std::set<std::string> titles;
    for (const Temperatures& category : all->skins) {
        EXPECT_FALSE(category.title.empty());
        EXPECT_TRUE(titles.insert(category.title).second) << "two categories are called " << category.title;
        EXPECT_GE(category.skins.size(), 30u) << category.title;
    }
}

TEST_F(PackagedCatalogue, EveryCategoryAndSkinHasARussianTitle) {
    // Cyrillic letters are two bytes in UTF-8, led by 0xD0 or 0xD1.
    auto russian = [](const std::string& text) {
        // One Cyrillic letter is enough, so a title that mixes scripts passes. UTF-8 continuation
        // bytes lie in 0x80 to 0xBF and cannot be taken for a lead byte.
        return std::any_of(text.begin(), text.end(), [](char c) {
            // Where char is signed, 0xD0 would compare as a negative number and never match, hence
            // the cast.
            auto b = static_cast<unsigned char>(c);
            return b == 0xD0 || b == 0xD1;
        });
    };
    for (const Temperatures& category : all->skins) {
        EXPECT_TRUE(russian(category.title_ru)) << category.title << ": '" << category.title_ru << "'";
        for (const Skin& skin : category.skins)
            EXPECT_TRUE(russian(skin.title_ru)) << skin.title << ": '" << skin.title_ru << "'";
    }
}

TEST_F(PackagedCatalogue, EverySkinDecodesTo64x64AndHasItsOwnIdTitleAndThumbnailSprite) {
    // Both sets live outside the loops, so ids and titles must be unique across the whole
    // catalogue, not just within a category.
    std::set<int64_t> ids;
    std::set<std::string> titles;
    // Compared with the atlas at the end. As each skin's sprite has been found by then, a larger
    // atlas holds a sprite no skin names, and a smaller one means two skins share a sprite.
    size_t skins = 0;
    for (const Temperatures& category : all->skins)
        for (const Skin& skin : category.skins) {
            SCOPED_TRACE(category.title + " / " + skin.title);
            ++skins;
            EXPECT_TRUE(ids.insert(skin.id).second) << "id " << skin.id << " is taken";
            EXPECT_GE(skin.id, 0) << "negative ids are not catalogue skins";
            EXPECT_FALSE(skin.title.empty());
            EXPECT_TRUE(titles.insert(skin.title).second) << "the title is taken";
            auto texture = DecodeSkinTexture(skin.skin_base64);
            EXPECT_EQ(texture->width(), 64);
            EXPECT_EQ(texture->height(), 64);
            EXPECT_TRUE(IsThumbnailFile(skin.thumbnail)) << skin.thumbnail;
            auto sprite = atlas->GetSprite(ThumbnailName(skin.thumbnail));
            ASSERT_NE(sprite, nullptr) << skin.thumbnail;
            EXPECT_EQ(sprite->rect().width, 150);
            EXPECT_EQ(sprite->rect().height, 240);
        }
    // No sprite is left over from skins that are gone.
    EXPECT_EQ(atlas->GetSprites().size(), skins);
}

TEST_F(PackagedCatalogue, EveryThumbnailShowsTheCharacterOnAClearBackground) {
    for (const auto& sprite : atlas->GetSprites()) {
        SCOPED_TRACE(sprite->name());
        const Texture2D& page = *sprite->texture();
        const Rect& r = sprite->rect();
        int covered = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                covered += page.GetPixel(x, y).a > 0.5f;
        // The figure fills a good part of its cell, never all of it.
        EXPECT_GT(covered, int(r.width * r.height) / 6);
        // For a cell of 150 by 240, which is 36000 pixels, the count must lie above 6000 and below
        // 27000.
        EXPECT_LT(covered, int(r.width * r.height) * 3 / 4);
        // The far corner is at width - 1 because the rect's end is exclusive: a cell 150 wide
        // starting at x 0 ends at 149.
        for (auto [x, y] : {std::pair{r.x, r.y}, {r.x + r.width - 1, r.y + r.height - 1}})
            EXPECT_EQ(page.GetPixel(int(x), int(y)).a, 0.0f) << "corner " << x << ", " << y;
    }
}

TEST_F(PackagedCatalogue, SlimSkinsLeaveTheFourthArmColumnClearAndClassicSkinsPaintIt) {
    int slim = 0;
    for (const Temperatures& category : all->skins)
        for (const Skin& skin : category.skins) {
            SCOPED_TRACE(category.title + " / " + skin.title);
            auto t = DecodeSkinTexture(skin.skin_base64);
            bool isSlim = scenes::DetectSkinLayout(t.get()) == scenes::SkinLayout::Slim;
            if (category.title == "Girls") {
                EXPECT_TRUE(isSlim) << "girls wear slim arms";
            }
            if (isSlim) {
                // An arm's four sides unroll to 4+4+4+4 = 16 columns, or 4+3+4+3 = 14 when slim. A
                // right arm starting at x 40 therefore ends at 54, which leaves columns 54 and 55
                // empty.
                ++slim;
                // The unused column of each arm net, on both layers, and the unused corner above.
                EXPECT_TRUE(Clear(*t, 54, 56, 20, 32)) << "right arm";
                EXPECT_TRUE(Clear(*t, 46, 48, 52, 64)) << "left arm";
                EXPECT_TRUE(Clear(*t, 54, 56, 36, 48)) << "right sleeve";
                EXPECT_TRUE(Clear(*t, 62, 64, 52, 64)) << "left sleeve";
                EXPECT_TRUE(Clear(*t, 50, 52, 16, 20)) << "right arm top and bottom";
                EXPECT_TRUE(Opaque(*t, 40, 54, 20, 32)) << "the three-pixel right arm";
                EXPECT_TRUE(Opaque(*t, 32, 46, 52, 64)) << "the three-pixel left arm";
            } else {
                EXPECT_TRUE(Opaque(*t, 40, 56, 20, 32)) << "the four-pixel right arm";
                EXPECT_TRUE(Opaque(*t, 32, 48, 52, 64)) << "the four-pixel left arm";
            }
        }
    EXPECT_GE(slim, 30);
}

TEST_F(PackagedCatalogue, EachSortDeleteListNamesSkinsOfItsOwnCategory) {
    const std::array<size_t, 6> sizes = {3, 22, 4, 1, 4, 17};
    const auto& lists = SortDeleteTitles();
    // Keeps skins[p] in range below. Lists and categories are paired by position, so moving a
    // category in the data would pair it with another one's list.
    ASSERT_GE(all->skins.size(), lists.size());
    for (size_t p = 0; p < lists.size(); ++p) {
        SCOPED_TRACE(all->skins[p].title);
        EXPECT_EQ(lists[p].size(), sizes[p]);
        std::set<std::string> own;
        for (const Skin& skin : all->skins[p].skins)
            own.insert(skin.title);
        for (const std::string& title : lists[p])
            EXPECT_TRUE(own.count(title)) << title;
        // The set drops repeats, so a list of 22 with one title twice would give 21.
        EXPECT_EQ(std::set<std::string>(lists[p].begin(), lists[p].end()).size(), lists[p].size())
            << "repeated titles";
    }
}

} // namespace
