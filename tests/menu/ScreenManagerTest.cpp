/*
 * Drives the menu's ScreenManager in a loaded MenuWorld and checks which panels are active after
 * each way of opening one. Shown turns the panels' active flags into a list, so comparing it with
 * a list of one proves that this panel shows and that the others in kAll are hidden. Remembered
 * reads the other half of the state, the screen type held by PreviewScreenManager: opening a panel
 * stores the one left there, Back returns to it, and a newly loaded menu starts from it.
 */
#include "tests/menu/MenuWorld.h"

#include "menu/FullCategoryScrollView.h"

#include <gtest/gtest.h>

using namespace engine;
using menutest::MenuWorld;

namespace {

constexpr ScreenType kAll[] = {ScreenType::MySkins,      ScreenType::AllSkins, ScreenType::SideMenu,
                               ScreenType::Favorites,    ScreenType::FAQ,      ScreenType::AboutApp,
                               ScreenType::FullCategory, ScreenType::SkingName};

// The result follows the order of kAll, not the order of opening. kAll includes the side menu, so
// a side menu left open makes a one-panel comparison fail.
std::vector<ScreenType> Shown(const MenuWorld& world) {
    std::vector<ScreenType> shown;
    for (ScreenType t : kAll)
        if (world.Panel(t)->activeSelf()) shown.push_back(t);
    return shown;
}

ScreenType Remembered() {
    return PreviewScreenManager::_instance->ScreenType();
}

} // namespace

TEST(ScreenManager, FirstMenuOfARunShowsTheCarouselAlone) {
    MenuWorld world;
    world.LoadMenu();
    EXPECT_EQ(Shown(world), std::vector<ScreenType>{ScreenType::AllSkins});
    EXPECT_EQ(world.Manager().CurrentScreen(), ScreenType::AllSkins);
    EXPECT_EQ(Remembered(), ScreenType::AllSkins);
}

TEST(ScreenManager, OpenScreenShowsExactlyItsPanelAndRemembersThePreviousOne) {
    MenuWorld world;
    world.LoadMenu();
    // Loading leaves the carousel both shown and remembered. So the first pass opens MySkins and
    // expects AllSkins remembered, and the second opens AllSkins and expects MySkins.
    ScreenType before = ScreenType::AllSkins;
    for (ScreenType t : kAll) {
        SCOPED_TRACE(static_cast<int>(t));
        world.Manager().OpenScreen(t);
        EXPECT_EQ(Shown(world), std::vector<ScreenType>{t});
        EXPECT_EQ(world.Manager().CurrentScreen(), t);
        EXPECT_EQ(Remembered(), before);
        before = t;
    }
}

TEST(ScreenManager, OpenOperationsMapToTheirPanels) {
    MenuWorld world;
    world.LoadMenu();
    ScreenManager& m = world.Manager();
    // OpenMainScreen stands last because the carousel already shows after loading; in first place,
    // a call that did nothing would pass.
    const std::pair<void (ScreenManager::*)(), ScreenType> table[] = {
        {&ScreenManager::OpenMySkins, ScreenType::MySkins},
        {&ScreenManager::OpenFavorites, ScreenType::Favorites},
        {&ScreenManager::OpenFAQ, ScreenType::FAQ},
        {&ScreenManager::OpenAboutApp, ScreenType::AboutApp},
        {&ScreenManager::OpenSkinNamer, ScreenType::SkingName},
        {&ScreenManager::OpenFullCategory, ScreenType::FullCategory},
        {&ScreenManager::OpenMainScreen, ScreenType::AllSkins},
    };
    for (auto [open, type] : table) {
        (m.*open)();
        EXPECT_EQ(Shown(world), std::vector<ScreenType>{type});
    }
}

TEST(ScreenManager, BackTwiceSwitchesBetweenTheLastTwoPanels) {
    MenuWorld world;
    world.LoadMenu();
    world.Manager().OpenFAQ();
    world.Manager().OpenAboutApp();
    // Back swaps the shown and the remembered panel instead of walking down a history. From
    // AboutApp it goes to FAQ, then to AboutApp, then to FAQ again, and it does not reach the
    // carousel the menu began with.
    world.Manager().Back();
    EXPECT_EQ(Shown(world), std::vector<ScreenType>{ScreenType::FAQ});
    world.Manager().Back();
    EXPECT_EQ(Shown(world), std::vector<ScreenType>{ScreenType::AboutApp});
    world.Manager().Back();
    EXPECT_EQ(Shown(world), std::vector<ScreenType>{ScreenType::FAQ});
}

TEST(ScreenManager, OpeningAPanelHidesAnOpenSideMenu) {
    MenuWorld world;
    world.LoadMenu();
    world.Manager().OpenSideMenu();
    EXPECT_TRUE(world.parts.sideMenu->activeSelf());
    EXPECT_TRUE(world.parts.allSkins->activeSelf());
    // The side menu lies over the carousel without becoming the current screen, so two panels are
    // active here.
    EXPECT_EQ(world.Manager().CurrentScreen(), ScreenType::AllSkins);
    world.Manager().OpenFavorites();
    EXPECT_EQ(Shown(world), std::vector<ScreenType>{ScreenType::Favorites});
    // The side menu was never the shown panel: back returns to the carousel.
    world.Manager().Back();
    EXPECT_EQ(Shown(world), std::vector<ScreenType>{ScreenType::AllSkins});
}

TEST(ScreenManager, ReturnFromThePreviewReopensTheGridWithTheSameCategory) {
    MenuWorld world;
    SkinArray cats = menutest::MakeSkins(7, "cat");
    world.sprites = menutest::ThumbnailsFor({cats});
    world.LoadMenu();
    world.Manager().OpenFullCategory();
    FullCategory::_instance->OpenCategory(cats, "Cats");
    EXPECT_EQ(menutest::CountReported("Open category"), 1);
    // What SkinSelector.Select does before the preview is loaded; then the way back.
    world.Manager().SetCurrent();
    world.engine().LoadScene("SkinPreview");
    world.Frames(2);
    world.LoadMenu();

    EXPECT_EQ(Shown(world), std::vector<ScreenType>{ScreenType::FullCategory});
    EXPECT_EQ(FullCategory::_instance->CategorySkins(), cats);
    EXPECT_EQ(FullCategory::_instance->_categoryTitle->text(), "Cats");
    // Seven skins fill three rows of the grid, three to a row: 3 + 3 + 1.
    EXPECT_EQ(FullCategory::_instance->_fullCategoryScrollView->DataCount(), 3);
    // The count goes from 1 to 2 because restoring the grid after the preview reports the category
    // again.
    EXPECT_EQ(menutest::CountReported("Open category"), 2);
    EXPECT_EQ(SkinSelector::_instance->_category.size(), 7u);

    // The start made the remembered panel the shown one, so Back stays on the grid.
    world.Manager().Back();
    EXPECT_EQ(Shown(world), std::vector<ScreenType>{ScreenType::FullCategory});
}
