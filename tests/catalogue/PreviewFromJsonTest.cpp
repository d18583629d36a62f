/*
 * Checks the way from a thumbnail name to a tapped skin cell. ThumbnailName and PreviewContainer
 * turn a file name into a picture, SetUp puts that picture, the title and the skin into the cell,
 * and Select passes the skin on to the fixture's SkinSelector. The cell finds its category by
 * title in the decoder's catalogue, so the decoder must exist before a carousel tap. A tap that
 * succeeds reports an event and asks for the preview scene, which becomes active a frame later.
 */
#include "catalogue/PreviewFromJson.h"
#include "catalogue/PreviewContainer.h"
#include "catalogue/SkinsDecoder.h"
#include "catalogue/ThumbnailName.h"
#include "menu/CategoriesScrollView.h"
#include "platform/assets/Sprite.h"
#include "tests/catalogue/CatalogueFixture.h"

#include <stdexcept>

using namespace engine;

namespace {

// The default 128 x 200 differs from the cell image's 150 x 240, so a test can see whether the
// width was taken from the picture.
std::shared_ptr<Sprite> Picture(const std::string& name, int width = 128, int height = 200) {
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(width, height),
                                 {0, 0, float(width), float(height)}, {0.5f, 0.5f});
    sprite->SetName(name);
    return sprite;
}

TEST(ThumbnailNameTest, RemovesEveryLowerCasePngInOnePass) {
    // One pass only: taking ".png" out of "a.p.pngng" joins "a.p" and "ng" into "a.png", and that
    // newly formed ending stays. Upper-case endings are left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"steve.png", "steve"},
        {"a.png.png", "a"},
        {"steve.PNG", "steve.PNG"},
        {"no picture", "no picture"},
        {"", ""},
        {"a.p.pngng", "a.png"},
        {".png", ""},
    };
    for (auto [thumbnail, name] : cases)
        EXPECT_EQ(ThumbnailName(thumbnail), name) << thumbnail;
}

TEST(PreviewContainerTest, FindsTheFirstPictureOfExactlyThatName) {
    TestEngine t;
    auto* container = GameObject::Create("Pictures")->AddComponent<PreviewContainer>();
    auto first = Picture("steve"), second = Picture("steve"), other = Picture("Alex");
    // The empty slot in front must be skipped, and of the two pictures called "steve" the earlier
    // one wins.
    container->_spretes = {nullptr, first, other, second};
    EXPECT_EQ(container->GetSprite("steve"), first);
    EXPECT_EQ(container->GetSprite("Alex"), other);
    EXPECT_EQ(container->GetSprite("alex"), nullptr);
    EXPECT_EQ(container->GetSprite("steve.png"), nullptr);
}

// A menu with a catalogue (a carousel without cells is enough) and one skin cell.
struct PreviewFromJsonTest : CatalogueFixture {
    SkinsDecoder* decoder = nullptr;
    PreviewFromJson* cell = nullptr;
    Skin fifth;

    // Two categories share the title "Knights" but differ in size, two skins and one, so the size
    // of the browsed category tells which was found.
    PreviewFromJsonTest() {
        auto catalogue = std::make_shared<AllSkins>();
        catalogue->skins.push_back({"Knights", {MakeSkin(1, "Red"), MakeSkin(2, "Blue")}});
        catalogue->skins.push_back(
            {"Mobs", {MakeSkin(3, "Zombie"), MakeSkin(4, "Ghost"), MakeSkin(5, "Witch", 90)}});
        catalogue->skins.push_back({"Knights", {MakeSkin(6, "Impostor")}});
        // A copy of "Witch", id 5, at position 2 of "Mobs"; its shade of 90 differs from the
        // default 100.
        fifth = catalogue->skins[1].skins[2];

        // While the scope is open the fields can be filled in; the decoder's start-up, which reads
        // them, runs when it closes.
        Engine::BuildScope scope;
        auto* carousel = GameObject::CreateUI("Carousel", nullptr)->AddComponent<CategoriesScrollView>();
        decoder = GameObject::Create("SkinsDecoder")->AddComponent<SkinsDecoder>();
        decoder->_skins = catalogue;
        decoder->_categoriesScrollView = carousel;
        GameObject* g = GameObject::CreateUI("Cell", nullptr);
        cell = g->AddComponent<PreviewFromJson>();
        cell->_image = GameObject::CreateUI("Image", g->transform())->AddComponent<Image>();
        cell->_text = GameObject::CreateUI("Title", g->transform())->AddComponent<Text>();
        cell->_image->rectTransform()->SetSizeDelta({150, 240});
    }
};

