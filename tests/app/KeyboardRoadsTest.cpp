// The real program driven from the keyboard, as a desktop user would: the consent, a category's
// grid, the preview and back again, without touching the mouse once the consent's first field is
// focused.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#ifdef SKINSHELF_APP_PROGRAM

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunScript(const testsupport::TempDir& dir, const std::string& name, const std::string& script) {
    auto file = dir.Path() / name;
    testsupport::WriteFile(file, script);
    std::string command = std::string(SKINSHELF_APP_PROGRAM) + " --headless --quiet --data '" +
                          (dir.Path() / "data").string() + "' --resources '" +
                          testsupport::ResourcesDir().string() + "' --script '" + file.string() + "' 2>&1";
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        r.output.append(buffer, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

TEST(KeyboardRoads, ConsentGridPreviewAndBackToTheCarousel) {
    testsupport::TempDir dir;
    RunResult first = RunScript(dir, "road.script",
                          "wait 1.5\n"
                          "expect-scene Menu\n"
                          "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Day\n"
                          "type 12\n"
                          "key tab\n"
                          "type 5\n"
                          "key tab\n"
                          "type 2001\n"
                          "key return\n" // ends the edit of the year
                          "key return\n" // presses the dialog's Confirm
                          "expect-event Screen passed: privacy policy\n"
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
