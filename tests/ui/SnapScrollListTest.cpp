/*
 * Checks a list that scrolls rows through a small pool of cells and comes to rest on whole rows.
 * The list gives a cell its item through UpdateContent; RowCell keeps the title and counts the
 * bind in the context it shares with the list, so tests can compare a cell with the item at its
 * index and count rebinds. Positions are mostly read as a row's top edge on the screen: at the
 * start row k has its top at 400 - 100 * k. Jumps and layout changes show at once, while snapping
 * and timed scrolls need frames to be stepped.
 */
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Scroller.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct RowData {
    std::string title;
};

struct RowContext {
    int selectedIndex = -1;
    // Goes up once per UpdateContent. Tests take the difference around a call, since the first
    // fill counts too.
    int binds = 0;
};

class RowCell : public SnapScrollCell<RowData, RowContext> {
    SKINSHELF_COMPONENT(RowCell)
public:
    std::string shown;
    // Tests expect 1 in each cell: set-up belongs to the cell, not to the item it shows.
    int initialized = 0;
    void Initialize() override { ++initialized; }
    void UpdateContent(const RowData& item) override {
        shown = item.title;
        ++Context().binds;
    }
};

class RowList : public SnapScrollList<RowData, RowContext> {
    SKINSHELF_COMPONENT(RowList)
public:
    // Has to agree with the 100 the template builds, or rows would overlap or leave gaps.
    float size = 100;
    // Rows span the view's width; square cells suit a horizontal strip.
    bool rows = true;
    Template CellTemplate() const override {
        // Copies the flag, so rows has to be set before the list takes its template.
        return [rows = rows](Transform* parent) {
            auto* g = GameObject::CreateUI("Row", parent);
            auto* rt = g->rectTransform();
            if (rows) {
                rt->SetAnchors({0, 0.5f}, {1, 0.5f});
                rt->SetSizeDelta({0, 100});
            } else {
                rt->SetSizeDelta({100, 100});
            }
            g->AddComponent<Image>();
            g->AddComponent<RowCell>();
            return g;
        };
    }
    float CellSize() const override { return size; }
};

// Titles are the prefix plus the index, such as B0, so a new prefix shows whether cells were bound
// to the new items.
std::vector<RowData> Rows(int n, const std::string& prefix = "A") {
    std::vector<RowData> out;
    for (int i = 0; i < n; ++i)
        out.push_back({prefix + std::to_string(i)});
    return out;
}

// A 540 x 400 list at the bottom of the screen with rows 100 high.
struct ListFixture : ::testing::Test {
    UiTest t;
    RowList* list = nullptr;
    Scroller* scroller = nullptr;

    void SetUp() override {
        t.events->SetDragThreshold(0);
        Canvas* canvas = t.MakeCanvas();
        auto* view = UiTest::Box("List", canvas->transform(), 0, 0, 540, 400);
        list = view->AddComponent<RowList>();
        scroller = list->scroller();
        scroller->SetInertia(false);
        list->SetSnapAlignment(0);
        list->UpdateContents(Rows(50));
    }
    RowCell* CellFor(int index) const {
        // Hidden cells are passed over even if their index matches. The cast holds because the
        // template puts a RowCell on each row.
        for (SnapScrollCellBase* c : list->Cells())
            if (c->Index() == index && c->IsVisible()) return static_cast<RowCell*>(c);
        return nullptr;
    }
    // The row's top edge on the screen.
    float Top(int index) const {
        RowCell* c = CellFor(index);
        // NAN fails any EXPECT_NEAR, so a row that is not shown fails the check and no null is
        // dereferenced.
        return c ? c->rectTransform()->WorldRect().yMax() : NAN;
    }
    void DragUp(float dy) {
        t.Down({270, 100});
        t.Move({270, 101});
        t.Move({270, 101 + dy});
        t.Up({270, 101 + dy});
    }
    // Every visible cell shows its own item, at its place, with no gaps.
    void ExpectCellsMatchTheirItems(float interval = 100) const {
        std::vector<int> shown;
        for (SnapScrollCellBase* c : list->Cells()) {
            if (!c->IsVisible()) continue;
            auto* row = static_cast<RowCell*>(c);
            EXPECT_EQ(row->shown, list->ItemsSource()[c->Index()].title);
            shown.push_back(c->Index());
        }
        // The pool's order need not follow the items, so the indices are sorted before neighbours
        // are compared.
        std::sort(shown.begin(), shown.end());
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], shown[i - 1] + 1);
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_NEAR(Top(shown[i]), Top(shown[i - 1]) - interval, 1e-3f);
    }
};

