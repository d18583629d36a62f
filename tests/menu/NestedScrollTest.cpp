/*
 * Checks which of two nested lists follows the finger: the strip of skins in a carousel row, or
 * the carousel around it. Nested fills the carousel and aims the finger at the middle of one
 * strip. SecondScrollRect decides when the drag begins; to hand it over, it disables the strip
 * while the carousel's scroller drags, and the release undoes this. The later tests add their own
 * objects through extra, so that these exist while the scene is built. The last one covers
 * ScrollSelector, which switches rows off by how far the finger has moved vertically.
 */
#include "tests/menu/MenuWorld.h"

#include "menu/ScrollSelector.h"
#include "menu/SecondScrollRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scroller.h"
#include "scenes/kit/UiKit.h"

#include <gtest/gtest.h>

using namespace engine;
using menutest::MakeSkins;
using menutest::MenuWorld;

namespace {

struct Nested : MenuWorld {
    Nested() {
        // Categories "a" to "f" get ids from 100, 200 and so on; with 25 skins each, the ranges
        // never overlap.
        for (int i = 0; i < 6; ++i)
            categories.push_back(MakeSkins(25, std::string(1, char('a' + i)), 100 * (i + 1)));
        sprites = menutest::ThumbnailsFor(categories);
        LoadMenu();
        // This leading item has no skins and shifts the categories by one, so item 3 is category
        // "c".
        std::vector<CategroiresItemData> rows{{"", nullptr, true}};
        for (size_t i = 0; i < categories.size(); ++i)
            rows.push_back({std::string(1, char('a' + i)), categories[i], false});
        Carousel().UpdateData(rows);
        Frames(1);
        // Start in the middle of the list so a drag either way shows as a move.
        Carousel().JumpTo(3, Alignment::Upper);
        Frames(1);
        // Row and centre are read only after the jump has had its frame, because scrolling changes
        // which cell shows item 3 and where its strip lies.
        row = Row(3);
        strip = row->Scroll->scrollRect();
        second = strip->GetComponent<SecondScrollRect>();
        centre = strip->rectTransform()->WorldRect().center();
    }
    float StripX() const { return strip->content()->anchoredPosition().x; }
    float CarouselAt() const { return parts.carousel->scroller()->position(); }

    std::vector<SkinArray> categories;
    CategoryCell* row = nullptr;
    ScrollRect* strip = nullptr;
    SecondScrollRect* second = nullptr;
    Vector2 centre;
};

} // namespace

// One drag to try. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct DragCase {
    const char* name;
    Vector2 step; // each of two moves, screen pixels (y up)
    bool carouselTakesIt;
};

class NestedScroll : public ::testing::TestWithParam<DragCase> {};

TEST_P(NestedScroll, TheDirectionAtTheStartDecidesWhoScrolls) {
    Nested world;
    ASSERT_NE(world.second, nullptr);
    // The strip must have found the carousel's own scroller, or a drag handed over would move
    // something else.
    EXPECT_EQ(world.parts.carousel->scroller(), world.second->OtherScrollRect.Get());
    float stripBefore = world.StripX(), carouselBefore = world.CarouselAt();

    world.Down(world.centre);
    world.Frames(1);
    // The first move sets the direction and the second continues it: a step of (10, -30) ends at
    // (20, -60) from the press.
    world.Move(world.centre + GetParam().step);
    world.Frames(1);
    world.Move(world.centre + GetParam().step * 2.0f);
    world.Frames(1);
    const bool handed = GetParam().carouselTakesIt;
    EXPECT_EQ(world.second->ScrollOther(), handed);
    EXPECT_EQ(world.strip->enabled(), !handed);
    EXPECT_EQ(world.parts.carousel->scroller()->isDragging(), handed);
    if (handed) {
        // The list that does not get the drag must stay exactly where it was, so the two never
        // scroll together.
        EXPECT_FLOAT_EQ(world.StripX(), stripBefore);
        EXPECT_NE(world.CarouselAt(), carouselBefore);
    } else {
        EXPECT_NE(world.StripX(), stripBefore);
        EXPECT_FLOAT_EQ(world.CarouselAt(), carouselBefore);
    }

    world.Up(world.centre + GetParam().step * 2.0f);
    world.Frames(1);
    EXPECT_FALSE(world.second->ScrollOther());
    EXPECT_TRUE(world.strip->enabled());
    EXPECT_FALSE(world.parts.carousel->scroller()->isDragging());
}

