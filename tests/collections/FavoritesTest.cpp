#include "catalogue/PreviewFromJson.h"
#include "collections/FavoriteMark.h"
#include "collections/FavoriteSystem.h"
#include "collections/FavoritesSystem.h"
#include "tests/collections/CollectionsWorld.h"

#include <gtest/gtest.h>

using namespace testworld;

namespace {

// The default text cannot be mistaken for a stored empty list.
std::string Stored() {
    return engine::PlayerPrefs::GetString("FavoritesNew", "<missing>");
}

// The titles on the favourites screen, in order.
std::vector<std::string> Listed(CollectionsWorld& w) {
    std::vector<std::string> titles;
    for (auto& entry : w.Find<FavoriteSystem>()->_instantiatedSkins)
        if (entry) titles.push_back(entry->GetComponent<PreviewFromJson>()->_text->text());
    return titles;
}

// From the menu: opens the skin, presses its star `times` times, and goes back to the menu.
void Star(CollectionsWorld& w, int64_t id, int times = 1) {
    w.OpenSkin(w.SkinById(id), w.Category(0));
    for (int i = 0; i < times; ++i)
        w.Find<FavoritesSystem>()->Add();
    w.OpenMenu();
}

} // namespace

TEST(Favorites, WithoutStoredFavouritesTheScreenAndTheBrowsingListAreEmpty) {
    CollectionsWorld w;
    SkinSelector::_instance->SetCategory(w.Category(0));
    w.OpenMenu();
    EXPECT_TRUE(w.Find<FavoriteSystem>()->_instantiatedSkins.empty());
    EXPECT_TRUE(SkinSelector::_instance->_category.empty());

    w.OpenSkin(w.SkinById(7), w.Category(0));
    auto* star = w.Find<FavoritesSystem>();
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->_favoriteButton->activeSelf());
    EXPECT_FALSE(star->_isInfavorites);
    EXPECT_EQ(star->_favoriteButtonImage->sprite(), star->_favoriteButtonsState[1]);
}

TEST(Favorites, TheStarTogglesAndReportsBothWays) {
    CollectionsWorld w;
    engine::PlayerPrefs::SetString("FavoritesNew", R"({"FavoriteSkins":[7]})");
    w.OpenMenu();
    w.OpenSkin(w.SkinById(120), w.Category(0));
    auto* star = w.Find<FavoritesSystem>();

    star->Add();
    EXPECT_EQ(Stored(), R"({"FavoriteSkins":[7,120]})");
    EXPECT_EQ(star->_favoriteButtonImage->sprite(), star->_favoriteButtonsState[0]);
    star->Add();
    EXPECT_EQ(Stored(), R"({"FavoriteSkins":[7]})");
    EXPECT_EQ(star->_favoriteButtonImage->sprite(), star->_favoriteButtonsState[1]);
    EXPECT_EQ(w.EventCount("Add to favourites"), 2);
}

TEST(Favorites, TheScreenListsInTheOrderOfAddingAndSurvivesARestart) {
    testsupport::TempDir keep;
    {
        CollectionsWorld w({}, keep.Path());
        w.OpenMenu();
        Star(w, 120);
        Star(w, 7);
        Star(w, 3051);
        Star(w, 7, 2); // off and on again: now last
        EXPECT_EQ(Stored(), R"({"FavoriteSkins":[120,3051,7]})");
        EXPECT_EQ(Listed(w), (std::vector<std::string>{"Alex", "Cat", "Bob"}));
    }
    CollectionsWorld again({}, keep.Path());
    again.OpenMenu();
    EXPECT_EQ(Listed(again), (std::vector<std::string>{"Alex", "Cat", "Bob"}));
    // The favourites became the browsing list, in the same order.
    ASSERT_EQ(SkinSelector::_instance->_category.size(), 3u);
    EXPECT_EQ(SkinSelector::_instance->_category[2].id, 7);
}

