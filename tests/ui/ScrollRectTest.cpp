/*
 * Checks how a ScrollRect turns drags, wheel steps, release speed and normalized positions into an
 * offset of its content. The fixture scrolls vertically with inertia off: Y() is -600 with the
 * content's top at the view's top, 0 with its bottom at the view's bottom, and grows as the finger
 * moves up. Gestures go through the input and event system one frame at a time, so their result
 * can be read right after the call. Tests that need a horizontal strip, inertia or a certain end
 * behaviour set it themselves.
 */
#include "platform/ui/ScrollRect.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 540 x 400 view at the bottom of the screen over a 540 x 1000 content whose top is at the
// view's top.
struct ScrollFixture : ::testing::Test {
    UiTest t;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        t.events->SetDragThreshold(0);
        Canvas* canvas = t.MakeCanvas();
        auto* view = UiTest::Box("View", canvas->transform(), 0, 0, 540, 400);
        // -600 + 1000 = 400, the view's height, so the tops meet; 1000 - 400 leaves 600 units to
        // scroll.
        content = UiTest::Box("Content", view->transform(), 0, -600, 540, 1000)->rectTransform();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
    }
    float Y() const { return content->anchoredPosition().y; }
    // Down, a 1 px move that starts the drag, then the rest of the way in one move.
    void Pull(float dy) {
        // Movement counts from where the drag begins, so the content follows dy alone. The finger
        // stays down; a test that needs the release lifts it itself.
        t.Down({270, 200});
        t.Move({270, 201});
        t.Move({270, 201 + dy});
    }
};

TEST_F(ScrollFixture, DragMovesTheContentAlongItsAxisOnly) {
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener("Test.Changed", [&](Vector2 v) { changes.push_back(v); });
    t.Down({270, 200});
    t.Move({271, 201});
    t.Move({371, 301});
    EXPECT_FLOAT_EQ(Y(), -500);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    t.Up({371, 301});
    t.Frames(30);
    EXPECT_FLOAT_EQ(Y(), -500) << "no inertia, inside the ends";
    ASSERT_FALSE(changes.empty());
    // 1 is the top; 100 of the 600 units scrolled gives about 0.833.
    EXPECT_NEAR(changes.back().y, 1 - 100.0f / 600, 1e-4f);
}

struct EndCase {
    MovementType type;
    bool movesWhilePulled;
    // Read only when movesWhilePulled is true: the content goes as far as the finger, or else is
    // stretched less.
    bool fullDistance;
    // Whether the content is at its top after the release; true for Clamped too, since it never
    // left.
    bool returns;
};

