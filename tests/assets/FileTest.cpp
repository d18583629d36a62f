/*
 * Checks whole-file reading and writing against real files. Each test gets its own temporary
 * folder, calls File there, and then compares both the contents and the folder's listing, so a
 * temporary file left behind fails a test just as wrong bytes do. Failures are judged by the text
 * of the FileError, which has to name the path asked for. The later tests cover what interrupted
 * writers leave behind and paths that are not regular files.
 */
#include "platform/assets/File.h"
#include "tests/assets/ImageFixtures.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

using engine::File;
using engine::FileError;
using ::testing::HasSubstr;

namespace {
// The names are sorted because directory_iterator gives them in no set order. Expected lists must
// therefore be written in byte order, where a leading dot comes before the letters.
std::vector<std::string> Entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(FileTest, WriteAllBytesCreatesAndReplacesWholeFilesWithoutLeftovers) {
    testsupport::TempDir dir;
    const auto path = dir.Path() / "custom.png";
    // The first version is the longer one on purpose: overwriting in place without truncating
    // would leave its tail behind "v2".
    File::WriteAllBytes(path, fixtures::ToBytes("a much longer first version"));
    EXPECT_EQ(testsupport::ReadFile(path), "a much longer first version");
    File::WriteAllBytes(path, fixtures::ToBytes("v2"));
    EXPECT_EQ(File::ReadAllBytes(path), fixtures::ToBytes("v2"));
    // Empty content must give an empty file, not a missing one; the listing below still has to
    // show the name.
    File::WriteAllText(path, "");
    EXPECT_EQ(File::ReadAllText(path), "");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"custom.png"});
}

// Writes flushed later still put whole files in place and refuse a taken name; their flush
// fails naming a file that is not there.
TEST(FileTest, WritesFlushedLaterAreWholeAndTheirFlushNamesAMissingFile) {
    testsupport::TempDir dir;
    const auto path = dir.Path() / "7.png";
    File::WriteAllBytes(path, fixtures::ToBytes("first version"), File::Flush::Later);
    File::WriteAllBytes(path, fixtures::ToBytes("v2"), File::Flush::Later);
    // A taken name is reported by false, not by an exception, and "other" must not reach the file:
    // it still reads "v2" below.
    EXPECT_FALSE(File::WriteNewFile(path, fixtures::ToBytes("other"), File::Flush::Later));
    EXPECT_TRUE(File::WriteNewFile(dir.Path() / "7.skin.png", fixtures::ToBytes("skin"), File::Flush::Later));
    const std::vector<std::filesystem::path> written{path, dir.Path() / "7.skin.png"};
    // One call takes files written in different ways, a replaced one and a new one. The checks
    // after it show that the flush leaves contents and names as they were; they cannot show that
    // the data reached the disk.
    File::SyncFiles(written);
    EXPECT_EQ(testsupport::ReadFile(path), "v2");
    EXPECT_EQ(testsupport::ReadFile(dir.Path() / "7.skin.png"), "skin");
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"7.png", "7.skin.png"}));
    try {
        const std::vector<std::filesystem::path> gone{dir.Path() / "gone"};
        File::SyncFiles(gone);
        // Reached only if the call above did not throw. The tests use this form instead of
        // EXPECT_THROW where they also look at the message.
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr((dir.Path() / "gone").string()));
    }
}

TEST(FileTest, WriteIntoAMissingFolderFailsAndCreatesNothing) {
    testsupport::TempDir dir;
    // Two levels of folders are missing. A write does not create parents, so the listing at the
    // end must be empty.
    const auto path = dir.Path() / "games" / "com.mojang" / "custom.png";
    try {
        File::WriteAllBytes(path, fixtures::ToBytes("skin"));
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        // The message must hold the target's own path. Naming only a temporary file beside it
        // would not match, since that name has a dot before "custom.png".
        EXPECT_THAT(e.what(), HasSubstr(path.string()));
        EXPECT_THAT(e.what(), HasSubstr("No such file or directory"));
        EXPECT_EQ(e.path(), path);
    }
    EXPECT_TRUE(Entries(dir.Path()).empty());
}

TEST(FileTest, WriteOverAFolderFailsAndLeavesNoTemporaryFile) {
    testsupport::TempDir dir;
    // A folder holds the target name, and a file cannot be renamed over a folder. The failure can
    // thus come after the new content was written under a temporary name, which must then be
    // cleaned up.
    std::filesystem::create_directory(dir.Path() / "photo.png");
    EXPECT_THROW(File::WriteAllBytes(dir.Path() / "photo.png", fixtures::ToBytes("x")), FileError);
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"photo.png"});
}

