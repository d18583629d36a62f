// The road of one tap, from a skin picture in a carousel row to the character wearing it, and a
// scripted walk through the menu's panels into the preview and on to the next skin.
#include "tests/support/WholeApp.h"

#include "catalogue/PreviewFromJson.h"
#include "catalogue/SkinSelector.h"
#include "menu/CategoriesScrollView.h"
#include "menu/CategoryCell.h"
#include "menu/PreviewScreenManager.h"
#include "menu/ScreenManager.h"
#include "platform/engine/Debug.h"
#include "platform/player/ScriptRunner.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/services/AnalyticsClient.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::WholeApp;

namespace {

// Finds the on-screen cell showing the given data index. The result is null when that row is not
// visible, and also when its cell is not a CategoryCell, so callers check it first.
CategoryCell* VisibleRow(CategoriesScrollView& carousel, int index) {
    for (auto* cell : carousel.Cells())
        if (cell->IsVisible() && cell->Index() == index) return dynamic_cast<CategoryCell*>(cell);
    return nullptr;
}

} // namespace

TEST(MenuRoad, OneTapOnACarouselCellPutsThatSkinOnThePlayer) {
    WholeApp world(4, 9);
    ASSERT_TRUE(world.RunUntilScene("Menu"));
    world.Frames(2);

    // The rows: the banner first, then one per category in catalogue order.
    auto* carousel = FindObjectOfType<CategoriesScrollView>();
    ASSERT_NE(carousel, nullptr);
    ASSERT_EQ(carousel->DataCount(), 5);
    EXPECT_TRUE(carousel->ItemsSource()[0].IsBanner());
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(carousel->ItemsSource()[c + 1].Tittle(), world.Catalogue().skins[c].title);
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::AllSkins);

    // The third picture of the second category's row.
    CategoryCell* row = VisibleRow(*carousel, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_categoryTitle->text(), "Category 2");
    GameObject* item = row->Scroll->ItemView(2);
    ASSERT_NE(item, nullptr);
    const Skin& skin = world.Catalogue().skins[1].skins[2];
    EXPECT_EQ(item->GetComponent<PreviewFromJson>()->_skin.id, skin.id);
    world.Tap(item->rectTransform()->WorldRect().center());

    // The browsing category comes from the row's title; the skin is current and reported.
    SkinSelector& selector = *SkinSelector::_instance;
    EXPECT_EQ(WholeApp::Ids(selector._category), WholeApp::Ids(world.Catalogue().skins[1].skins));
    EXPECT_EQ(selector.SelectedSkin().id, skin.id);
    EXPECT_EQ(selector.nowSkin, 2);
    EXPECT_TRUE(services::AnalyticsClient::Instance().WasReported("Open skin screen"));
    EXPECT_EQ(PreviewScreenManager::_instance->ScreenType(), ScreenType::AllSkins);

    // "SkinPreview" replaces the menu before the next frame.
    world.Frames(1);
    EXPECT_EQ(world.engine().ActiveScene().name, "SkinPreview");
    ASSERT_TRUE(world.player.RunUntil([] { return FindWithTag("Player") != nullptr; }, 120));
    world.Frames(2);
    GameObject* player = FindWithTag("Player");
    auto renderers = player->GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    for (MeshRenderer* r : renderers)
        EXPECT_EQ(r->material()->mainTexture(), selector.SelectedSkinImage());
    EXPECT_EQ(selector.SelectedSkinImage()->width(), 64);
    EXPECT_EQ(selector.SelectedSkinImage()->filterMode(), FilterMode::Point);
}