class ScrollEnds : public ScrollFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ScrollEnds, PullingPastTheTop) {
    const EndCase& c = GetParam();
    scroll->SetMovementType(c.type);
    Pull(-200); // finger down: the content follows it past its top
    // Positive when the content hangs below its top position: a Y() of -800 gives 200.
    float pulled = -600 - Y();
    if (!c.movesWhilePulled) {
        EXPECT_FLOAT_EQ(pulled, 0);
    } else if (c.fullDistance) {
        EXPECT_FLOAT_EQ(pulled, 200);
    } else {
        EXPECT_GT(pulled, 10);
        EXPECT_LT(pulled, 200) << "stretched less than the finger moved";
    }
    t.Up({270, 1});
    t.Frames(60);
    if (c.returns) {
        EXPECT_NEAR(Y(), -600, 0.01f);
    } else {
        EXPECT_FLOAT_EQ(Y(), -800);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollEnds,
                         ::testing::Values(EndCase{MovementType::Clamped, false, false, true},
                                           EndCase{MovementType::Elastic, true, false, true},
                                           EndCase{MovementType::Unrestricted, true, true, false}));

TEST_F(ScrollFixture, ClampedStopsAtTheBottomEnd) {
    scroll->SetMovementType(MovementType::Clamped);
    // More than the 600 units there are, so the end has to stop it.
    Pull(900);
    EXPECT_FLOAT_EQ(Y(), 0) << "the content's bottom meets the view's bottom";
}

TEST_F(ScrollFixture, DisabledScrollRectIgnoresDrags) {
    scroll->SetEnabled(false);
    Pull(100);
    EXPECT_FLOAT_EQ(Y(), -600);
    // The calls below go round the event system, so the ScrollRect itself has to refuse them while
    // disabled.
    PointerEventData data;
    data.position = {0, 0};
    scroll->OnBeginDrag(data);
    data.position = {0, 300};
    scroll->OnDrag(data);
    EXPECT_FLOAT_EQ(Y(), -600) << "direct calls too";
}

TEST_F(ScrollFixture, DisablingMidDragEndsIt) {
    Pull(50);
    EXPECT_FLOAT_EQ(Y(), -550);
    scroll->SetEnabled(false);
    t.Move({270, 400});
    scroll->SetEnabled(true);
    // The finger is still down, but disabling ended the drag and enabling does not resume it.
    t.Move({270, 450});
    t.Up({270, 450});
    EXPECT_FLOAT_EQ(Y(), -550);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollFixture, InertiaCarriesTheContentOnAndSlowsDown) {
    scroll->SetInertia(true);
    t.Down({270, 100});
    // 30 units per frame of 1/60 s, about 1800 a second upward.
    for (int i = 1; i <= 5; ++i)
        t.Move({270, 100.0f + 30 * i});
    t.Up({270, 250});
    float atRelease = Y();
    float speedAtRelease = scroll->velocity().y;
    EXPECT_GT(speedAtRelease, 0);
    t.Frames(10);
    EXPECT_GT(Y(), atRelease);
    EXPECT_LT(scroll->velocity().y, speedAtRelease);
    t.Frames(300);
    // An exact comparison: the speed has to reach zero, not just become small.
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
}

TEST_F(ScrollFixture, MouseWheelOverTheViewScrolls) {
    scroll->SetScrollSensitivity(50);
    t.engine.input().MouseMove({270, 200});
    t.engine.input().Wheel({0, -1}); // wheel down shows what lies below
    t.Frames(1);
    EXPECT_FLOAT_EQ(Y(), -550);
    // The view ends at y 400, so the wheel at 600 misses it.
    t.engine.input().MouseMove({270, 600}); // off the view
    t.engine.input().Wheel({0, -1});
    t.Frames(1);
    EXPECT_FLOAT_EQ(Y(), -550);
}

// A strip across the screen: wheel down or right shows what lies to the right; a strip that
// leaves the wheel's other axis to an outer list ignores the vertical wheel.
TEST_F(ScrollFixture, TheWheelOverAStrip) {
    struct Case {
        Vector2 wheel;
        bool eitherAxis;
        // The expected offset after one wheel step from -500.
        float x;
    };
    const Case cases[] = {
        {{0, -1}, true, -550},  {{1, 0}, true, -550},  {{-1, 0}, true, -450},
        {{0, -1}, false, -500}, {{1, 0}, false, -550},
    };
    // 1600 wide in a 540 view allows offsets from -1060 to 0, so a step of 50 from -500 meets no
    // end either way.
    content->SetSizeDelta({1600, 400});
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetScrollSensitivity(50);
    t.engine.input().MouseMove({270, 200});
    for (const Case& c : cases) {
        // Puts the offset back, so a case does not depend on the one before it.
        content->SetAnchoredPosition({-500, -600});
        scroll->SetWheelTakesEitherAxis(c.eitherAxis);
        t.engine.input().Wheel(c.wheel);
        t.Frames(1);
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.x)
            << c.wheel.x << "," << c.wheel.y << " " << c.eitherAxis;
    }
}

TEST_F(ScrollFixture, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    // Y() is -600 times the normalized value: 0 gives 0 and 0.5 gives -300.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 0, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), -300, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
}

} // namespace