TEST(FileTest, ReadErrorsNameThePath) {
    testsupport::TempDir dir;
    const auto missing = dir.Path() / "nothing.png";
    try {
        File::ReadAllBytes(missing);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr("cannot read " + missing.string()));
    }
    // A folder exists but has no text to read, so it is an error too and not an empty string.
    EXPECT_THROW(File::ReadAllText(dir.Path()), FileError);
}

TEST(FileTest, ExistsIsTrueForFilesOnly) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.Path() / "a.txt", "x");
    EXPECT_TRUE(File::Exists(dir.Path() / "a.txt"));
    EXPECT_FALSE(File::Exists(dir.Path() / "b.txt"));
    EXPECT_FALSE(File::Exists(dir.Path()));
}

// A regular file is read to its size; a pipe has no size and is read until its writer closes it,
// through more than one buffer growth.
TEST(FileTest, AWriteRemovesWhatKilledWritesOfTheSameFileLeft) {
    testsupport::TempDir dir;
    // Makes a process id that belongs to no running process. The child leaves through _exit so
    // that it does not run the parent's exit handlers or flush its copied output buffers, and
    // waitpid reaps it, because an unreaped child would still count as an existing process.
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    // A failed fork gives -1, which would make waitpid wait for any child and put "-1" into the
    // file names.
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    const std::string deadPid = std::to_string(dead), livePid = std::to_string(getpid());
    // Four cases: custom.png's temporary from the dead writer, the same from this live process, a
    // dead writer's temporary for another file, and a name without the leading dot, which is an
    // ordinary file.
    for (const std::string& name : {".custom.png.tmp-" + deadPid + "-7", ".custom.png.tmp-" + livePid + "-7",
                                    ".other.png.tmp-" + deadPid + "-7", "custom.png.tmp-" + deadPid + "-7"})
        testsupport::WriteFile(dir.Path() / name, "half");
    File::WriteAllText(dir.Path() / "custom.png", "whole");
    // Only the dead writer's file of custom.png goes; a live writer may be about to rename its own.
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{".custom.png.tmp-" + livePid + "-7",
                                                             ".other.png.tmp-" + deadPid + "-7", "custom.png",
                                                             "custom.png.tmp-" + deadPid + "-7"}));
    // The sweep of a folder is not tied to one target, so the dead writer's temporary of other.png
    // goes now as well. The live writer's file and the undotted name still stay.
    File::RemoveStaleTemporaries(dir.Path());
    EXPECT_EQ(Entries(dir.Path()),
              (std::vector<std::string>{".custom.png.tmp-" + livePid + "-7", "custom.png",
                                        "custom.png.tmp-" + deadPid + "-7"}));
}

TEST(FileTest, ReadsRegularFilesAndRefusesEverythingElseWithoutWaiting) {
    testsupport::TempDir dir;
    std::string content;
    // Numbered lines make a lost, repeated or swapped block show up in the comparison, which a run
    // of one character would hide.
    for (int i = 0; content.size() < 200 * 1024; ++i)
        content += "line " + std::to_string(i) + "\n";
    testsupport::WriteFile(dir.Path() / "big.txt", content);
    EXPECT_EQ(File::ReadAllText(dir.Path() / "big.txt"), content);
    std::filesystem::create_symlink(dir.Path() / "big.txt", dir.Path() / "link.txt");
    EXPECT_EQ(File::ReadAllText(dir.Path() / "link.txt"), content); // a link to a regular file is fine

    // No writer ever opens the FIFO: a blocking open would hang here for good.
    const auto fifo = dir.Path() / "stream";
    // The owner may read and write the FIFO, so a refusal comes from its type and not from its
    // permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        std::size_t limit;
        std::string message;
    };
    // Each path must fail for its own reason. /dev/zero never ends, so it has to be refused by
    // type, not by reading up to a limit; big.txt is a regular file of at least 204800 bytes, so
    // only the limit of 1000 can stop it.
    for (const Case& c : {Case{fifo, File::DocumentLimit, "a FIFO, not a regular file"},
                          Case{"/dev/zero", File::PictureLimit, "a character device, not a regular file"},
                          Case{dir.Path(), File::DocumentLimit, "a folder, not a regular file"},
                          Case{dir.Path() / "big.txt", 1000, "bytes, more than the limit of 1000 bytes"},
                          Case{dir.Path() / "missing", File::DocumentLimit, "No such file"}}) {
        try {
            File::ReadAllBytes(c.path, c.limit);
            ADD_FAILURE() << c.path << " was read";
        } catch (const engine::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.path.string()), std::string::npos) << e.what();
        }
    }
}
