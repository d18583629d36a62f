/*
 * Types into the skin search of a loaded menu and follows the results to the grid, to the category
 * that SkinSelector steps through, and into the preview and back. The Search fixture prepares a
 * small catalogue with its thumbnails, loads the menu and then gives the catalogue to the panel.
 * Typed text passes through the engine's input and needs a frame to reach the field and the
 * results. The query outlasts a reload of the menu, while closing the search clears it.
 */
#include "tests/menu/MenuWorld.h"

#include "catalogue/PreviewFromJson.h"
#include "menu/FullCategoryCell.h"
#include "menu/FullCategoryScrollView.h"
#include "menu/SkinSearchPanel.h"

#include <gtest/gtest.h>

using namespace engine;
using menutest::MakeSkins;

namespace {

// Two categories; "Knight" titles in both, so a search crosses categories.
std::shared_ptr<AllSkins> Catalogue() {
    auto all = std::make_shared<AllSkins>();
    // These are copies whose titles can be changed. The titles must be set before the two lists
    // are put into the catalogue, which copies them again.
    std::vector<Skin> castle = *MakeSkins(3, "c", 1), forest = *MakeSkins(3, "f", 10);
    castle[0].title = "Red Knight";
    castle[1].title = "Queen";
    castle[2].title = "Black Knight";
    forest[0].title = "Elf";
    forest[1].title = "Forest Knight";
    forest[1].title_ru = "Лесной рыцарь";
    forest[2].title = "Wolf";
    all->skins = {{"Castle", castle}, {"Forest", forest}};
    return all;
}

// The order in the constructor matters: the thumbnails are made from the catalogue's categories,
// and the panel is reached through its _instance after LoadMenu. A test that loads the menu again
// must also give the panel its catalogue again.
struct Search : menutest::MenuWorld {
    std::shared_ptr<AllSkins> catalogue = Catalogue();
    Search() {
        std::vector<SkinArray> categories;
        for (const auto& c : catalogue->skins)
            categories.push_back(MakeSkinArray(c.skins));
        sprites = menutest::ThumbnailsFor(categories);
        LoadMenu();
        Panel().SetCatalogue(catalogue);
    }
    // This hides MenuWorld's Panel that takes a screen type, so on a Search object the name means
    // the search panel.
    SkinSearchPanel& Panel() { return *SkinSearchPanel::_instance; }
    // The text is added to what the field already holds: "kni" and then "zz" search for "knizz".
    void Type(const std::string& text) {
        engine().input().Text(text);
        Frames(1);
    }
    static std::vector<std::string> Titles(const std::vector<Skin>& skins) {
        std::vector<std::string> titles;
        for (const Skin& s : skins)
            titles.push_back(s.title);
        return titles;
    }
    // Finds the cell by the row it shows now, not by its place in the list of cells. The result is
    // null when no visible cell shows that row; the column is not checked.
    PreviewFromJson* Slot(int row, int column) {
        for (auto* cell : FullCategory::_instance->_fullCategoryScrollView->Cells())
            if (cell->IsVisible() && cell->Index() == row)
                return dynamic_cast<FullCategoryCell*>(cell)->_skins[column]->GetComponent<PreviewFromJson>();
        return nullptr;
    }
};

// The true includes inactive objects, so the text can be read even when the message is hidden.
std::string Message(Search& world) {
    return world.Panel()._nothingFound->GetComponentInChildren<Text>(true)->text();
}

} // namespace

