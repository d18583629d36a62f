/*
 * Runs the menu's carousel of category rows, where row 0 is a banner and the rows after it each
 * hold a sideways strip of skins. The tests feed rows through UpdateData or bind a row directly
 * with UpdateContent, then run a frame so that layout and recycling can settle before they look at
 * it. Rows and strip items are reused for other data, so much of the checking is about what a new
 * binding must replace and what it must keep. Pictures have to be in the world before LoadMenu,
 * because the scene takes them from there.
 */
#include "tests/menu/MenuWorld.h"

#include "catalogue/PreviewFromJson.h"
#include "catalogue/SkinsDecoder.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scroller.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace engine;
using menutest::MakeSkins;
using menutest::MenuWorld;

namespace {

CategroiresItemData Category(const std::string& title, SkinArray skins) {
    return {title, std::move(skins), false};
}
// A banner has no title and a null skin list, so code that binds it must test the flag before
// using either.
CategroiresItemData Banner() {
    return {"", nullptr, true};
}

// Sizes {30, 5} give the banner at row 0, "a" at row 1 with ids from 1000, and "b" at row 2 with
// ids from 2000. The id ranges tell which category a reused cell really shows.
struct CarouselWorld : MenuWorld {
    // Categories "A", "B", ... of the given sizes, their pictures in the scene's container.
    explicit CarouselWorld(std::vector<int> sizes) {
        for (size_t i = 0; i < sizes.size(); ++i)
            categories.push_back(MakeSkins(sizes[i], std::string(1, char('a' + i)), 1000 * (i + 1)));
        sprites = menutest::ThumbnailsFor(categories);
        LoadMenu();
        std::vector<CategroiresItemData> rows{Banner()};
        for (size_t i = 0; i < categories.size(); ++i)
            rows.push_back(Category(std::string(1, char('a' + i)), categories[i]));
        Carousel().UpdateData(rows);
        Frames(1);
    }
    std::vector<SkinArray> categories;

    static ScrollRect& Strip(CategoryCell& row) { return *row.Scroll->scrollRect(); }
    // Zero at the start of the strip and negative once it has been scrolled towards later skins.
    static float StripOffset(CategoryCell& row) { return Strip(row).content()->anchoredPosition().x; }
    // The skins the strip's visible items show, by id.
    static std::vector<int64_t> ShownIds(CategoryCell& row) {
        std::vector<int64_t> ids;
        // Goes through the visible indices, because a recycled strip has views for just part of
        // its items.
        for (int index : row.Scroll->VisibleIndices())
            ids.push_back(row.Scroll->ItemView(index)->GetComponent<PreviewFromJson>()->_skin.id);
        return ids;
    }
};

} // namespace

TEST(Carousel, TheBannerRowShowsTheBannerAndTouchesNothingElse) {
    CarouselWorld world({5, 5, 5});
    // Three categories and the banner.
    EXPECT_EQ(world.Carousel().DataCount(), 4);
    CategoryCell* banner = world.Row(0);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->_banner->activeSelf());
    for (auto& part : banner->_notBanner)
        EXPECT_FALSE(part->activeSelf());
    EXPECT_EQ(banner->categroy, "");
    EXPECT_EQ(banner->Scroll->Count(), 0);
    EXPECT_EQ(banner->_button->onClick.ListenerCount(), 0);

    CategoryCell* first = world.Row(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->_banner->activeSelf());
    for (auto& part : first->_notBanner)
        EXPECT_TRUE(part->activeSelf());
    EXPECT_EQ(first->_categoryTitle->text(), "A");
    EXPECT_TRUE(Debug::Contains("UpdateContent"));
}

TEST(Carousel, TwelveCategoriesOfTheCatalogueGiveThirteenRows) {
    MenuWorld world;
    // Runs while LoadMenu builds the scene, so the decoder is in place with its skins and its
    // carousel when the scene starts. The test itself never calls UpdateData.
    world.extra = [&world] {
        auto* decoder = GameObject::Create("SkinsDecoder")->AddComponent<SkinsDecoder>();
        for (int i = 0; i < 12; ++i)
            decoder->_skins->skins.push_back(
                {"category " + std::to_string(i), i == 3 ? std::vector<Skin>{} : *MakeSkins(4)});
        decoder->_categoriesScrollView = world.parts.carousel;
    };
    world.LoadMenu();
    EXPECT_EQ(world.Carousel().DataCount(), 13);
    EXPECT_TRUE(world.Carousel().ItemsSource()[0].IsBanner());
    // The banner shifts the categories by one, so index 4 is category 3. That one was given no
    // skins and still keeps its row. The data holds the title as stored; the capital appears only
    // in the row's text.
    EXPECT_EQ(world.Carousel().ItemsSource()[4].Tittle(), "category 3");
    EXPECT_EQ(world.Row(1)->_categoryTitle->text(), "Category 0");
}

