/*
 * Runs the built program as a child process on its tour, with a temporary directory for the
 * pictures, and judges it by its exit status, its printed text and the PNG files it leaves.
 */
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "tests/support/TestSupport.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Runs a command line, giving its standard output and exit status.
std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    char buffer[4096];
    // fread gives 0 at the end of the output, which ends the loop. Reading to the end before
    // pclose matters: a child still writing to a full pipe would otherwise not be able to finish.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    int status = pclose(pipe);
    // A child killed by a signal has no exit status and gives -1, so a crash cannot pass for
    // success.
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Compares each four-byte pixel with the first one and stops at the first difference. A picture of
// a single pixel counts as blank.
bool Blank(const fs::path& png) {
    engine::Texture2D picture(1, 1);
    picture.LoadImage(engine::File::ReadAllBytes(png));
    const uint8_t* p = picture.Data();
    for (size_t i = 4; i < picture.DataSize(); i += 4)
        if (std::memcmp(p, p + i, 4) != 0) return false;
    return true;
}

TEST(Tour, WalksEveryStageAndWritesAScreenshotOfEach) {
    testsupport::TempDir dir;
    auto [out, status] =
        // The driver's process-long caches are not the program's leaks (see NoLeakCheck.cpp).
        RunCommand(std::string("ASAN_OPTIONS=detect_leaks=0 '") + SKINSHELF_PROGRAM +
                   "' --quiet --resources '" + testsupport::ResourcesDir().string() + "' --tour '" +
                   dir.Str() + "' 2>&1");
    // Looked for before the status is asserted, so that a machine without OpenGL skips the test.
    // Standard error is merged into out, so the message is found on either stream.
    if (out.find("cannot create an OpenGL 3.3 core context") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context: " << out;
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Tour screenshots: " + dir.Str()), std::string::npos) << out;
    EXPECT_EQ(out.find(" skipped: "), std::string::npos) << out;

    int shots = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        if (entry.path().extension() != ".png") continue;
        ++shots;
        EXPECT_FALSE(Blank(entry.path())) << entry.path().filename() << " is one flat colour";
    }
    EXPECT_TRUE(fs::exists(dir.Path() / "03-menu.png")) << out;
    EXPECT_GE(shots, 12) << out;
}

} // namespace