TEST(SkinSearchPanel, TypingFillsTheGridAndTheBrowsingCategoryWithoutReportingCategories) {
    Search world;
    world.Panel().Open();
    world.Frames(1);
    EXPECT_EQ(world.Manager().CurrentScreen(), ScreenType::FullCategory);
    EXPECT_TRUE(world.Panel()._field->isFocused());
    EXPECT_FALSE(world.Panel()._title->activeSelf());
    // Before the first letter: a hint, no count.
    EXPECT_TRUE(world.Panel()._nothingFound->activeSelf());
    EXPECT_EQ(Message(world), "Type a skin's or a category's name");
    EXPECT_FALSE(world.Panel()._count->gameObject()->activeSelf());

    world.Type("kni");
    // Results keep the catalogue's order: the two knights of Castle first, then the one of Forest.
    const std::vector<std::string> knights = {"Red Knight", "Black Knight", "Forest Knight"};
    EXPECT_EQ(Search::Titles(*world.Panel().Results()), knights);
    EXPECT_EQ(Search::Titles(SkinSelector::_instance->_category), knights);
    EXPECT_EQ(world.Panel()._count->text(), "Found: 3");
    EXPECT_FALSE(world.Panel()._nothingFound->activeSelf());
    EXPECT_EQ(menutest::CountReported("Open category"), 0);

    world.Type("zz");
    EXPECT_TRUE(world.Panel().Results()->empty());
    EXPECT_EQ(world.Panel()._count->text(), "Found: 0");
    EXPECT_TRUE(world.Panel()._nothingFound->activeSelf());
    EXPECT_EQ(Message(world), "No skins found for \u201cknizz\u201d");
}

TEST(SkinSearchPanel, ThePreviewStepsThroughTheResultsAndTheSearchComesBack) {
    Search world;
    world.Panel().Open();
    world.Type("knight");
    world.Frames(1);
    // Row 0, column 1 is the second result, so the preview starts in the middle of the three and
    // can step both ways.
    PreviewFromJson* second = world.Slot(0, 1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->_skin.title, "Black Knight");
    second->Select();
    world.Frames(1);

    SkinSelector& selector = *SkinSelector::_instance;
    // Within its own category Black Knight is the last skin and the next would be Red Knight;
    // Forest Knight follows only in the results.
    EXPECT_EQ(selector.NextSkin(), "Forest Knight");
    EXPECT_EQ(selector.NextSkin(), "Red Knight"); // wraps within the results, not the category
    EXPECT_EQ(selector.PreviousSkin(), "Forest Knight");

    // Back in the menu: the grid shows the same search.
    world.LoadMenu();
    // The panel needs its catalogue before the category is reopened, because the results are
    // searched for again from the remembered query.
    world.Panel().SetCatalogue(world.catalogue);
    PreviewScreenManager::_instance->OpenCategory();
    world.Frames(1);
    EXPECT_TRUE(world.Panel().IsOpen());
    EXPECT_EQ(world.Panel()._field->text(), "knight");
    EXPECT_EQ(Search::Titles(*world.Panel().Results()).size(), 3u);
}

TEST(SkinSearchPanel, EscapeClosesTheSearchAndACategoryThenGetsItsOwnHeader) {
    Search world;
    world.Panel().Open();
    // Only the Russian title of Forest Knight holds these letters, yet the result is listed here
    // by its English title.
    world.Type("лес");
    EXPECT_EQ(Search::Titles(*world.Panel().Results()), std::vector<std::string>{"Forest Knight"});
    world.engine().input().Key(KeyCode::Escape, true);
    world.Frames(1);
    world.engine().input().Key(KeyCode::Escape, false);
    world.Frames(1);
    EXPECT_FALSE(world.Panel().IsOpen());
    EXPECT_EQ(world.Manager().CurrentScreen(), ScreenType::AllSkins);
    // Closing drops the remembered query too, not just the panel.
    EXPECT_EQ(PreviewScreenManager::_instance->SearchQuery(), "");

    world.Manager().OpenFullCategory();
    FullCategory::_instance->OpenCategory(MakeSkins(2), "Castle");
    world.Frames(1);
    // The title and the search bar take turns in the same header, so a category opened after a
    // search must bring its title back.
    EXPECT_TRUE(world.Panel()._title->activeSelf());
    EXPECT_FALSE(world.Panel()._searchBar->activeSelf());
    EXPECT_EQ(FullCategory::_instance->_categoryTitle->text(), "Castle");
}
