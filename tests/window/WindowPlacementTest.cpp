// The window's place and size between runs, and the scale it takes from the desktop.
#include "platform/window/WindowPlacement.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using windowing::FitWindowPlacement;
using windowing::ScreenArea;
using windowing::WindowPlacement;

// Saves a placement, loads it back and fits it to an unchanged screen, then checks that unusable
// contents load as nothing rather than as a wrong placement.
TEST(WindowPlacement, TheKeptPlacementSurvivesARestartAndADamagedFileIsOnlyLost) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "window.json";
    EXPECT_FALSE(windowing::LoadWindowPlacement(file)) << "no file yet";
    const WindowPlacement kept{130, 70, 620, 900, true};
    windowing::SaveWindowPlacement(file, kept);
    auto loaded = windowing::LoadWindowPlacement(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, kept);
    // The same displays: it opens just where it was, maximised again.
    auto fit = FitWindowPlacement(*loaded, {{0, 0, 1920, 1050}}, 360, 640);
    EXPECT_FALSE(fit.centred);
    EXPECT_EQ(fit.placement, kept);

    // These include JSON cut short, JSON of the wrong shape, and well-formed JSON whose size no
    // window can have. Each overwrites the same file.
    for (const char* damaged : {"{\"x\":", "[1,2]", "{\"x\":1,\"y\":2,\"width\":0,\"height\":-5}", ""}) {
        SCOPED_TRACE(damaged);
        testsupport::WriteFile(file, damaged);
        EXPECT_FALSE(windowing::LoadWindowPlacement(file));
    }
}

TEST(WindowPlacement, AKeptPlacementIsFittedToTheDisplaysThereAreNow) {
    // The second display starts at x = 1920, where the first ends, and reaches x = 3200.
    const std::vector<ScreenArea> two = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowPlacement saved;
        std::vector<ScreenArea> screens;
        WindowPlacement expected;
        bool centred;
    };
    // Off the right edge: 1500 + 540 passes 1920, so x becomes 1920 - 540 = 1380, and likewise y
    // becomes 1050 - 960 = 90. A window that touches no display is centred on the first one: (1920
    // - 540) / 2 = 690 and (1050 - 960) / 2 = 45, still maximised if it was. A size below the
    // minimum grows with its corner left in place.
    const Case cases[] = {
        {"on the second display", {2000, 50, 540, 960, false}, two, {2000, 50, 540, 960, false}, false},
        {"smaller than the minimum", {50, 60, 200, 300, false}, two, {50, 60, 360, 640, false}, false},
        {"hanging off the right edge",
         {1500, 500, 540, 960, false},
         {{0, 0, 1920, 1050}},
         {1380, 90, 540, 960, false},
         false},
        {"taller than its display", {2000, 0, 540, 2000, false}, two, {2000, 0, 540, 1024, false}, false},
        {"its display went away",
         {2000, 100, 540, 960, true},
         {{0, 0, 1920, 1050}},
         {690, 45, 540, 960, true},
         true},
        {"left of every display", {-3000, -50, 540, 960, false}, two, {690, 45, 540, 960, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 360 x 640 is the smallest size allowed.
        auto fit = FitWindowPlacement(c.saved, c.screens, 360, 640);
        EXPECT_EQ(fit.placement, c.expected) << fit.placement.x << "," << fit.placement.y << " "
                                             << fit.placement.width << "x" << fit.placement.height;
        EXPECT_EQ(fit.centred, c.centred);
    }
}

TEST(WindowPlacement, TheScaleComesFromTheOptionThenGdkScaleThenXftDpiThenTheDisplay) {
    struct Case {
        std::optional<double> requested;
        const char* gdk;
        float xft, dpi;
        double expected;
    };
    // A DPI counts against 96: 144 gives 1.5 and 120 gives 1.25. Zero means unknown and passes the
    // choice on, as does a GDK scale that is no positive number. The result stays within 1 to 4:
    // an Xft DPI of 72 would give 0.75 and is raised to 1, still ahead of the display's 144, and
    // 960 would give 10 and is cut to 4.
    const Case cases[] = {
        {1.5, "2", 192, 192, 1.5}, // the option wins
        {std::nullopt, "2", 144, 96, 2},
        {std::nullopt, "", 144, 96, 1.5},
        {std::nullopt, nullptr, 0, 120, 1.25},
        {std::nullopt, nullptr, 0, 0, 1},
        {std::nullopt, "0", 0, 96, 1},
        {std::nullopt, "two", 0, 96, 1},
        {std::nullopt, nullptr, 72, 144, 1},
        {std::nullopt, nullptr, 0, 960, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowing::DesktopScale(c.requested, c.gdk, c.xft, c.dpi), c.expected)
            << (c.gdk ? c.gdk : "(unset)") << " " << c.xft << " " << c.dpi;

    // The font DPI as the desktop puts it among the X resources.
    EXPECT_EQ(windowing::XftDpiFromResources("Xcursor.size:\t24\nXft.dpi:\t144\nXft.hinting:\t1\n"), 144);
    // A space serves as well as a tab, and the last line needs no newline.
    EXPECT_EQ(windowing::XftDpiFromResources("Xft.dpi: 120"), 120);
    // A value that is no number gives 0, and the wildcard entry does not stand in for Xft.dpi.
    EXPECT_EQ(windowing::XftDpiFromResources("Xft.dpi:\tlots\n*.dpi:\t200\n"), 0);
    EXPECT_EQ(windowing::XftDpiFromResources(""), 0);
}
