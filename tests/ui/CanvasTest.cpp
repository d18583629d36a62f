/*
 * Checks how a canvas turns layout units into screen rectangles: the scale factor, its effect on
 * children, nesting, and placement by anchors and pivot. The scale and placement tests run a table
 * of cases through one check each, while the others build a small scene with UiTest. Positions are
 * read from WorldRect, which is in screen pixels with y growing upwards.
 */
#include "platform/ui/Canvas.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct ScaleCase {
    Vector2 screen;
    Vector2 reference;
    float match;
    float factor;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FactorFollowsTheMatchBetweenWidthAndHeight) {
    const ScaleCase& c = GetParam();
    EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, c.reference, c.match), c.factor, 1e-4f);
}

// A screen of 1080 x 960 against 1080 x 1920 has ratios of 1 in width and 0.5 in height. A match
// of 0 takes the width ratio and 1 the height ratio. At equal shapes, as in the first two rows,
// both give 0.5.
INSTANTIATE_TEST_SUITE_P(Table, CanvasScale,
                         ::testing::Values(ScaleCase{{540, 960}, {1080, 1920}, 0, 0.5f},
                                           ScaleCase{{540, 960}, {1080, 1920}, 1, 0.5f},
                                           ScaleCase{{1080, 960}, {1080, 1920}, 0, 1.0f},
                                           ScaleCase{{1080, 960}, {1080, 1920}, 1, 0.5f},
                                           // Halfway in log space: sqrt(1 * 0.5).
                                           ScaleCase{{1080, 960}, {1080, 1920}, 0.5f, 0.70710677f}));

TEST(Canvas, ReferenceUnitsBecomeScreenPixels) {
    UiTest t(540, 960);
    Canvas* canvas = t.MakeCanvas("Canvas", {1080, 1920});
    auto* box = UiTest::Box("Box", canvas->transform(), 200, 400, 100, 100);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->rectTransform()->Size(), Vector2(1080, 1920));
    // Halved by the scale factor: (200, 400) becomes (100, 200) and 100 units become 50 pixels.
    EXPECT_EQ(box->rectTransform()->WorldRect(), (Rect{100, 200, 50, 50}));
}

TEST(Canvas, FollowsAScreenSizeChange) {
    UiTest t(540, 960);
    Canvas* canvas = t.MakeCanvas("Canvas", {1080, 1920});
    auto* full = GameObject::CreateUI("Full", canvas->transform());
    full->rectTransform()->Stretch();
    t.engine.app().screenWidth = 1080;
    t.engine.app().screenHeight = 1920;
    // The new size is picked up by running a frame; the checks below rely on it.
    t.Frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(full->rectTransform()->WorldRect(), (Rect{0, 0, 1080, 1920}));
}

TEST(Canvas, NestedCanvasKeepsItsTransformAndInheritsSorting) {
    UiTest t;
    Canvas* root = t.MakeCanvas();
    root->SetSortingOrder(4);
    auto* inner = UiTest::Box("Inner", root->transform(), 10, 20, 30, 40, false);
    auto* nested = inner->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    EXPECT_EQ(inner->rectTransform()->WorldRect(), (Rect{10, 20, 30, 40}));
    // 4 comes from the root, as the nested canvas has no override yet; its own order counts once
    // overriding is turned on.
    EXPECT_EQ(nested->EffectiveSortingOrder(), 4);
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(9);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 9);
}

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world;
};

class RectPlacement : public ::testing::TestWithParam<AnchorCase> {};

// A 400 x 300 parent at (100, 50) on the screen.
TEST_P(RectPlacement, AnchorsAndPivotGiveTheScreenRect) {
    const AnchorCase& c = GetParam();
    UiTest t;
    Canvas* canvas = t.MakeCanvas();
    auto* parent = UiTest::Box("Parent", canvas->transform(), 100, 50, 400, 300, false);
    auto* child = GameObject::CreateUI("Child", parent->transform());
    auto* rt = child->rectTransform();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetSizeDelta(c.sizeDelta);
    // In the StretchedWithInset row the anchors span the parent, so sizeDelta is added to its
    // size: 400 - 20 = 380 and 300 - 40 = 260. With a centred pivot the inset is split evenly,
    // giving x = 100 + 10 = 110 and y = 50 + 20 = 70.
    EXPECT_EQ(rt->WorldRect(), c.world);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RectPlacement,
    ::testing::Values(
        AnchorCase{"CentredDefault",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 100},
                   {250, 150, 100, 100}},
        AnchorCase{"LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {110, 70, 50, 60}},
        AnchorCase{"TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 60}, {450, 290, 50, 60}},
        AnchorCase{
            "StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 70, 380, 260}},
        AnchorCase{"TopStretchRow", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}, {100, 260, 400, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
