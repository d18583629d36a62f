// What the app tidies at start: the litter of writes cut short in the albums it saves pictures to.
#include "tests/app/ScriptedProgram.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#ifdef SKINSHELF_APP_PROGRAM

namespace fs = std::filesystem;

namespace {

// The number of a process that has ended.
pid_t EndedProcess() {
    // The child leaves through _exit, which skips the exit handlers and stdio buffers it inherited
    // from the test process. waitpid then reaps it, so the returned number belongs to no process,
    // not even a zombie, until the system hands it out again.
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(Housekeeping, TemporaryFilesOfEndedWritesInTheAlbumsGoAtStartAndTheRestStays) {
    testsupport::TempDir dir;
    const fs::path pictures = dir.Path() / "Pictures";
    const std::string dead = std::to_string(EndedProcess());
    const std::string alive = std::to_string(getpid());
    const fs::path litter[] = {pictures / "Skinshelf" / (".Alex-20261231.png.tmp-" + dead + "-17"),
                               pictures / "MinecraftArPhotos" / (".photo5.png.tmp-" + dead + "-3")};
    // The temporary file here has a name of the same form as the litter and differs in what
    // counts: its process number is the test's own, and that process lives through the whole run.
    const fs::path kept[] = {pictures / "Skinshelf" / (".Bob.png.tmp-" + alive + "-4"),
                             pictures / "Skinshelf" / "Alex-20261230.png"};
    // Both album folders are made here, including the Skinshelf one that the kept files are
    // written into next, so this loop comes first.
    for (const fs::path& file : litter) {
        fs::create_directories(file.parent_path());
        testsupport::WriteFile(file, "half a picture");
    }
    for (const fs::path& file : kept)
        testsupport::WriteFile(file, "a picture");

    // XDG_PICTURES_DIR leads the program to the test's albums.
    auto run =
        apptest::RunCommand("XDG_PICTURES_DIR='" + pictures.string() + "' " + SKINSHELF_APP_PROGRAM +
                            " --headless --quiet --frames 3 --data '" + (dir.Path() / "data").string() +
                            "' --resources '" + testsupport::ResourcesDir().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const fs::path& file : litter)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << "a running copy's write or a saved picture went: " << file;
}

} // namespace

#endif
