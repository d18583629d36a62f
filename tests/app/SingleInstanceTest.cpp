// One running copy a data folder: a later launch hands its pictures over and ends.
#include "collections/LocalSkinModel.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/app/ScriptedProgram.h"
#include "tests/support/TestSupport.h"

#ifdef SKINSHELF_HAS_SINGLE_INSTANCE
#include "programs/skinshelf/SingleInstance.h"
#endif

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using apptest::Quoted;

// Counts occurrences that don't overlap, since each search resumes after the match. `part` must
// not be empty: the search would then find the same place again and never end.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// A private runtime folder, as the session gives one, for the length of a test.
class RuntimeFolder {
public:
    // Prepares the folder before pointing the variable at it, so whatever reads XDG_RUNTIME_DIR
    // finds a folder that exists.
    explicit RuntimeFolder(const fs::path& path) : _path(path) {
        fs::create_directories(path);
        // create_directories leaves the mode to the umask; chmod makes it exactly 0700, which the
        // XDG rules ask of a runtime folder.
        chmod(path.c_str(), 0700);
        // The value is copied because setenv on the next line may invalidate the pointer getenv
        // gave.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) _old = old;
        setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
    }
    // Puts the environment back for later tests in this process. A variable that was not set is
    // removed again, not left as an empty string.
    ~RuntimeFolder() {
        if (_old)
            setenv("XDG_RUNTIME_DIR", _old->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
    // Empty when the variable was not set at all, which differs from set to nothing.
    std::optional<std::string> _old;
};

} // namespace

#ifdef SKINSHELF_HAS_SINGLE_INSTANCE

TEST(SingleInstance, APerFolderSocketCarriesAnyPathToTheListenerOnce) {
    testsupport::TempDir dir;
    // Must come before the first AddressFor: the address depends on the variable this sets.
    RuntimeFolder runtime(dir.Path() / "run");
    const std::string a = SingleInstance::AddressFor((dir.Path() / "a").string());
    // The test creates neither "x" nor "a", so the two spellings must give one address without the
    // folders being there.
    EXPECT_EQ(a, SingleInstance::AddressFor((dir.Path() / "x" / ".." / "a").string()));
    EXPECT_NE(a, SingleInstance::AddressFor((dir.Path() / "b").string()));
    EXPECT_EQ(fs::path(a).parent_path(), runtime.Path());
    EXPECT_FALSE(SingleInstance::HandOver(a, {"/p.png"})) << "nobody listens yet";

    // Atomic, so the count holds even if the callback runs on another thread.
    std::atomic<int> woken = 0;
    {
        // Lives in its own block, so that its destructor has run by the time the socket file is
        // looked for below.
        SingleInstance listener(a, [&woken] { ++woken; });
        ASSERT_TRUE(listener.Listening());
        SingleInstance second(a, [] {});
        EXPECT_FALSE(second.Listening()) << "two copies listened on one folder";
        // A space, a newline, letters outside ASCII and a byte that is not valid UTF-8: the
        // transfer may neither split paths at line ends nor expect proper text.
        const std::vector<std::string> odd = {"/tmp/with space.png", "/tmp/new\nline.jpg",
                                              "/tmp/\xd0\xa1\xd0\xba\xd0\xb8\xd0\xbd.png", "/tmp/\xff.png"};
        ASSERT_TRUE(SingleInstance::HandOver(a, odd));
        // A launch without pictures is still a delivery: it arrives as an empty list of its own,
        // which makes two entries below.
        ASSERT_TRUE(SingleInstance::HandOver(a, {}));
        // Taken with no wait in between, so a delivery must already be queued when HandOver
        // returns true.
        auto arrived = listener.Take();
        ASSERT_EQ(arrived.size(), 2u);
        EXPECT_EQ(arrived[0], odd);
        EXPECT_TRUE(arrived[1].empty());
        // Take empties the queue; a path seen once is not given out again.
        EXPECT_TRUE(listener.Take().empty());
        EXPECT_EQ(woken, 2);
    }
    EXPECT_FALSE(fs::exists(a)) << "the socket file outlived its copy";

    // A socket file left by a copy that was killed is taken over.
    {
        // bind creates the socket file and close does not remove it. With no process behind it,
        // this is the state a killed copy leaves.
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un sa{};
        sa.sun_family = AF_UNIX;
        // snprintf cuts a path longer than sun_path. The file would then have another name, and
        // the exists check below would stop the test.
        std::snprintf(sa.sun_path, sizeof sa.sun_path, "%s", a.c_str());
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
        close(fd);
    }
    // Without the leftover file the takeover below would prove nothing.
    ASSERT_TRUE(fs::exists(a));
    SingleInstance after(a, [] {});
    EXPECT_TRUE(after.Listening());
    EXPECT_TRUE(SingleInstance::HandOver(a, {"/q.png"}));

    // Without a runtime folder the socket is abstract and names the user.
    unsetenv("XDG_RUNTIME_DIR");
    // `after` still listens on the address in the runtime folder; this address is a different one,
    // so the two don't collide. `runtime` restores the variable when the test ends.
    std::string abstract = SingleInstance::AddressFor((dir.Path() / "a").string());
    EXPECT_EQ(abstract.front(), '@');
    SingleInstance hidden(abstract, [] {});
    ASSERT_TRUE(hidden.Listening());
    EXPECT_TRUE(SingleInstance::HandOver(abstract, {"/r.png"}));
    EXPECT_EQ(hidden.Take().size(), 1u);
}

#endif

#ifdef SKINSHELF_APP_PROGRAM

// The real program: a copy runs offscreen; a second launch with two pictures ends at once and
// the running copy imports both, each once.
TEST(SingleInstance, ASecondLaunchHandsItsPicturesToTheRunningCopy) {
    testsupport::TempDir dir;
    RuntimeFolder runtime(dir.Path() / "run");
    const fs::path data = dir.Path() / "data";
    // The two pictures differ in the blue channel alone, 0 in the first and 1 in the second.
    for (int i = 0; i < 2; ++i) {
        engine::Texture2D skin(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                skin.SetPixel(x, y, engine::Color(x / 64.0f, y / 64.0f, static_cast<float>(i), 1));
        engine::File::WriteAllBytes(dir.Path() / ("skin" + std::to_string(i) + ".png"), skin.EncodeToPNG());
    }
    // Keeps the first copy running until it has logged the import, then for five more frames;
    // after that the script is over and the copy can end.
    testsupport::WriteFile(dir.Path() / "wait.script", "wait-log Imported 2 of 2 pictures\nframes 5\n");
    // The system's GL and font libraries keep memory to the end: not ours to report under ASan.
    const std::string common = "ASAN_OPTIONS=detect_leaks=0 " + std::string(SKINSHELF_APP_PROGRAM) +
                               " --offscreen --verbose --data " + Quoted(data) + " --resources " +
                               Quoted(testsupport::ResourcesDir());

    // 2>&1 puts both output streams into the pipe, so the lines searched for are found whichever
    // stream they went to.
    FILE* first = popen((common + " --script " + Quoted(dir.Path() / "wait.script") + " 2>&1").c_str(), "r");
    ASSERT_TRUE(first);
    std::string firstOutput;
    char line[4096];
    bool listening = false;
    // The second launch must wait for this line: started earlier, it could find no listener and
    // open its own window. The search runs over all the output so far, so a line longer than the
    // buffer is still found.
    while (!listening && std::fgets(line, sizeof line, first)) {
        firstOutput += line;
        listening = firstOutput.find("Later launches on this data folder hand over") != std::string::npos;
    }
    // The output ended before the copy listened. Only a missing OpenGL context skips the test;
    // other causes fail it with the status and the output.
    if (!listening) {
        int status = pclose(first);
        if (firstOutput.find("cannot create an OpenGL") != std::string::npos)
            GTEST_SKIP() << "no OpenGL context offscreen";
        FAIL() << "status " << status << ": " << firstOutput;
    }

    // Relative paths are the second launch's own: it runs from the pictures' folder.
    apptest::RunResult second =
        apptest::RunCommand("cd " + Quoted(dir.Path()) + " && " + common + " skin0.png skin1.png");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Handed 2 pictures to the copy already running"), std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("Later launches"), std::string::npos) << "the second launch opened a window";

    // Read to the end before pclose: closing the pipe while the copy still writes could kill it
    // with SIGPIPE and spoil its exit status.
    while (size_t n = std::fread(line, 1, sizeof line, first))
        firstOutput.append(line, n);
    int status = pclose(first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << firstOutput;
    // Exactly one, so a hand-over delivered or imported twice fails as well as a lost one.
    EXPECT_EQ(Count(firstOutput, "Another launch handed over 2 pictures"), 1u) << firstOutput;
    EXPECT_EQ(Count(firstOutput, "Imported 2 of 2 pictures"), 1u) << firstOutput;

    // Opened only now that both launches have ended, so the file holds their final state.
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    auto stored =
        engine::JsonUtility::FromJson<LocalSkinsBase>(engine::PlayerPrefs::GetString(kLocalSkinsKey, "{}"));
    engine::PlayerPrefs::Close();
    ASSERT_EQ(stored.LocalSkins.size(), 2u);
    EXPECT_NE(stored.LocalSkins[0].pathToSkin, stored.LocalSkins[1].pathToSkin);
    // Gone with its copy: the next launch opens a window of its own.
    EXPECT_TRUE(fs::is_empty(runtime.Path()));
}

#endif
