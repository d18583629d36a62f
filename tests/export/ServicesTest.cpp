/*
 * Checks the desktop side of the platform services: the data folders that storage volumes report,
 * what a share request puts on the clipboard, which folders may be handed to xdg-open, how a
 * started helper is reaped and when service instances exist. Services are reached through
 * process-wide instances, so a test that installs one takes it out again before the local object
 * behind it dies. The environment and the saved settings are process-wide too, so the tests put
 * back or delete what they set. The launch tests start real processes, with a shell script found
 * through PATH in the role of xdg-open.
 */
#include "platform/services/AnalyticsClient.h"
#include "platform/services/ArAvailability.h"
#include "platform/services/ArSession.h"
#include "platform/services/CameraFeed.h"
#include "platform/services/Gallery.h"
#include "platform/services/Permissions.h"
#include "platform/services/StorageVolumes.h"
#include "platform/services/Toast.h"
#include "platform/services/desktop/ChildProcess.h"
#include "platform/services/desktop/DesktopShareSheet.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/support/TestServices.h"
#include "tests/support/TestSupport.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

using services::DesktopShareSheet;
using services::StorageVolumes;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope. The destructor puts the former state back even when
// an ASSERT returns early from the test, so later tests in the same process don't see the change.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid once the variable changes.
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name.c_str(), _old->c_str(), 1);
        else
            ::unsetenv(_name.c_str());
    }

private:
    std::string _name;
    // Empty means the variable did not exist before; the destructor then unsets it instead of
    // leaving it defined as an empty string.
    std::optional<std::string> _old;
};

} // namespace

TEST(StorageVolumes, TheDefaultVolumeIsTheMinecraftDataFolder) {
    // The expected roots of the first and third case are built from HOME, so it is fixed here and
    // the result does not depend on who runs the test.
    ScopedEnv home("HOME", "/home/player");
    struct Case {
        std::optional<std::string> setting;
        std::string override;
        std::string root;
    };
    // In order: no setting gives the default under HOME, a trailing slash is dropped, "~/" expands
    // to HOME, and a non-empty override beats the setting.
    const Case cases[] = {
        {std::nullopt, "", "/home/player/.local/share/mcpelauncher"},
        {"/srv/mc/", "", "/srv/mc"},
        {"~/games", "", "/home/player/games"},
        {"/srv/mc", "/tmp/root", "/tmp/root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // Deleted first so that a case without a setting does not inherit the one saved by the
        // case before it.
        engine::PlayerPrefs::DeleteKey("MinecraftDataRoot");
        if (c.setting) engine::PlayerPrefs::SetString("MinecraftDataRoot", *c.setting);
        StorageVolumes volumes;
        volumes.SetRootOverride(c.override);
        EXPECT_EQ(volumes.MinecraftDataRoot(), c.root);
        auto dirs = volumes.GetExternalFilesDirs();
        ASSERT_EQ(dirs.size(), 1u);
        EXPECT_EQ(dirs[0], c.root + "/Android/data/com.skinshelf.app/files");
        EXPECT_TRUE(volumes.IsExternalStorageEmulated(dirs[0]));
        EXPECT_FALSE(volumes.IsExternalStorageRemovable(dirs[0]));
    }
    engine::PlayerPrefs::DeleteKey("MinecraftDataRoot");
}

TEST(StorageVolumes, QuestionsAreAnsweredByTheVolumeThatHoldsTheFolder) {
    StorageVolumes volumes;
    // The second root lies inside the first, so a folder below /storage/emulated/0/sd matches
    // both. The longer match has to win: dirs[1] is then removable and not emulated, the opposite
    // of what the first volume would answer.
    volumes.SetVolumes({{"/storage/emulated/0", false, true},
                        {"/storage/emulated/0/sd", true, false},
                        {"/storage/emulated/01", true, true}});
    auto dirs = volumes.GetExternalFilesDirs();
    ASSERT_EQ(dirs.size(), 3u);
    EXPECT_FALSE(volumes.IsExternalStorageRemovable(dirs[0]));
    EXPECT_TRUE(volumes.IsExternalStorageRemovable(dirs[1])); // the longer root holds it
    EXPECT_FALSE(volumes.IsExternalStorageEmulated(dirs[1]));
    EXPECT_TRUE(volumes.IsExternalStorageEmulated(dirs[2]));
    // A folder under none of the roots has no volume to answer for it, which is an error and not a
    // plain false.
    EXPECT_THROW(volumes.IsExternalStorageEmulated("/mnt/usb/files"), std::invalid_argument);
    volumes.SetVolumes({});
    EXPECT_TRUE(volumes.GetExternalFilesDirs().empty());
}

TEST(ShareSheet, RequestsAreKeptAndCopiedToTheClipboard) {
    std::vector<std::string> copied;
    // The callback takes the place of the system clipboard; returning true reports that the text
    // was taken.
    DesktopShareSheet sheet([&](const std::string& text) {
        copied.push_back(text);
        return true;
    });
    services::ShareSheet::SetInstance(&sheet);
    services::ShareRequest().AddFile("/data/Alex.png").SetText("Look at my skin").Share();
    // The sheet is a local object, so the global pointer is cleared before it can dangle.
    services::ShareSheet::SetInstance(nullptr);
    ASSERT_EQ(sheet.Requests().size(), 1u);
    EXPECT_EQ(sheet.Revision(), 1);
    // Text comes first and the file path follows on its own line, in a single clipboard write.
    EXPECT_EQ(copied, std::vector<std::string>{"Look at my skin\n/data/Alex.png"});

    DesktopShareSheet silent; // no clipboard installed
    EXPECT_FALSE(silent.CopyToClipboard(sheet.Requests()[0]));
}

TEST(ShareSheet, OnlyAnExistingLocalFolderBecomesAnAddress) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "My skins%");
    // The space becomes %20 and the percent sign %25, while the slashes stay as they are.
    // Unencoded, the "%" would read as the start of an escape.
    EXPECT_EQ(DesktopShareSheet::FolderAddress((dir.Path() / "My skins%").string()),
              "file://" + dir.Str() + "/My%20skins%25");
    // An empty string means there is no address. It is the answer for a missing path, a relative
    // one, one that looks like an option, and a regular file.
    EXPECT_EQ(DesktopShareSheet::FolderAddress((dir.Path() / "missing").string()), "");
    EXPECT_EQ(DesktopShareSheet::FolderAddress("relative/folder"), "");
    EXPECT_EQ(DesktopShareSheet::FolderAddress("--help"), "");
    testsupport::WriteFile(dir.Path() / "file.png", "x");
    EXPECT_EQ(DesktopShareSheet::FolderAddress((dir.Path() / "file.png").string()), "");
}