TEST_F(ListFixture, StartsAtTheTopWithAPoolSizedToTheViewport) {
    EXPECT_EQ(list->DataCount(), 50);
    EXPECT_NEAR(Top(0), 400, 1e-3f);
    EXPECT_EQ(list->VisibleCellCount(), 4);
    ExpectCellsMatchTheirItems();
    for (SnapScrollCellBase* c : list->Cells())
        EXPECT_EQ(static_cast<RowCell*>(c)->initialized, 1);
}

TEST_F(ListFixture, PoolStaysBoundedWhileScrollingAndCellsFollowTheirItems) {
    int most = 0;
    for (int step = 0; step < 12; ++step) {
        // 1.37 rows, which snaps to 1, so twelve drags end near row 12.
        DragUp(137);
        t.Frames(25);
        most = std::max(most, list->PoolSize());
        ExpectCellsMatchTheirItems();
    }
    // 400 / 100 rows fit, plus one partly shown at each edge.
    EXPECT_LE(most, 6);
    // Scrolled by 37, rows 0 to 4 show: 63 units of the first, three whole rows and 37 units of
    // the last.
    EXPECT_LE(list->VisibleCellCount(), 5);
    EXPECT_GT(scroller->position(), 10) << "the drags reached deep into the list";
}

TEST_F(ListFixture, UpdateContentsRebindsTheCells) {
    int before = list->Context().binds;
    list->UpdateContents(Rows(50, "B"));
    EXPECT_EQ(CellFor(0)->shown, "B0");
    // One bind per visible cell, however many items there are.
    EXPECT_EQ(list->Context().binds - before, list->VisibleCellCount());
    list->UpdateContents(Rows(2, "C"));
    EXPECT_EQ(list->VisibleCellCount(), 2);
    EXPECT_EQ(CellFor(1)->shown, "C1");
    ExpectCellsMatchTheirItems();
    list->UpdateContents({});
    EXPECT_EQ(list->VisibleCellCount(), 0);
}

TEST_F(ListFixture, RefreshRebindsOnlyTheVisibleCells) {
    int before = list->Context().binds;
    list->Refresh();
    EXPECT_EQ(list->Context().binds - before, 4);
}

TEST_F(ListFixture, CellsShareTheListsContext) {
    // Compares addresses: it has to be the same object, not an equal copy.
    EXPECT_EQ(&CellFor(0)->Context(), &list->Context());
}

struct AlignCase {
    float alignment;
    // Where the target row's top edge lands on the screen (the view spans y 0..400).
    float top;
};

class ScrollToAlignment : public ListFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(ScrollToAlignment, TimedScrollLandsExactlyAfterItsDuration) {
    const AlignCase& c = GetParam();
    list->ScrollTo(20, 0.5f, Ease::InOutQuint, c.alignment);
    // Half of the 0.5 s, which is 30 frames at 60 a second.
    t.Frames(15);
    EXPECT_TRUE(scroller->isScrolling());
    // Top gives NAN for a row out of view, and NAN > 1 is false, so that case needs its own test.
    EXPECT_TRUE(CellFor(20) == nullptr || std::fabs(Top(20) - c.top) > 1) << "still on its way";
    t.Frames(15);
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_NEAR(Top(20), c.top, 1e-3f);
    // Tops of 250 or 310 are off the snap positions 400, 300 and 200, so this also checks that
    // snapping leaves a finished scroll alone.
    t.Frames(30);
    EXPECT_NEAR(Top(20), c.top, 1e-3f) << "stays where it landed";
    ExpectCellsMatchTheirItems();
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollToAlignment,
                         ::testing::Values(AlignCase{0, 400}, AlignCase{0.5f, 250}, AlignCase{1, 100},
                                           AlignCase{0.3f, 310}));

TEST_F(ListFixture, JumpToMovesAtOnce) {
    list->JumpTo(30, 0.5f);
    EXPECT_NEAR(Top(30), 250, 1e-3f);
    ExpectCellsMatchTheirItems();
}

