/*
 * Checks the grid that shows a category three skins to a row: how it splits the skins, reuses its
 * cells, scrolls, and leads on to the preview scene. Grid loads the menu with a thumbnail for each
 * skin and opens the grid's panel; the tests then call OpenCategory and run frames before they
 * look at cells or scroll positions. The results are read from the FullCategory, SkinSelector and
 * PreviewScreenManager singletons and from the reported events. The last test starts from a plain
 * MenuWorld instead and reaches the grid through a carousel row.
 */
#include "tests/menu/MenuWorld.h"

#include "catalogue/PreviewFromJson.h"
#include "menu/FullCategoryCell.h"
#include "menu/FullCategoryScrollView.h"
#include "platform/ui/Scroller.h"

#include <gtest/gtest.h>

using namespace engine;
using menutest::MakeSkins;
using menutest::MenuWorld;

namespace {

struct Grid : MenuWorld {
    explicit Grid(std::vector<SkinArray> categories = {}) {
        // Must be filled before LoadMenu, because the scene's build callback hands these sprites
        // to the PreviewContainer.
        sprites = menutest::ThumbnailsFor(categories);
        LoadMenu();
        Manager().OpenFullCategory();
    }
    FullCategoryScrollView& List() { return *FullCategory::_instance->_fullCategoryScrollView; }
    FullCategoryCell* RowCell(int index) {
        // Cells are pooled, so a match needs both visibility and index. A row that is not on
        // screen gives nullptr.
        for (auto* cell : List().Cells())
            if (cell->IsVisible() && cell->Index() == index) return dynamic_cast<FullCategoryCell*>(cell);
        return nullptr;
    }
    static std::vector<int64_t> Ids(const std::vector<Skin>& skins) {
        std::vector<int64_t> ids;
        for (const Skin& s : skins)
            ids.push_back(s.id);
        return ids;
    }
};

} // namespace

TEST(FullCategory, SplitsTheCategoryIntoRowsOfThreeInOrder) {
    // Each entry is a skin count and the row sizes expected from it. Six skins give exactly two
    // rows with no empty third, and zero skins give no rows at all.
    const std::pair<int, std::vector<size_t>> table[] = {
        {7, {3, 3, 1}}, {6, {3, 3}}, {1, {1}}, {8, {3, 3, 2}}, {0, {}}};
    for (const auto& [count, sizes] : table) {
        SCOPED_TRACE(count);
        SkinArray skins = MakeSkins(count);
        // A new world for each count clears the reported events, which is why exactly one "Open
        // category" is expected every time.
        Grid world({skins});
        FullCategory::_instance->OpenCategory(skins, "Title");
        std::vector<size_t> got;
        std::vector<int64_t> order;
        for (const auto& row : world.List().ItemsSource()) {
            got.push_back(row.Skins().size());
            for (const Skin& s : row.Skins())
                order.push_back(s.id);
        }
        EXPECT_EQ(got, sizes);
        EXPECT_EQ(order, world.Ids(*skins));
        // Also an empty category: header, browsing category, remembered category, the event.
        EXPECT_EQ(FullCategory::_instance->_categoryTitle->text(), "Title");
        EXPECT_EQ(world.Ids(SkinSelector::_instance->_category), world.Ids(*skins));
        EXPECT_EQ(PreviewScreenManager::_instance->Skins(), skins);
        EXPECT_EQ(menutest::CountReported("Open category"), 1);
    }
}

TEST(FullCategory, AShortLastRowHidesTheSlotsItDoesNotFill) {
    // Both categories need three rows, and the last row starts at skin index 6. Nine skins fill
    // it; seven leave one skin there, with id 200 + 6 = 206 and the name "s7".
    SkinArray nine = MakeSkins(9, "n", 100), seven = MakeSkins(7, "s", 200);
    Grid world({nine, seven});
    FullCategory::_instance->OpenCategory(nine, "Nine");
    world.Frames(1);
    FullCategoryCell* last = world.RowCell(2);
    ASSERT_NE(last, nullptr);
    for (auto& slot : last->_skins)
        EXPECT_TRUE(slot->activeSelf());

    // The same pooled cell now shows the seventh skin alone.
    FullCategory::_instance->OpenCategory(seven, "Seven");
    world.Frames(1);
    // The same pointer proves that the cell was reused, so the slots hidden below had been showing
    // skins of the previous category.
    ASSERT_EQ(world.RowCell(2), last);
    EXPECT_TRUE(last->_skins[0]->activeSelf());
    EXPECT_FALSE(last->_skins[1]->activeSelf());
    EXPECT_FALSE(last->_skins[2]->activeSelf());
    auto* cell = last->_skins[0]->GetComponent<PreviewFromJson>();
    EXPECT_EQ(cell->_skin.id, 206);
    EXPECT_EQ(cell->_category, "");
    EXPECT_EQ(cell->_image->sprite()->name(), "s7");
    // Grid cells keep their size whatever the picture.
    EXPECT_NE(cell->_image->rectTransform()->Size().x, 128);

    // Back to full rows: the hidden slots show again.
    FullCategory::_instance->OpenCategory(nine, "Nine");
    world.Frames(1);
    for (auto& slot : world.RowCell(2)->_skins)
        EXPECT_TRUE(slot->activeSelf());
}

