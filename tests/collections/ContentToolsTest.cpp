/*
 * Runs the content program through the shell and checks its exit codes and the pictures it writes;
 * compiled only if SKINSHELF_CONTENT_PROGRAM is defined.
 */
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "tests/collections/CollectionsWorld.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>

#ifdef SKINSHELF_CONTENT_PROGRAM

namespace fs = std::filesystem;

namespace {

int RunTool(const std::string& arguments) {
    std::string command =
        std::string("'") + SKINSHELF_CONTENT_PROGRAM + "' " + arguments + " >/dev/null 2>&1";
    // The result is a wait status, not an exit code; -1 stands for a shell that could not be
    // started or did not exit normally.
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

engine::Texture2D Read(const fs::path& file) {
    engine::Texture2D t(2, 2);
    t.LoadImage(engine::File::ReadAllBytes(file));
    return t;
}

} // namespace

TEST(ContentTools, PreviewCutAndCaptureRunAsSubcommands) {
    testsupport::TempDir data;
    fs::create_directories(data.Path() / "Resources/previews");
    engine::File::WriteAllBytes(data.Path() / "Resources/previews/A.png",
                                testworld::SkinPicture(1, 512, 256)->EncodeToPNG());
    ASSERT_EQ(RunTool("preview-cut '" + data.Str() + "'"), 0);
    auto half = Read(data.Path() / "Resources/previewsnew/A.png");
    // The source is 512 x 256: the cut halves the width and keeps the height.
    EXPECT_EQ(half.width(), 256);
    EXPECT_EQ(half.height(), 256);

    ASSERT_EQ(RunTool("preview-capture '" + data.Str() + "'"), 0);
    EXPECT_EQ(Read(data.Path() / "test.png").width(), 768);

    // A missing data folder is reported by exit code 2.
    EXPECT_EQ(RunTool("preview-cut '" + (data.Path() / "missing").string() + "'"), 2);
}

#endif
