// The real program driven from the keyboard, as a desktop user would: the consent, a category's
// grid, the preview and back again, without touching the mouse (the consent's first field takes
// the keyboard when the window shows).
#include "tests/app/ScriptedProgram.h"

#include <gtest/gtest.h>

#ifdef SKINSHELF_APP_PROGRAM

using apptest::RunResult;
using apptest::RunScript;

TEST(KeyboardRoads, ConsentGridPreviewAndBackToTheCarousel) {
    testsupport::TempDir dir;
    RunResult first = RunScript(dir, "road.script",
                                "wait 1.5\n"
                                "expect-scene Menu\n"
                                "type 12\n"
                                "key tab\n"
                                "type 5\n"
                                "key tab\n"
                                "type 2001\n"
                                "key return\n" // ends the edit of the year
                                "key return\n" // presses the dialog's Confirm
                                "expect-event Screen passed: privacy policy\n"
                                // Then the storage question, over the menu: Return allows.
                                "frames 2\n"
                                "key return\n"
                                "press-action CategoryCell.OpenFullCategory\n"
                                "expect-event Open category\n"
                                "press-first PreviewFromJson\n"
                                "frames 2\n"
                                "expect-scene SkinPreview\n"
                                "key right\n"
                                "expect-event Skin change\n"
                                "key escape\n"
                                "wait 2.5\n"
                                "expect-scene Menu\n"
                                "expect-active FullCategory\n"
                                // Back right after the return would reopen the grid itself: it leads to
                                // the carousel instead, so the user is never stuck.
                                "key escape\n"
                                "frames 2\n"
                                "expect-active CategoriesScrollView\n");
    EXPECT_EQ(first.exitCode, 0) << first.output;
}

#endif