TEST_F(PreviewFromJsonTest, SetUpShowsThePictureAndTitleAndFitsTheWidthOnlyWhenAsked) {
    struct Case {
        bool need, picture;
        float width;
    };
    // Only a wanted fit with a picture present changes the width, to the picture's own 128. The
    // height stays 240 in each case, so the image is not scaled in proportion.
    for (Case c : {Case{true, true, 128}, Case{false, true, 150}, Case{true, false, 150}}) {
        SCOPED_TRACE(std::string(c.need ? "need" : "no need") + (c.picture ? "" : ", no picture"));
        // The case before may have narrowed the image to 128, so each one starts from the same
        // size.
        cell->_image->rectTransform()->SetSizeDelta({150, 240});
        auto picture = c.picture ? Picture("mobs_witch") : nullptr;
        cell->SetUp(picture, fifth, c.need ? "Mobs" : "", c.need);
        EXPECT_EQ(cell->_image->sprite(), picture);
        EXPECT_FLOAT_EQ(cell->_image->rectTransform()->Size().x, c.width);
        EXPECT_FLOAT_EQ(cell->_image->rectTransform()->Size().y, 240);
        EXPECT_EQ(cell->_text->text(), "Witch");
        EXPECT_EQ(cell->_base64, fifth.skin_base64);
        EXPECT_EQ(cell->_skin.id, 5);
        EXPECT_EQ(cell->_category, c.need ? "Mobs" : "");
    }
}

TEST_F(PreviewFromJsonTest, ACarouselTapBrowsesTheFirstCategoryOfThatTitle) {
    Skin red = decoder->_skins->skins[0].skins[0];
    cell->SetUp(nullptr, red, "Knights", true);
    cell->Select();
    // Two skins means the first "Knights"; the later one holds "Impostor" alone.
    ASSERT_EQ(selector->_category.size(), 2u);
    EXPECT_EQ(selector->_category[1].title, "Blue");
    EXPECT_EQ(selector->nowSkin, 0);
    EXPECT_EQ(selector->SelectedSkin().title, "Red");
    EXPECT_EQ(selector->SelectedSkinImage()->filterMode(), FilterMode::Point);
    EXPECT_EQ(analytics.Reported(), std::vector<std::string>{"Open skin screen"});
    // Select only requests the scene; the change happens in the next frame.
    t.Frames(1);
    EXPECT_EQ(ActiveScene(), "SkinPreview");
}

TEST_F(PreviewFromJsonTest, AGridOrFavouritesTapLeavesTheBrowsingCategory) {
    // These cells pass no category, so the list being browsed has to be set beforehand. The tap
    // then looks for id 5 in it and lands on position 2.
    selector->SetCategory(decoder->_skins->skins[1].skins);
    cell->SetUp(nullptr, fifth, "", false);
    cell->Select();
    EXPECT_EQ(selector->_category.size(), 3u);
    EXPECT_EQ(selector->nowSkin, 2);
    EXPECT_EQ(ShadeOf(*selector->SelectedSkinImage()), 90);
}

TEST_F(PreviewFromJsonTest, ABrokenSkinOrAnUnknownCategoryStopsTheTapWithNothingChanged) {
    selector->SetCategory(decoder->_skins->skins[1].skins);
    Skin broken = fifth;
    // Three characters are not a whole Base64 group of four, so decoding fails.
    broken.skin_base64 = "AAA";
    // The first pair has a valid category and a bad picture, the other two the reverse. "knights"
    // fails because titles are compared with case.
    const std::pair<Skin, std::string> cases[] = {
        {broken, "Knights"}, {fifth, "knights"}, {fifth, "Dragons"}};
    for (const auto& [skin, category] : cases) {
        SCOPED_TRACE(category);
        cell->SetUp(nullptr, skin, category, true);
        EXPECT_ANY_THROW(cell->Select());
        // Still the three skins of "Mobs": had the broken skin's tap switched to "Knights" before
        // failing, this would be two.
        EXPECT_EQ(selector->_category.size(), 3u);
        EXPECT_EQ(selector->SelectedSkinImage(), nullptr);
        EXPECT_TRUE(analytics.Reported().empty());
        EXPECT_FALSE(t.engine.HasPendingSceneChange());
    }
}

} // namespace