TEST(MenuRoad, AScriptedRunThroughTheSideMenuFavouritesAndAGridIntoThePreview) {
    WholeApp world(3, 8);
    ASSERT_TRUE(world.RunUntilScene("Menu"));
    world.Frames(2);
    player::ScriptRunner script(R"(
        expect-scene Menu
        press-action ScreenManager.OpenSideMenu
        frames 2
        press-action ScreenManager.OpenFavorites
        frames 2
        press-action ScreenManager.Back
        frames 2
        press-action CategoryCell.OpenFullCategory
        frames 2
        expect-log Invoke
        expect-event Open category
        press-first PreviewFromJson 5
        frames 2
        expect-scene SkinPreview
        expect-event Open skin screen
        frames 10
        press-action SkinChangeInPreview.Next
        frames 2
        expect-event Skin change
    )",
                                "menu-walk");
    ASSERT_TRUE(world.player.Run(script, 2000)) << script.Error();

    const auto& category = world.Catalogue().skins[0].skins;
    SkinSelector& selector = *SkinSelector::_instance;
    EXPECT_EQ(WholeApp::Ids(selector._category), WholeApp::Ids(category));
    // Next made the sixth skin the one on display and the one acted on.
    EXPECT_EQ(selector.SelectedSkin().id, category[5].id);
    EXPECT_EQ(selector.nowSkin, 5);
    // The grid is remembered for the way back to the menu.
    EXPECT_EQ(PreviewScreenManager::_instance->ScreenType(), ScreenType::FullCategory);
    EXPECT_EQ(PreviewScreenManager::_instance->Title(), "Category 1");
}

TEST(MenuRoad, BackFromThePreviewReopensTheGridOfTheCategory) {
    WholeApp world(2, 7);
    ASSERT_TRUE(world.RunUntilScene("Menu"));
    world.Frames(2);
    player::ScriptRunner script(R"(
        press-action CategoryCell.OpenFullCategory
        frames 2
        press-first PreviewFromJson 7
        frames 2
        expect-scene SkinPreview
        frames 10
        press-action SkinPreviewSceneManager.Back
        frames 2
        expect-scene LoadingScreenToMenu
        wait 1.5
        expect-scene Menu
    )",
                                "grid-and-back");
    ASSERT_TRUE(world.player.Run(script, 2000)) << script.Error();
    world.Frames(2);
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::FullCategory);
    EXPECT_EQ(WholeApp::Ids(SkinSelector::_instance->_category),
              WholeApp::Ids(world.Catalogue().skins[0].skins));
    int opened = 0;
    for (const auto& e : services::AnalyticsClient::Instance().Reported())
        opened += e == "Open category";
    EXPECT_EQ(opened, 2);

    // A tap in the reopened grid steps through that category again.
    player::ScriptRunner again("press-first PreviewFromJson 2\nframes 2\nexpect-scene SkinPreview\n",
                               "grid-again");
    ASSERT_TRUE(world.player.Run(again, 600)) << again.Error();
    EXPECT_EQ(SkinSelector::_instance->SelectedSkin().id, world.Catalogue().skins[0].skins[1].id);
    EXPECT_EQ(SkinSelector::_instance->nowSkin, 1);
}

// Escape (the header's back arrow) pressed again and again must reach the catalogue, never
// bounce between two panels, and never reopen the naming of a skin already kept.
TEST(MenuRoad, BackPressedAgainAndAgainEndsInTheCatalogue) {
    struct Case {
        const char* name;
        std::vector<void (ScreenManager::*)()> opens;
        std::vector<ScreenType> afterEachBack;
    };
    const Case cases[] = {
        {"two panels",
         {&ScreenManager::OpenFAQ, &ScreenManager::OpenMySkins},
         {ScreenType::FAQ, ScreenType::AllSkins}},
        {"named skin",
         {&ScreenManager::OpenMySkins, &ScreenManager::OpenSkinNamer, &ScreenManager::OpenMySkins},
         {ScreenType::AllSkins}},
        {"one panel", {&ScreenManager::OpenFavorites}, {ScreenType::AllSkins}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WholeApp world(2, 4);
        ASSERT_TRUE(world.RunUntilScene("Menu"));
        world.Frames(2);
        ScreenManager& manager = *ScreenManager::_instnce;
        for (auto open : c.opens) {
            (manager.*open)();
            world.Frames(2);
        }
        for (ScreenType expected : c.afterEachBack) {
            player::ScriptRunner script("press-action ScreenManager.Back\nframes 2\n", "back");
            ASSERT_TRUE(world.player.Run(script, 100)) << script.Error();
            EXPECT_EQ(manager.CurrentScreen(), expected);
        }
    }
}