TEST(Carousel, AStripHoldsEverySkinOfItsCategoryAtWidth150WithItsPictures) {
    CarouselWorld world({40, 3});
    CategoryCell& row = *world.Row(1);
    EXPECT_EQ(row.Scroll->Count(), 40);
    EXPECT_EQ(row._list.size(), 40u);
    EXPECT_EQ(row._list.back(), 39);
    EXPECT_EQ(row.OnHeightItem(7), 150);
    std::vector<int> visible = row.Scroll->VisibleIndices();
    ASSERT_FALSE(visible.empty());
    // Forty items at 150 each would span 6000 units, so a strip that built them all would fail
    // here.
    EXPECT_LT(visible.size(), 10u);
    auto* cell = row.Scroll->ItemView(visible[0])->GetComponent<PreviewFromJson>();
    EXPECT_EQ(cell->_skin.title, "a1");
    EXPECT_EQ(cell->_category, "a");
    ASSERT_NE(cell->_image->sprite(), nullptr);
    EXPECT_EQ(cell->_image->sprite()->name(), "a1");
    // A carousel cell takes its picture's width.
    EXPECT_FLOAT_EQ(cell->_image->rectTransform()->Size().x, 128);

    // Every skin is already in the strip: a pull adds nothing.
    row.OnPullItem(RecyclingList::kPullEnd);
    row.OnPullItem(RecyclingList::kPullStart);
    EXPECT_EQ(row.Scroll->Count(), 40);
    // Valid indices run from 0 to 39, so 40 is the first one past the end.
    EXPECT_THROW(row.OnFillItem(40, row.Scroll->ItemView(visible[0])), std::out_of_range);
}

