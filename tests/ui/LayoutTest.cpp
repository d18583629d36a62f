/*
 * Checks where the grid, vertical and horizontal layout groups place their children, and how a
 * fitter sizes its object to the content. Each test builds a parent of known size, fills it with
 * boxes, runs the layout by ForceLayout or by a frame, and compares screen rectangles. As y grows
 * upwards, rows further down have smaller y values.
 */
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct LayoutFixture : ::testing::Test {
    UiTest t;
    Canvas* canvas = nullptr;
    void SetUp() override { canvas = t.MakeCanvas(); }
    // The boxes are all created at (0, 0), so any other position a test finds was set by the
    // layout.
    std::vector<GameObject*> Children(GameObject* parent, int n, float w, float h) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(UiTest::Box("Child" + std::to_string(i), parent->transform(), 0, 0, w, h));
        return out;
    }
};

// One row of the grid table. The name becomes part of the test's name, so it must be unique and
// hold just letters, digits or underscores.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    TextAnchor alignment;
    int children;
    // Screen rects of the first, second and last child.
    Rect first, second, last;
};

// Joins the existing fixture with the parameter access of GoogleTest, since a test can have one
// fixture class.
class GridPositions : public LayoutFixture, public ::testing::WithParamInterface<GridCase> {};

// A 400 x 300 grid at (0, 0) with 100 x 50 cells, spacing (10, 20) and padding 5 all round.
TEST_P(GridPositions, CellsFillRowsFromTheUpperLeft) {
    const GridCase& c = GetParam();
    auto* panel = UiTest::Box("Grid", canvas->transform(), 0, 0, 400, 300, false);
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    grid->SetPadding({5, 5, 5, 5});
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    grid->SetChildAlignment(c.alignment);
    // The children are 30 x 30, so the expected 100 x 50 shows that the grid gives them the cell
    // size. The checks read the first two, so a table row needs at least two children.
    auto kids = Children(panel, c.children, 30, 30);
    // Lays out at once, without running a frame.
    grid->ForceLayout();
    EXPECT_EQ(kids[0]->rectTransform()->WorldRect(), c.first);
    EXPECT_EQ(kids[1]->rectTransform()->WorldRect(), c.second);
    EXPECT_EQ(kids.back()->rectTransform()->WorldRect(), c.last);
}

// The first row's y is 300 - 5 - 50 = 245, and the next is 50 + 20 lower at 175. Columns are 100 +
// 10 apart, so x runs 5, 115, 225. In the flexible case three columns need 320 of the 390
// available and a fourth would need 430; its count of 1 has no effect there.
INSTANTIATE_TEST_SUITE_P(Table, GridPositions,
                         ::testing::Values(
                             // Three columns fit in 390: rows at y 245, 175.
                             GridCase{"Flexible",
                                      GridLayoutGroup::Constraint::Flexible,
                                      1,
                                      TextAnchor::UpperLeft,
                                      5,
                                      {5, 245, 100, 50},
                                      {115, 245, 100, 50},
                                      {115, 175, 100, 50}},
                             GridCase{"TwoColumns",
                                      GridLayoutGroup::Constraint::FixedColumnCount,
                                      2,
                                      TextAnchor::UpperLeft,
                                      3,
                                      {5, 245, 100, 50},
                                      {115, 245, 100, 50},
                                      {5, 175, 100, 50}},
                             // Block of 2 x 210 wide centred in 390: starts at 5 + 90.
                             GridCase{"Centred",
                                      GridLayoutGroup::Constraint::FixedColumnCount,
                                      2,
                                      TextAnchor::UpperCenter,
                                      4,
                                      {95, 245, 100, 50},
                                      {205, 245, 100, 50},
                                      {205, 175, 100, 50}},
                             GridCase{"OneRow",
                                      GridLayoutGroup::Constraint::FixedRowCount,
                                      1,
                                      TextAnchor::UpperLeft,
                                      3,
                                      {5, 245, 100, 50},
                                      {115, 245, 100, 50},
                                      {225, 245, 100, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutFixture, InactiveChildrenTakeNoCell) {
    auto* panel = UiTest::Box("Grid", canvas->transform(), 0, 0, 400, 300, false);
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    auto kids = Children(panel, 3, 10, 10);
    // The first cell goes to the next active child, so kids[1] sits at x 0 and not at 100. Its y
    // is 300 - 100 = 200, with the default cell of 100 x 100 and no spacing.
    kids[0]->SetActive(false);
    t.Frames(1); // laid out after the updates
    EXPECT_EQ(kids[1]->rectTransform()->WorldRect(), (Rect{0, 200, 100, 100}));
    EXPECT_EQ(kids[2]->rectTransform()->WorldRect(), (Rect{100, 200, 100, 100}));
}

TEST_F(LayoutFixture, VerticalGroupStacksAndTheFitterSizesTheContent) {
    // Content anchored to the top of a 540 x 960 panel, growing downwards.
    auto* content = GameObject::CreateUI("Content", canvas->transform());
    auto* rt = content->rectTransform();
    // The anchors stretch the content along the parent's top edge, so a size delta of 0 gives the
    // full width of 540. With the pivot at the top too, added height extends downwards and the top
    // edge stays at 960.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 10});
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected rectangles show: A starts at x 10 and
    // its top edge is 20 below 960.
    group->SetPadding({10, 10, 20, 30});
    group->SetSpacing(5);
    // Stretches the children from 100 to 540 - 10 - 10 = 520 wide, while their heights of 100 and
    // 40 are kept.
    group->SetChildControlWidth(true);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* a = UiTest::Box("A", content->transform(), 0, 0, 100, 100);
    auto* b = UiTest::Box("B", content->transform(), 0, 0, 100, 40);
    group->ForceLayout();
    // Top padding, A, spacing, B and bottom padding add up to 195, which replaces the initial
    // height of 10.
    EXPECT_FLOAT_EQ(rt->Size().y, 20 + 100 + 5 + 40 + 30);
    EXPECT_EQ(a->rectTransform()->WorldRect(), (Rect{10, 960 - 120, 520, 100}));
    // B's lower edge is 20 + 100 + 5 + 40 = 165 below the top.
    EXPECT_EQ(b->rectTransform()->WorldRect(), (Rect{10, 960 - 165, 520, 40}));
}

TEST_F(LayoutFixture, HorizontalGroupLinesUpLeftToRightWithAlignment) {
    auto* row = UiTest::Box("Row", canvas->transform(), 0, 0, 500, 100, false);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildAlignment(TextAnchor::MiddleRight);
    auto kids = Children(row, 2, 50, 40);
    group->ForceLayout();
    // The block is 50 + 10 + 50 = 110 wide, so right alignment starts it at 500 - 110 = 390 and
    // puts the second child at 390 + 60 = 450. Vertically centred, a child starts at (100 - 40) /
    // 2 = 30. The children keep their own size here.
    EXPECT_EQ(kids[0]->rectTransform()->WorldRect(), (Rect{390, 30, 50, 40}));
    EXPECT_EQ(kids[1]->rectTransform()->WorldRect(), (Rect{450, 30, 50, 40}));
}

} // namespace