TEST(ShareSheet, TheFolderIsOpenedWithXdgOpenAndOneArgument) {
    testsupport::TempDir bin, shared;
    fs::path log = bin.Path() / "args.txt";
    fs::path script = bin.Path() / "xdg-open";
    // The script logs its argument count and then its arguments, each followed by "|", since
    // printf repeats its format for every argument. A path split in two would show up as a count
    // of 2.
    testsupport::WriteFile(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + log.string() + "'\n");
    ::chmod(script.c_str(), 0755);
    // PATH holds nothing but the temp folder, so a real xdg-open on the machine cannot be picked
    // up.
    ScopedEnv path("PATH", bin.Str());

    ASSERT_TRUE(DesktopShareSheet::OpenFolderWithXdg((shared.Path() / ".").string()));
    // The launch does not wait for the script, so the test polls for up to 5 seconds (500 times 10
    // ms).
    for (int i = 0; i < 500 && !fs::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the log when it opens the redirection, before printf has written to it. An
    // existing file may therefore still be empty, hence the second wait.
    for (int i = 0; i < 100 && testsupport::ReadFile(log).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // One argument arrived; the "/." given above has been normalised to a single trailing slash.
    EXPECT_EQ(testsupport::ReadFile(log), "1|file://" + shared.Str() + "/|");
    EXPECT_FALSE(DesktopShareSheet::OpenFolderWithXdg(shared.Str() + "/missing"));
}

// The launcher xdg-open ends at once; nothing of it may stay behind as a zombie, even while the
// app then opens nothing else for hours.
TEST(ShareSheet, AHelperThatEndsIsReapedWithoutAnotherLaunch) {
    services::DetachedChild child = services::SpawnDetached({"/bin/sh", "-c", "exit 3"});
    ASSERT_GT(child.pid, 0);
    // This is the raw wait status, not the exit code, so WIFEXITED has to hold before WEXITSTATUS
    // can be read as 3.
    int status = child.status.get();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    // Reaped: no process (not even a zombie) has that id as our child any more.
    EXPECT_EQ(::waitpid(child.pid, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    // A program that cannot be started is reported to the caller as an exception, not through the
    // exit status of a child.
    EXPECT_THROW(services::SpawnDetached({"/no/such/program"}), std::runtime_error);
}

TEST(DesktopServices, InstallEveryServiceForTheirLifetimeAndNothingFallsBack) {
    // Every contract read without installed services is a set-up fault, named in the error.
    auto expectMissing = [](const std::function<void()>& read, const std::string& name) {
        // Returning normally from read() is the failure here; the catch accepts a logic_error only
        // if its text names the service.
        try {
            read();
            ADD_FAILURE() << name << " answered without being installed";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("services::" + name + " is not installed"),
                      std::string::npos)
                << e.what();
        }
    };
    // Kept as callables so that the same nine reads can run before, during and after the lifetime
    // of the bundle.
    const std::pair<std::function<void()>, const char*> reads[] = {
        {[] { services::AnalyticsClient::Instance(); }, "AnalyticsClient"},
        {[] { services::Permissions::Instance(); }, "Permissions"},
        {[] { services::Gallery::Instance(); }, "Gallery"},
        {[] { services::ShareSheet::Instance(); }, "ShareSheet"},
        {[] { services::StorageVolumes::Instance(); }, "StorageVolumes"},
        {[] { services::ArAvailability::Instance(); }, "ArAvailability"},
        {[] { services::ArSession::Instance(); }, "ArSession"},
        {[] { services::CameraFeed::Instance(); }, "CameraFeed"},
        {[] { services::Toast::Instance(); }, "Toast"},
    };
    for (const auto& [read, name] : reads)
        expectMissing(read, name);
    {
        testsupport::TestServices installed;
        EXPECT_EQ(&services::Gallery::Instance(), &installed.Gallery());
        EXPECT_EQ(&services::Toast::Instance(), &installed.bundle.Toasts());
        for (const auto& [read, name] : reads)
            EXPECT_NO_THROW(read()) << name;
        // One bundle at a time.
        EXPECT_THROW(services::DesktopServices(services::DesktopServices::Options{}), std::logic_error);
        // The refused second bundle must not have replaced or cleared the instances of the first
        // on its way out.
        EXPECT_EQ(&services::Gallery::Instance(), &installed.Gallery());
    }
    // The block above has ended and the bundle is destroyed, so the reads must throw again instead
    // of returning dangling references.
    for (const auto& [read, name] : reads)
        expectMissing(read, name);
}
