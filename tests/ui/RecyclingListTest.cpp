/*
 * Checks a horizontal list that shows many items through a few reused views. The fixture plugs in
 * handlers that log fills and pulls and give every item a width of 150, so an item's place is 150
 * times its index. Tests set a count with Initialize, drag the strip, step frames until it rests,
 * then compare visible indices, logs and screen rectangles. The handlers go in before Initialize,
 * which fills the first views at once.
 */
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

using namespace engine;

namespace {

// A 540 x 200 strip at the bottom left of the screen; items 150 wide.
struct StripFixture : ::testing::Test {
    UiTest t;
    ScrollRect* scroll = nullptr;
    RecyclingList* list = nullptr;
    RectTransform* content = nullptr;
    // The item each view was last filled with; refilling a reused view overwrites its entry.
    std::map<GameObject*, int> filled;
    std::vector<int> fills;
    std::vector<int> pulls;

    void SetUp() override {
        // With no threshold a 1 px move starts a drag, which DragBy relies on.
        t.events->SetDragThreshold(0);
        Canvas* canvas = t.MakeCanvas();
        auto* view = UiTest::Box("Strip", canvas->transform(), 0, 0, 540, 200);
        auto* c = GameObject::CreateUI("Content", view->transform());
        content = c->rectTransform();
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({0, 0});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        list = view->AddComponent<RecyclingList>();
        list->SetItemTemplate([](Transform* parent) {
            auto* g = GameObject::CreateUI("Item", parent);
            g->rectTransform()->SetAnchors({0, 0}, {0, 1});
            // The width handler's 150 replaces this 100, as ExpectViewsMatchItems checks.
            g->rectTransform()->SetSizeDelta({100, 0});
            g->AddComponent<Image>();
            return g;
        });
        list->SetFillHandler([this](int index, GameObject* item) {
            filled[item] = index;
            fills.push_back(index);
        });
        list->SetWidthHandler([](int) { return 150; });
        list->SetPullHandler([this](int direction) { pulls.push_back(direction); });
    }

    void DragBy(float dx) {
        // The 1 px move only starts the drag, so the content travels dx from there. A negative dx
        // moves toward later items.
        t.Down({300, 100});
        t.Move({301, 100});
        t.Move({301 + dx, 100});
        t.Up({301 + dx, 100});
    }

    // Every shown view was filled with the item it shows and sits where that item belongs.
    void ExpectViewsMatchItems() {
        float contentLeft = content->WorldRect().xMin();
        for (int index : list->VisibleIndices()) {
            GameObject* view = list->ItemView(index);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(filled[view], index);
            EXPECT_LT(index, list->Count());
            Rect r = view->rectTransform()->WorldRect();
            EXPECT_NEAR(r.xMin(), contentLeft + 150 * index, 1e-3f);
            EXPECT_NEAR(r.width, 150, 1e-3f);
        }
    }
};

TEST_F(StripFixture, FortyItemsKeepASmallPoolWhileScrolling) {
    list->Initialize(40);
    EXPECT_EQ(list->Count(), 40);
    EXPECT_FLOAT_EQ(content->Size().x, 40 * 150);
    // 540 / 150 is 3.6, so item 3 is cut off at the right but counts as visible.
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{0, 1, 2, 3}));
    ExpectViewsMatchItems();
    int most = list->PoolSize();
    for (int i = 0; i < 8; ++i) {
        DragBy(-410);
        t.Frames(2);
        most = std::max(most, list->PoolSize());
        ExpectViewsMatchItems();
    }
    // Integer division: 3 + 2 = 5 views, enough for a cut-off item at each edge, as at offset 100,
    // where items 0 to 4 show.
    EXPECT_LE(most, 540 / 150 + 2);
    // Eight drags of 410 make 3280 units, and 3280 / 150 puts item 21 at the left edge.
    EXPECT_GE(list->VisibleIndices().front(), 20) << "the strip has scrolled far along";
}

TEST_F(StripFixture, ReinitializingWithFewerItemsHoldsExactlyThoseItems) {
    list->Initialize(30);
    DragBy(-2000);
    t.Frames(2);
    // Drops the fills of the 30-item run, so the loop below sees only indices filled since then.
    fills.clear();
    list->Initialize(5);
    EXPECT_EQ(list->Count(), 5);
    EXPECT_FLOAT_EQ(content->Size().x, 5 * 150);
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{0, 1, 2, 3})) << "back at the start";
    // Five items are 750 wide, which leaves 210 to scroll. The drag asks for more, and the frames
    // let the strip settle at 210, where item 0 (0 to 150) is out of view.
    DragBy(-1000);
    t.Frames(60);
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{1, 2, 3, 4})) << "the end of five items";
    for (int index : fills)
        EXPECT_LT(index, 5);
    ExpectViewsMatchItems();
    list->Initialize(0);
    EXPECT_TRUE(list->VisibleIndices().empty());
}

TEST_F(StripFixture, PullPastAnEndCallsThePullHandlerOncePerDrag) {
    list->Initialize(6); // 900 wide: 360 to scroll
    t.Down({300, 100});
    t.Move({301, 100});
    // This move and the next are both past the start, yet they count as one pull.
    t.Move({600, 100});
    t.Move({700, 100});
    t.Up({700, 100});
    EXPECT_EQ(pulls, (std::vector<int>{RecyclingList::kPullStart}));
    t.Frames(60);
    // 360 to reach the far end, then 400 past it.
    DragBy(-360 - 400);
    EXPECT_EQ(pulls, (std::vector<int>{RecyclingList::kPullStart, RecyclingList::kPullEnd}));
    t.Frames(60);
    DragBy(-30);
    EXPECT_EQ(pulls.size(), 2u) << "a drag inside the ends pulls nothing";
}

TEST_F(StripFixture, ItemsAddedAtTheStartKeepTheViewOnTheSameItems) {
    list->Initialize(10);
    DragBy(-300);
    t.Frames(2);
    GameObject* view = list->ItemView(2);
    ASSERT_NE(view, nullptr);
    float x = view->rectTransform()->WorldRect().xMin();
    // The arguments are the new total, how many of those are new, and the end they were added at.
    // Seven in front turn item 2 into item 9 and push it 7 * 150 = 1050 units along the content,
    // which the scroll offset has to make up for.
    list->ApplyDataTo(17, 7, RecyclingList::kPullStart);
    EXPECT_EQ(list->Count(), 17);
    GameObject* moved = list->ItemView(9);
    ASSERT_NE(moved, nullptr);
    EXPECT_NEAR(moved->rectTransform()->WorldRect().xMin(), x, 1e-3f);
    ExpectViewsMatchItems();
    list->ApplyDataTo(20, 3, RecyclingList::kPullEnd);
    EXPECT_NEAR(list->ItemView(9)->rectTransform()->WorldRect().xMin(), x, 1e-3f);
}

TEST_F(StripFixture, BadCountsAreRefused) {
    EXPECT_THROW(list->Initialize(-1), std::invalid_argument);
    // 6 new items out of a total of 5 cannot be. Zero, unlike a negative count, is accepted by
    // Initialize.
    EXPECT_THROW(list->ApplyDataTo(5, 6, RecyclingList::kPullEnd), std::invalid_argument);
    EXPECT_THROW(list->ApplyDataTo(-1, 0, RecyclingList::kPullEnd), std::invalid_argument);
}

} // namespace
