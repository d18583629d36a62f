/*
 * Plays touches against the open side menu and checks which of them close it and how the closing
 * slide runs. The OpenSideMenu fixture brings the menu to the open state, Swipe plays one whole
 * gesture, and X gives the panel's place along the slide. After the gesture IsSwiping tells
 * whether a slide has begun; while it runs the panel stays active, and at its end the panel is
 * hidden and no longer counts as opened. The checks on time rest on 60 frames a second.
 */
#include "tests/menu/MenuWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using menutest::MenuWorld;

namespace {

// The frame after opening matters: the touch that follows begins with the menu already open, and a
// touch begun earlier would not count.
struct OpenSideMenu : MenuWorld {
    OpenSideMenu() {
        LoadMenu();
        Manager().OpenSideMenu();
        Frames(1);
    }
    float X() const { return parts.sideMenu->transform()->position().x; }
    // Each step gets a frame of its own, so the press, the halfway point, the end point and the
    // release are seen one after another. The whole gesture takes four frames.
    void Swipe(Vector2 from, Vector2 to) {
        Down(from);
        Frames(1);
        Move((from + to) * 0.5f);
        Frames(1);
        Move(to);
        Frames(1);
        Up(to);
        Frames(1);
    }
};

// The longest leftward swipe below is 300 pixels, so from here it ends at x = 0 and does not go
// negative.
const Vector2 kStart{300, 480};

} // namespace

// The name becomes the last part of the test's name, so it must be unique and made of letters and
// digits.
struct SwipeCase {
    const char* name;
    Vector2 delta;
    bool closes;
};

class SideMenuSwipe : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SideMenuSwipe, ClosesOnlyOnALeftwardSwipeOfMoreThan200Pixels) {
    OpenSideMenu world;
    float open = world.X();
    world.Swipe(kStart, kStart + GetParam().delta);
    EXPECT_EQ(world.Manager().IsSwiping(), GetParam().closes);
    // The whole slide takes 700 / 500 = 1.4 seconds. After 1.3 seconds the panel has gone about
    // 650 units and is still active; another 0.1 brings it to the end.
    world.Seconds(1.3);
    EXPECT_TRUE(world.parts.sideMenu->activeSelf());
    if (GetParam().closes) {
        // Sliding at 500 units a second towards 700 units to the left.
        EXPECT_LT(world.X(), open - 600);
        EXPECT_GT(world.X(), open - 700);
        world.Seconds(0.1);
        EXPECT_FALSE(world.parts.sideMenu->activeSelf());
        EXPECT_FALSE(world.Manager().IsSideMenuOpened());
        // One frame's step is 500 / 60, about 8.3 units, so the slack of 5 is less than a frame's
        // movement.
        EXPECT_NEAR(world.X(), open - 700, 5);
    } else {
        // With the 1.3 seconds above this is longer than a full slide, so one that had wrongly
        // begun would be over and the menu hidden.
        world.Seconds(1);
        EXPECT_TRUE(world.parts.sideMenu->activeSelf());
        EXPECT_TRUE(world.Manager().IsSideMenuOpened());
        EXPECT_EQ(world.X(), open);
    }
}

// The limit itself does not close: 200 stays open and 201 closes. Only the leftward part counts:
// 300 pixels downwards do not spoil a swipe of 201, and 400 upwards do not help one of 120.
INSTANTIATE_TEST_SUITE_P(Swipes, SideMenuSwipe,
                         ::testing::Values(SwipeCase{"Left200", {-200, 0}, false},
                                           SwipeCase{"Left201", {-201, 0}, true},
                                           SwipeCase{"Left201Downwards", {-201, -300}, true},
                                           SwipeCase{"Right200", {200, 0}, false},
                                           SwipeCase{"MostlyUp", {-120, 400}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SideMenu, JourneyIsSevenHundredUnitsFromWhereTheSceneOpensIt) {
    MenuWorld world;
    world.LoadMenu();
    EXPECT_FLOAT_EQ(world.Manager().JourneyLength(), 700);
    EXPECT_EQ(world.Manager().OpenPosition(), world.parts.sideMenu->transform()->position());
    EXPECT_FALSE(world.parts.sideMenu->activeSelf());
}

TEST(SideMenu, ASwipeBegunBeforeTheMenuOpenedDoesNothing) {
    MenuWorld world;
    world.LoadMenu();
    // The finger goes down while the menu is closed. Its 300 pixels to the left would be enough to
    // close the menu, but the press came too early.
    world.Down(kStart);
    world.Frames(1);
    world.Manager().OpenSideMenu();
    world.Move(kStart + Vector2(-300, 0));
    world.Frames(1);
    world.Up(kStart + Vector2(-300, 0));
    world.Frames(1);
    EXPECT_FALSE(world.Manager().IsSwiping());
    world.Seconds(2);
    EXPECT_TRUE(world.parts.sideMenu->activeSelf());
}

TEST(SideMenu, TouchesDuringTheSlideAreIgnoredAndReopeningRestoresTheOpenPlace) {
    OpenSideMenu world;
    Vector3 open = world.parts.sideMenu->transform()->position();
    world.Swipe(kStart, kStart + Vector2(-260, 0));
    ASSERT_TRUE(world.Manager().IsSwiping());
    // A second swipe and a tap while sliding change nothing; the slide ends on time.
    world.Swipe(kStart, kStart + Vector2(-260, 0));
    world.Down({100, 100});
    world.Frames(1);
    world.Up({100, 100});
    world.Frames(1);
    EXPECT_TRUE(world.Manager().IsSwiping());
    // Six frames have passed since the slide began, four of the second swipe and two of the tap,
    // so this waits out the rest plus 0.02 seconds, a little over one frame. A slide restarted by
    // the second swipe would be only about 1.37 seconds old here and still running.
    world.Seconds(1.4 - 6.0 / 60 + 0.02);
    EXPECT_FALSE(world.parts.sideMenu->activeSelf());
    EXPECT_FALSE(world.Manager().IsSwiping());

    world.Manager().OpenSideMenu();
    EXPECT_TRUE(world.parts.sideMenu->activeSelf());
    // The slide left the panel 700 units to the left, so opening has to put it back and not just
    // activate it.
    EXPECT_EQ(world.parts.sideMenu->transform()->position(), open);
    EXPECT_TRUE(world.Manager().IsSideMenuOpened());
}

TEST(SideMenu, CloseSideMenuHidesItAtOnce) {
    OpenSideMenu world;
    world.Manager().CloseSideMenu();
    EXPECT_FALSE(world.parts.sideMenu->activeSelf());
    EXPECT_FALSE(world.Manager().IsSideMenuOpened());
    // Closed: swipes are not looked at.
    world.Swipe(kStart, kStart + Vector2(-300, 0));
    EXPECT_FALSE(world.Manager().IsSwiping());
}