// The larger component decides, whatever its sign: 30 up or down against 10 sideways goes to the
// carousel. The diagonal case is a tie, 20 against 20, and stays with the strip.
INSTANTIATE_TEST_SUITE_P(Drags, NestedScroll,
                         ::testing::Values(DragCase{"Down30Sideways10", {10, -30}, true},
                                           DragCase{"Up30Sideways10", {-10, 30}, true},
                                           DragCase{"Sideways30Down10", {-30, -10}, false},
                                           DragCase{"Diagonal45", {-20, -20}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NestedScroll, AfterAHandedOverDragTheStripScrollsAgain) {
    Nested world;
    world.Drag(world.centre, world.centre + Vector2(10, -40));
    // Half a second lets the carousel's movement die down before positions are measured.
    world.Frames(30);
    // The strip moved along with the carousel, so the old centre may no longer lie on it.
    world.centre = world.strip->rectTransform()->WorldRect().center();
    float before = world.StripX();
    world.Down(world.centre);
    world.Frames(1);
    world.Move(world.centre + Vector2(-30, 0));
    world.Frames(1);
    world.Move(world.centre + Vector2(-80, 0));
    world.Frames(1);
    EXPECT_FALSE(world.second->ScrollOther());
    // The finger travels 80 pixels to the left, but only a move of more than 40 is required, which
    // leaves room for distance used up before the drag begins.
    EXPECT_LT(world.StripX(), before - 40);
    world.Up(world.centre + Vector2(-80, 0));
    world.Frames(1);
}

TEST(NestedScroll, AScrollRectOfBothDirectionsLogsAndHandsOverOnlySidewaysDrags) {
    MenuWorld world;
    SecondScrollRect* second = nullptr;
    world.extra = [&] {
        GameObject* g = kit::MakeRect("Both", world.parts.canvas->transform());
        GameObject* content = kit::MakeRect("Content", g->transform());
        auto* scroll = g->AddComponent<ScrollRect>();
        scroll->SetContent(content->rectTransform());
        scroll->SetHorizontal(true);
        scroll->SetVertical(true);
        // Added last, because the component looks at the directions of its ScrollRect while it is
        // being set up.
        second = g->AddComponent<SecondScrollRect>();
    };
    world.LoadMenu();
    EXPECT_TRUE(Debug::Contains(
        "You have added the SecondScrollRect to a scroll view that already has both directions selected"));
    ASSERT_TRUE(second->ScrollOtherHorizontally());

    PointerEventData down;
    // The handlers are called directly, without a finger. From the press at (200, 200) this event
    // moves 40 up and 0 sideways, so the scroll rect keeps the drag.
    down.pressPosition = {200, 200};
    down.position = {200, 240};
    second->OnBeginDrag(down);
    EXPECT_FALSE(second->ScrollOther());
    second->OnEndDrag(down);
    PointerEventData across = down;
    // The copy keeps the press position, so this is 50 sideways against 10 up, and the drag is
    // handed over.
    across.position = {250, 210};
    second->OnBeginDrag(across);
    EXPECT_TRUE(second->ScrollOther());
    second->OnEndDrag(across);
    EXPECT_FALSE(second->ScrollOther());
}

TEST(NestedScroll, WithoutAnObjectTaggedVerticalTheComponentCannotBeSetUp) {
    MenuWorld world;
    world.extra = [&] {
        // The tag has to go before the component is added, since the search for the scroller
        // happens in Awake. The failure ends up in the log and LoadMenu still returns.
        world.parts.carousel->gameObject()->SetTag("Untagged");
        GameObject* g = kit::MakeRect("Strip", world.parts.canvas->transform());
        g->AddComponent<ScrollRect>()->SetContent(kit::MakeRect("Content", g->transform())->rectTransform());
        g->AddComponent<SecondScrollRect>();
    };
    world.LoadMenu();
    EXPECT_TRUE(Debug::Contains(
        "SecondScrollRect.Awake failed: SecondScrollRect needs a Scroller on an object tagged "
        "\"Vertical\""));
}

TEST(ScrollSelector, IdleUntilSetUpThenRowsFollowOnlySmallVerticalMoves) {
    MenuWorld world;
    ScrollSelector* selector = nullptr;
    ScrollRect *vertical = nullptr, *row = nullptr;
    world.extra = [&] {
        Transform* canvas = world.parts.canvas->transform();
        vertical = kit::MakeRect("Vertical list", canvas)->AddComponent<ScrollRect>();
        row = kit::MakeRect("Row", canvas)->AddComponent<ScrollRect>();
        selector = kit::MakeRect("Selector", canvas)->AddComponent<ScrollSelector>();
        // Only the vertical list is given here. The rows arrive later through SetUp, and until
        // then the selector does nothing.
        selector->_verticalScrollRect = vertical;
    };
    world.LoadMenu();
    // Leaves the finger down so that the state can be checked during the touch; the caller has to
    // lift it.
    auto moveBy = [&](float dy) {
        world.Down({100, 500});
        world.Frames(1);
        world.Move({104, 500 + dy});
        world.Frames(1);
    };
    // Far beyond the distance that switches the row off further down, yet it stays enabled because
    // SetUp has not been called.
    moveBy(40);
    EXPECT_TRUE(row->enabled());
    world.Up({104, 540});
    world.Frames(1);

    selector->SetUp({Ref<ScrollRect>(row)});
    ASSERT_TRUE(selector->IsOn());
    moveBy(10);
    EXPECT_TRUE(row->enabled());
    EXPECT_TRUE(Debug::Contains("10"));
    // This is 1 pixel from the last position but 11 from the start of the touch. The row goes off,
    // so the distance counts from the start: 10 is still accepted and 11 is not.
    world.Move({104, 511});
    world.Frames(1);
    EXPECT_FALSE(row->enabled());
    EXPECT_TRUE(vertical->enabled());
    world.Up({104, 511});
    world.Frames(1);
    // A new touch enables every list again.
    world.Down({100, 500});
    world.Frames(1);
    EXPECT_TRUE(row->enabled());
    world.Up({100, 500});
    world.Frames(1);
}