TEST(FullCategory, OpeningAnotherCategoryReplacesEverything) {
    SkinArray a = MakeSkins(4, "a", 10), b = MakeSkins(5, "b", 20);
    Grid world({a, b});
    // A grid scrolled down starts again at its first row.
    FullCategory::_instance->OpenCategory(MakeSkins(30), "Long");
    // Thirty skins make 10 rows and the next category's 36 make 12, so row 8 exists in both. The
    // old position would still be valid, and only a deliberate reset brings the grid back to the
    // top.
    world.List().JumpTo(8, Alignment::Upper);
    world.Frames(1);
    FullCategory::_instance->OpenCategory(MakeSkins(36), "Longer");
    world.Seconds(0.2);
    EXPECT_FLOAT_EQ(world.List().scroller()->position(), world.List().ScrollPositionFor(0, 0.5f));
    FullCategory::_instance->OpenCategory(a, "A");
    FullCategory::_instance->OpenCategory(b, "B");
    EXPECT_EQ(FullCategory::_instance->_categoryTitle->text(), "B");
    // Four skins and five skins both make two rows, so this count cannot tell A from B; the ids
    // compared next can.
    EXPECT_EQ(world.List().DataCount(), 2);
    EXPECT_EQ(world.Ids(SkinSelector::_instance->_category), world.Ids(*b));
    EXPECT_EQ(PreviewScreenManager::_instance->Title(), "B");
    EXPECT_EQ(menutest::CountReported("Open category"), 4);
}

TEST(FullCategory, SelectCellScrollsBackToTheFirstRow) {
    SkinArray skins = MakeSkins(40);
    Grid world({skins});
    FullCategory::_instance->OpenCategory(skins, "Many");
    // Forty skins make 14 rows, so row 9 lies well away from the top.
    world.List().JumpTo(9, Alignment::Upper);
    world.Frames(1);
    Scroller& scroller = *world.List().scroller();
    float top = world.List().ScrollPositionFor(0, 0.5f);
    // Without this check the test would also pass if the jump had never moved the grid.
    ASSERT_NE(scroller.position(), top);
    FullCategory::_instance->SelectCell();
    // The selection changes at once, while the position is compared only after 0.2 seconds, or 12
    // frames.
    EXPECT_EQ(world.List().Context().SelectedIndex, 0);
    world.Seconds(0.2);
    EXPECT_FLOAT_EQ(scroller.position(), top);
    ASSERT_NE(world.RowCell(0), nullptr);

    // An empty grid has nothing to scroll to.
    FullCategory::_instance->OpenCategory(MakeSkins(0), "None");
    EXPECT_NO_THROW(FullCategory::_instance->SelectCell());
}

TEST(FullCategory, TheFifthSkinOfACategoryOpenedFromTheCarouselStepsToTheSixth) {
    SkinArray skins = MakeSkins(10, "cat");
    MenuWorld world;
    world.sprites = menutest::ThumbnailsFor({skins});
    world.LoadMenu();
    // Item 0 carries no skins, so the category is item 1, the row pressed below.
    world.Carousel().UpdateData({{"", nullptr, true}, {"cats", skins, false}});
    world.Frames(1);
    world.Row(1)->_button->Press();
    world.Frames(1);
    auto& grid = *FullCategory::_instance->_fullCategoryScrollView;
    FullCategoryCell* second = nullptr;
    for (auto* cell : grid.Cells())
        if (cell->IsVisible() && cell->Index() == 1) second = dynamic_cast<FullCategoryCell*>(cell);
    ASSERT_NE(second, nullptr);
    // Row 1, slot 1 is skin index 1 * 3 + 1 = 4: the fifth skin, and the zero-based value nowSkin
    // must take.
    auto* fifth = second->_skins[1]->GetComponent<PreviewFromJson>();
    ASSERT_EQ(fifth->_skin.title, "cat5");
    fifth->Select();
    EXPECT_EQ(SkinSelector::_instance->nowSkin, 4);
    EXPECT_EQ(PreviewScreenManager::_instance->ScreenType(), ScreenType::FullCategory);
    world.Frames(1);
    EXPECT_EQ(world.engine().ActiveScene().name, "SkinPreview");
    // SkinSelector can still be used here because its object was marked to survive scene loads.
    EXPECT_EQ(SkinSelector::_instance->NextSkin(), "cat6");
    // Stepping back from the first skin wraps round to the tenth and last.
    SkinSelector::_instance->nowSkin = 0;
    EXPECT_EQ(SkinSelector::_instance->PreviousSkin(), "cat10");
}