TEST(Favorites, AnIdInTwoCategoriesIsListedTwiceAndUnknownIdsStayStored) {
    CollectionsWorld w;
    w.catalogue.skins[0].skins.push_back(MakeSkin(5, "Dan again", 9));
    engine::PlayerPrefs::SetString("FavoritesNew", R"({"FavoriteSkins":[999,5]})");
    w.OpenMenu();
    EXPECT_EQ(Listed(w), (std::vector<std::string>{"Dan again", "Dan"}));
    EXPECT_EQ(SkinSelector::_instance->_category.size(), 2u);
    EXPECT_EQ(Stored(), R"({"FavoriteSkins":[999,5]})");

    // A tap on an entry keeps the favourites as the browsing list.
    w.Find<FavoriteSystem>()->_instantiatedSkins[1]->GetComponent<PreviewFromJson>()->Select();
    w.Frame();
    EXPECT_EQ(SkinSelector::_instance->_category.size(), 2u);
    EXPECT_EQ(SkinSelector::_instance->nowSkin, 0);
}

TEST(Favorites, TheStarIsHiddenForAnOwnSkin) {
    CollectionsWorld w;
    w.OpenMenu();
    w.OpenOwnSkin(SkinPicture(3));
    auto* star = w.Find<FavoritesSystem>();
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->_favoriteButton->activeSelf());
}

// The selection mode: Ctrl+click starts it with the entry marked, the overlay toggles marks, the
// marked skins come in the list's order each once, and marks follow the skin through a rebuild.
TEST(Favorites, TheSelectionModeMarksSkinsByIdInTheListsOrder) {
    CollectionsWorld w;
    w.catalogue.skins[1].skins.push_back(MakeSkin(7, "Bob again", 9));
    engine::PlayerPrefs::SetString("FavoritesNew", R"({"FavoriteSkins":[3051,7,120]})");
    w.OpenMenu();
    auto* favorites = w.Find<FavoriteSystem>();
    ASSERT_EQ(favorites->_instantiatedSkins.size(), 4u); // Cat, Bob, Bob again, Alex
    auto mark = [&](size_t i) { return favorites->_instantiatedSkins.at(i)->GetComponent<FavoriteMark>(); };
    auto card = [&](size_t i) { return favorites->_instantiatedSkins.at(i)->GetComponent<engine::Button>(); };
    auto overlay = [&](size_t i) { return mark(i)->_overlay->GetComponent<engine::Button>(); };

    ScreenManager::_instnce->OpenFavorites();
    w.Frames(30);
    auto& input = w.player.engine().input();
    input.Key(engine::KeyCode::LeftControl, true);
    w.Frame();
    ASSERT_TRUE(card(3)->Press());
    input.Key(engine::KeyCode::LeftControl, false);
    w.Frame();
    EXPECT_EQ(w.player.engine().ActiveScene().name, "Menu"); // marked, not opened
    EXPECT_TRUE(favorites->IsSelectMode());
    EXPECT_TRUE(favorites->_selectModeBar->activeSelf());
    EXPECT_FALSE(favorites->_normalTools->activeSelf());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(mark(i)->_overlay->activeSelf()) << i;
    EXPECT_EQ(mark(3)->_toggle->sprite(), mark(3)->_states[0]);
    EXPECT_EQ(mark(0)->_toggle->sprite(), mark(0)->_states[1]);

    overlay(2)->Press(); // Bob again: both Bob entries are the one skin
    overlay(0)->Press();
    EXPECT_TRUE(mark(1)->marked());
    EXPECT_EQ(favorites->MarkedSkins(), (std::vector<int64_t>{3051, 7, 120}));
    overlay(1)->Press();
    EXPECT_FALSE(mark(2)->marked());
    EXPECT_EQ(favorites->MarkedSkins(), (std::vector<int64_t>{3051, 120}));

    // Another copy changed the favourites: the list is rebuilt, the marks stay with their skins.
    favorites->SetSkins({120, 5, 3051});
    EXPECT_EQ(favorites->MarkedSkins(), (std::vector<int64_t>{120, 3051}));
    EXPECT_TRUE(mark(0)->marked());
    EXPECT_FALSE(mark(1)->marked());
    EXPECT_TRUE(mark(1)->_overlay->activeSelf());

    // Leaving the mode forgets the marks; a plain click opens the skin again.
    favorites->EndSelectMode();
    EXPECT_TRUE(favorites->MarkedSkins().empty());
    EXPECT_FALSE(mark(0)->_overlay->activeSelf());
    favorites->StartSelectMode();
    EXPECT_TRUE(favorites->MarkedSkins().empty());
    favorites->EndSelectMode();
    ASSERT_TRUE(card(1)->Press());
    w.Frame();
    EXPECT_EQ(w.player.engine().ActiveScene().name, "SkinPreview");
}
