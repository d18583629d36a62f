// The packaged catalogue and its thumbnails, as the menu scene loads them.
#include "catalogue/PreviewContainer.h"
#include "catalogue/SkinTexture.h"
#include "catalogue/SkinsDecoder.h"
#include "catalogue/SortDeleteTitles.h"
#include "catalogue/ThumbnailName.h"
#include "menu/CategoriesScrollView.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "scenes/Scenes.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestServices.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

// Walks the real packaged data instead of a sample, so a bad picture, a repeated id or a lost
// thumbnail fails here with the category and skin named in the trace.
TEST(PackagedCatalogueLoadTest, EverySkinDecodesAndHasAUniqueIdAndAThumbnail) {
    Resources::SetRoot(testsupport::ResourcesDir());
    AllSkins all = JsonUtility::FromJson<AllSkins>(SkinsDecoder::LoadResourceTextfile("data"));
    ASSERT_GE(all.skins.size(), 6u);
    SpriteAtlas atlas = SpriteAtlas::Load(Resources::Root() / "thumbnails");
    std::set<int64_t> ids;
    std::set<std::string> titles;
    for (const Temperatures& category : all.skins) {
        SCOPED_TRACE(category.title);
        EXPECT_FALSE(category.title.empty());
        EXPECT_FALSE(category.skins.empty());
        for (const Skin& skin : category.skins) {
            SCOPED_TRACE(skin.title);
            // The set spans all categories, so an id may not repeat even between two of them;
            // insert gives false for the second one.
            EXPECT_TRUE(ids.insert(skin.id).second);
            // The selector marks a user's own skin with id -1, so a packaged skin may not use it.
            EXPECT_NE(skin.id, -1);
            titles.insert(skin.title);
            auto texture = DecodeSkinTexture(skin.skin_base64);
            EXPECT_EQ(texture->width(), 64);
            EXPECT_EQ(texture->height(), 64);
            // The atlas is asked for the name without its ".png" ending. The assert stops the test
            // before the null sprite's rect is read.
            auto sprite = atlas.GetSprite(ThumbnailName(skin.thumbnail));
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->rect().width, 150);
        }
    }
    // Each title on the deletion lists has to exist in the catalogue, so a misspelt entry, which
    // would remove nothing, shows up here.
    for (const auto& list : SortDeleteTitles())
        for (const std::string& title : list)
            EXPECT_TRUE(titles.count(title)) << title;
}

TEST(PackagedCatalogueLoadTest, BuildingTheMenuDecodesNoThumbnailPage) {
    testsupport::TestServices testServices;
    TestEngine t;
    Resources::SetRoot(testsupport::ResourcesDir());
    // Saved settings outlive an engine, so they are wiped before the run and again at its end.
    PlayerPrefs::DeleteAll();
    t.engine.RegisterScene("Menu", scenes::BuildMenuScene);
    t.Boot("Boot", scenes::BuildBootScene);
    t.Frames(5);
    ASSERT_EQ(t.engine.ActiveScene().name, "Menu");

    auto* decoder = FindObjectOfType<SkinsDecoder>();
    ASSERT_NE(decoder, nullptr);
    // The carousel has one row more than there are categories, the banner's: six categories give
    // seven rows.
    EXPECT_EQ(decoder->_categoriesScrollView->DataCount(), int(decoder->_skins->skins.size()) + 1);
    auto* container = FindObjectOfType<PreviewContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_FALSE(container->_spretes.empty());
    // The sprites exist but their textures are still unloaded: building the menu must not pay for
    // decoding the pictures.
    for (const auto& sprite : container->_spretes)
        EXPECT_FALSE(sprite->texture()->IsLoaded()) << sprite->name();
    PlayerPrefs::DeleteAll();
}

TEST(PackagedCatalogueLoadTest, AMissingCatalogueGivesTheBannerAloneAndALogLine) {
    testsupport::TestServices testServices;
    TestEngine t;
    testsupport::TempDir empty;
    // An empty folder as the root means that the lookup of "data" finds nothing.
    Resources::SetRoot(empty.Path());
    t.engine.RegisterScene("Menu", scenes::BuildMenuScene);
    t.Boot("Boot", scenes::BuildBootScene);
    t.Frames(5);
    auto* decoder = FindObjectOfType<SkinsDecoder>();
    ASSERT_NE(decoder, nullptr);
    EXPECT_TRUE(decoder->_skins->skins.empty());
    EXPECT_EQ(decoder->_categoriesScrollView->DataCount(), 1);
    bool logged = false;
    // rfind with position 0 matches only at the start of the line, so the rest of the message may
    // vary.
    for (const std::string& line : Debug::Lines())
        logged = logged || line.rfind("The catalogue \"data\" could not be read", 0) == 0;
    EXPECT_TRUE(logged);
    // The root is set statically and would otherwise still point at the temporary folder in later
    // tests.
    Resources::SetRoot(testsupport::ResourcesDir());
}

} // namespace