TEST(Carousel, ARowReboundFrom30To5SkinsHoldsExactlyFive) {
    CarouselWorld world({30, 5});
    CategoryCell& row = *world.Row(1);
    ASSERT_EQ(row.Scroll->Count(), 30);
    // Scrolled to the far end first, so the views stand on indices near 29. After the binding to
    // five skins those indices no longer exist, and the strip has to come back to 0 to 4.
    world.Strip(row).SetHorizontalNormalizedPosition(1);
    world.Frames(1);
    row.UpdateContent(Category("b", world.categories[1]));
    world.Frames(1);
    EXPECT_EQ(row.Scroll->Count(), 5);
    EXPECT_EQ(row._list, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(world.ShownIds(row), (std::vector<int64_t>{2000, 2001, 2002, 2003, 2004}));
    EXPECT_EQ(row._categoryTitle->text(), "B");
    // One listener, opening the category bound now.
    EXPECT_EQ(row._button->onClick.ListenerCount(), 1);
    row._button->Press();
    EXPECT_EQ(FullCategory::_instance->CategorySkins(), world.categories[1]);
}

TEST(Carousel, RebindingTheSameCategoryKeepsTheStripWhereTheUserLeftIt) {
    CarouselWorld world({30, 30});
    CategoryCell& row = *world.Row(1);
    world.Strip(row).SetHorizontalNormalizedPosition(0.5f);
    world.Frames(1);
    float scrolled = world.StripOffset(row);
    // Makes sure the strip has really moved; at offset 0 the later comparison would hold even if
    // binding reset it.
    ASSERT_LT(scrolled, -100);
    std::vector<int64_t> shown = world.ShownIds(row);

    row.UpdateContent(Category("a", world.categories[0]));
    // A -> banner -> A: the banner binding leaves the category bound.
    row.UpdateContent(Banner());
    // Still counts as the same category, since the row compares with the last one bound and the
    // banner did not overwrite that.
    row.UpdateContent(Category("a", world.categories[0]));
    world.Frames(1);
    EXPECT_FLOAT_EQ(world.StripOffset(row), scrolled);
    EXPECT_EQ(world.ShownIds(row), shown);
    EXPECT_FALSE(row._banner->activeSelf());

    row.UpdateContent(Category("b", world.categories[1]));
    world.Frames(1);
    // A different category starts from the beginning, with its own first skin in front.
    EXPECT_FLOAT_EQ(world.StripOffset(row), 0);
    EXPECT_EQ(world.ShownIds(row).front(), 2000);
}

TEST(Carousel, TitlesAreShownWithTheirFirstLetterUpperCasedAndTheGridGetsThatTitle) {
    // The Cyrillic letters take two bytes in UTF-8, so the first character has to be converted,
    // not the first byte. A title that starts with a digit stays as it is.
    const std::pair<const char*, const char*> table[] = {
        {"mobs", "Mobs"}, {"ёлочные", "Ёлочные"}, {"девушки", "Девушки"}, {"2024 new", "2024 new"}};
    for (auto [stored, shown] : table) {
        SCOPED_TRACE(stored);
        MenuWorld world;
        SkinArray skins = MakeSkins(4);
        world.sprites = menutest::ThumbnailsFor({skins});
        world.LoadMenu();
        world.Carousel().UpdateData({Banner(), Category(stored, skins)});
        world.Frames(1);
        CategoryCell& row = *world.Row(1);
        EXPECT_EQ(row._categoryTitle->text(), shown);
        EXPECT_EQ(row.categroy, stored);
        // The strip's cells carry the title as stored: a tap looks the category up by it.
        EXPECT_EQ(row.Scroll->ItemView(0)->GetComponent<PreviewFromJson>()->_category, stored);

        ASSERT_TRUE(row._button->onClick.Calls("CategoryCell.OpenFullCategory"));
        EXPECT_EQ(row._button->onClick.ListenerCount(), 1);
        // The press goes from the row to the screen manager and the grid. Both titles there must
        // be the capitalised one, although the row keeps the stored form for lookups.
        row._button->Press();
        EXPECT_TRUE(Debug::Contains("Invoke"));
        EXPECT_EQ(world.Manager().CurrentScreen(), ScreenType::FullCategory);
        EXPECT_EQ(FullCategory::_instance->_categoryTitle->text(), shown);
        EXPECT_EQ(PreviewScreenManager::_instance->Title(), shown);
        EXPECT_EQ(FullCategory::_instance->CategorySkins(), skins);
    }
}

TEST(Carousel, AnEmptyTitleFailsTheBindingAndTheRowKeepsWhatItShowed) {
    CarouselWorld world({6, 3});
    CategoryCell& row = *world.Row(1);
    // The empty title lands on row 1, which so far shows "a" with six skins. The binding fails
    // before it changes anything, the error is logged and the frame goes on, so the old title,
    // count and ids from 1000 remain.
    world.Carousel().UpdateData(
        {Banner(), Category("", world.categories[1]), Category("b", world.categories[1])});
    world.Frames(1);
    EXPECT_TRUE(Debug::Contains("CategoryCell.UpdateContent failed: input cannot be empty"));
    EXPECT_EQ(row._categoryTitle->text(), "A");
    EXPECT_EQ(row.Scroll->Count(), 6);
    EXPECT_EQ(world.ShownIds(row).front(), 1000);
}

TEST(Carousel, BuildingAndScrollingDecodesNoPicture) {
    MenuWorld world;
    int decoded = 0;
    // One page serves all 30 × 34 = 1020 sprites, and its loader counts how often it runs. A
    // single access to pixels anywhere in the menu would raise the count.
    auto page = Texture2D::Lazy(128, 160, [&decoded] {
        ++decoded;
        return Texture2D(128, 160).EncodeToPNG();
    });
    std::vector<SkinArray> categories;
    std::vector<CategroiresItemData> rows{Banner()};
    for (int i = 0; i < 30; ++i) {
        // The ids start at 100 × i and run for 34, so the categories do not overlap.
        categories.push_back(MakeSkins(34, "c" + std::to_string(i) + "_", 100 * i));
        rows.push_back(Category("c" + std::to_string(i), categories.back()));
        for (const Skin& s : *categories.back()) {
            world.sprites.push_back(Sprite::Create(page, {0, 0, 128, 160}, {0.5f, 0.5f}));
            world.sprites.back()->SetName(s.title);
        }
    }
    world.LoadMenu();
    world.Carousel().UpdateData(rows);
    for (int i = 0; i < 20; ++i) {
        world.Carousel().JumpTo(i, Alignment::Upper);
        world.Frames(1);
    }
    // Shows that rows were really built while jumping; without rows, a count of zero decodes would
    // prove nothing.
    EXPECT_GT(world.Carousel().PoolSize(), 2);
    EXPECT_EQ(decoded, 0);
    EXPECT_FALSE(page->IsLoaded());
}

TEST(Carousel, OverAStripTheVerticalWheelScrollsTheCarouselAndTheSidewaysWheelTheStrip) {
    CarouselWorld world({30, 30, 30, 30});
    CategoryCell& row = *world.Row(1);
    auto* scroller = world.Carousel().GetComponent<Scroller>();
    ASSERT_NE(scroller, nullptr);
    // The wheel acts on what lies under the mouse, so the pointer is put at the centre of the
    // strip.
    Rect r = dynamic_cast<RectTransform*>(world.Strip(row).transform())->WorldRect();
    world.engine().input().MouseMove({r.x + r.width / 2, r.y + r.height / 2});
    float carousel = scroller->position();

    world.engine().input().Wheel({0, -1});
    world.Frames(1);
    EXPECT_GT(scroller->position(), carousel);
    // The strip gets the event first but must pass on the part it cannot use, without moving
    // itself.
    EXPECT_FLOAT_EQ(world.StripOffset(row), 0);

    // Once the carousel has settled, the strip is under the mouse again.
    world.Frames(60);
    // The row has moved with the carousel, so its rectangle is read again before the mouse is
    // placed.
    r = dynamic_cast<RectTransform*>(world.Strip(row).transform())->WorldRect();
    world.engine().input().MouseMove({r.x + r.width / 2, r.y + r.height / 2});
    // Taken anew after the settling frames, so that the last check sees movement caused by the
    // sideways wheel and not by the earlier scroll.
    carousel = scroller->position();
    world.engine().input().Wheel({1, 0});
    world.Frames(1);
    EXPECT_LT(world.StripOffset(row), -50);
    EXPECT_FLOAT_EQ(scroller->position(), carousel);
}