TEST_F(ListFixture, TargetsPastTheEndsStopAtTheEnds) {
    // Alignment 0 would put row 49's top at 400 with 300 empty units below it; the list stops with
    // the row's bottom at 0.
    list->JumpTo(49, 0);
    RowCell* last = CellFor(49);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->rectTransform()->WorldRect().yMin(), 0, 1e-3f);
    // A zero duration moves at once, with no frame stepped, and an index before the first row
    // stops at the start.
    list->ScrollTo(-1, 0, Ease::Linear, 0.5f);
    EXPECT_NEAR(Top(0), 400, 1e-3f);
}

struct SnapCase {
    float drag;
    // The row that ends at the top, drag / 100 rounded: 1.3 gives 1 and 1.7 gives 2. A drag of -80
    // pulls past the start and comes back to 0.
    int row;
};

class SnapAfterDrag : public ListFixture, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(SnapAfterDrag, SettlesOnTheNearestRow) {
    DragUp(GetParam().drag);
    t.Frames(30);
    EXPECT_NEAR(Top(GetParam().row), 400, 1e-3f);
    EXPECT_FLOAT_EQ(scroller->position(), std::round(scroller->position()));
}

INSTANTIATE_TEST_SUITE_P(Table, SnapAfterDrag,
                         ::testing::Values(SnapCase{130, 1}, SnapCase{170, 2}, SnapCase{40, 0},
                                           SnapCase{-80, 0}));

TEST_F(ListFixture, WithInertiaAFlickStillEndsOnARow) {
    scroller->SetInertia(true);
    t.Down({270, 100});
    for (int i = 1; i <= 4; ++i)
        t.Move({270, 100.0f + 40 * i});
    t.Up({270, 260});
    t.Frames(120);
    float p = scroller->position();
    // The finger travels at most 160 units, 1.6 rows, so getting past 2 takes inertia.
    EXPECT_GT(p, 2);
    EXPECT_FLOAT_EQ(p, std::round(p));
}

TEST_F(ListFixture, SnappingCanBeSwitchedOff) {
    scroller->SetSnapEnabled(false);
    DragUp(130);
    t.Frames(30);
    // Row 1 starts at 300, and 130 more is 430; snapping would have brought it to 400.
    EXPECT_NEAR(Top(1), 430, 1e-3f);
}

TEST_F(ListFixture, PaddingAndSpacingLayTheRowsOutAgain) {
    list->SetPaddingTop(50);
    EXPECT_NEAR(Top(0), 350, 1e-3f);
    list->SetSpacing(20);
    // 350 - 100 - 20 = 230, so rows are now 120 apart.
    EXPECT_NEAR(Top(1), 230, 1e-3f);
    ExpectCellsMatchTheirItems(120);
}

TEST_F(ListFixture, ElasticEndSpringsBack) {
    // With snapping off, it is the elastic end that brings the rows back.
    scroller->SetSnapEnabled(false);
    t.Down({270, 300});
    t.Move({270, 299});
    t.Move({270, 199});
    EXPECT_LT(Top(0), 400) << "pulled down past the top";
    EXPECT_GT(Top(0), 300) << "less than the finger moved";
    t.Up({270, 199});
    t.Frames(60);
    EXPECT_NEAR(Top(0), 400, 0.2f);
}

TEST(SnapScrollListSetUp, HorizontalListPlacesCellsLeftToRight) {
    UiTest t;
    Canvas* canvas = t.MakeCanvas();
    auto* view = UiTest::Box("Strip", canvas->transform(), 20, 0, 500, 200);
    auto* list = view->AddComponent<RowList>();
    // Set, like the direction, before the first UpdateContents. ListFixture fills its list in
    // SetUp, so this test builds its own.
    list->rows = false;
    list->SetScrollDirection(ScrollDirection::Horizontal);
    list->SetSnapAlignment(0);
    list->UpdateContents(Rows(10));
    int visible = 0;
    for (SnapScrollCellBase* c : list->Cells()) {
        if (!c->IsVisible()) continue;
        ++visible;
        EXPECT_NEAR(c->rectTransform()->WorldRect().xMin(), 20 + 100 * c->Index(), 1e-3f);
    }
    // The view is 500 wide and a cell 100.
    EXPECT_EQ(visible, 5);
}

} // namespace
