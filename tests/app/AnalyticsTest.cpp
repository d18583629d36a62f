/*
 * Checks which analytics events are reported and how the log-file client writes them, and ends
 * with a test of an action repeated by a held button. The launch tests share one settings file in
 * a temporary folder, so what one run remembers reaches the next only through that file. The
 * file-client tests write to real paths, and those where opening the path could block do so in a
 * child process. The launch check is then repeated with the built program, when its path is
 * defined.
 */
#include "app/AnalyticsEventSender.h"
#include "app/ButtonLogInput.h"
#include "platform/engine/Engine.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestServices.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// The client refers into testServices, so it has to be declared after it: members are initialised
// in order of declaration. TearDown closes the settings before the temporary folder is removed
// with the fixture.
struct AnalyticsTest : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::TestServices testServices;
    services::RecordingAnalyticsClient& client = testServices.Analytics();
    void TearDown() override { PlayerPrefs::Close(); }

    // One launch: the settings file opened, a scene with the sender run for a frame, closed.
    std::vector<std::string> Launch() {
        // Each launch returns only its own events; without this the second result would still hold
        // the first one's.
        client.ClearReported();
        PlayerPrefs::Open(dir.Path() / "settings.sqlite");
        {
            // The inner block ends the engine before the settings are closed, so its components
            // never outlive the open store.
            TestEngine t;
            t.Boot("Boot", [] { GameObject::Create("Analytics")->AddComponent<AnalyticsEventSender>(); });
            t.Frames(2);
        }
        PlayerPrefs::Close();
        return client.Reported();
    }
};

TEST_F(AnalyticsTest, TheFirstLaunchOfAnInstallationIsReportedOnceThenEveryLaunch) {
    EXPECT_EQ(Launch(), std::vector<std::string>{"First app launch"});
    // Launch closed the settings, so this reads the flag back from the file; the default 0 would
    // show that it was never saved.
    PlayerPrefs::Open(dir.Path() / "settings.sqlite");
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAppLaunch", 0), 1);
    PlayerPrefs::Close();
    EXPECT_EQ(Launch(), std::vector<std::string>{"App launch"});
    EXPECT_EQ(Launch(), std::vector<std::string>{"App launch"});
}

TEST_F(AnalyticsTest, SendEventHandsTheNameOverAsItIs) {
    TestEngine t;
    AnalyticsEventSender* sender = nullptr;
    t.Boot("Boot", [&] { sender = GameObject::Create("Analytics")->AddComponent<AnalyticsEventSender>(); });
    EXPECT_EQ(AnalyticsEventSender::_instance.Get(), sender);
    // Drops whatever starting the scene reported, so that the comparison below sees just the two
    // events sent by hand.
    client.ClearReported();
    // The space at the end is deliberate: a sender that trimmed names would fail here.
    sender->SendEvent("Open animation ");
    sender->SendEvent("Skin change");
    EXPECT_EQ(client.Reported(), (std::vector<std::string>{"Open animation ", "Skin change"}));
}

// Reported in a child process, which must finish within seconds; true when it did.
bool ReportsWithoutWaiting(const std::filesystem::path& file) {
    // Opening a FIFO for writing can block until a reader appears. In a child, such a hang can be
    // ended without stopping the whole test run.
    pid_t child = fork();
    if (child == 0) {
        services::FileAnalyticsClient(file).ReportEvent("Skin change");
        // Leaves without running the exit handlers or flushing the buffers copied from the parent,
        // and never returns into the test framework.
        _exit(0);
    }
    // Polls 500 times, 10 ms apart, so the child gets about 5 seconds. A child ended by a signal
    // counts as a failure, as does a non-zero exit code.
    for (int i = 0; i < 500; ++i) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        usleep(10000);
    }
    kill(child, SIGKILL);
    // Collects the killed child so that it does not stay behind as a zombie.
    waitpid(child, nullptr, 0);
    return false;
}

TEST(FileAnalyticsClientTest, AppendsLinesToARegularFileAndSkipsAFifoOrAFolderWithoutWaiting) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "events.log";
    testsupport::WriteFile(file, "earlier\tApp launch\n");
    services::FileAnalyticsClient client(file);
    client.ReportEvent("Skin change");
    client.ReportEvent("Open animation ");
    std::istringstream lines(testsupport::ReadFile(file));
    std::vector<std::string> names;
    // Keeps what follows the first tab: "earlier\tApp launch" gives "App launch". A line without a
    // tab is kept whole, because npos + 1 wraps to 0.
    for (std::string line; std::getline(lines, line);)
        names.push_back(line.substr(line.find('\t') + 1));
    EXPECT_EQ(names, (std::vector<std::string>{"App launch", "Skin change", "Open animation "}));

    const auto fifo = dir.Path() / "fifo.log";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(ReportsWithoutWaiting(fifo)) << "a FIFO with no reader held the report up";
    std::filesystem::create_directory(dir.Path() / "folder.log");
    EXPECT_TRUE(ReportsWithoutWaiting(dir.Path() / "folder.log"));
}

TEST(FileAnalyticsClientTest, WritesNothingThroughASymbolicLinkInTheLogsPlace) {
    testsupport::TempDir data, elsewhere;
    const auto outside = elsewhere.Path() / "bashrc";
    testsupport::WriteFile(outside, "kept as it was\n");
    const auto log = data.Path() / "events.log";
    std::filesystem::create_symlink(outside, log);
    services::FileAnalyticsClient(log).ReportEvent("Skin change");
    // Comparing the whole content catches both an appended line and a truncated file.
    EXPECT_EQ(testsupport::ReadFile(outside), "kept as it was\n");
    // A link to nothing is not followed to create its target either.
    const auto dangling = data.Path() / "dangling.log";
    std::filesystem::create_symlink(elsewhere.Path() / "made.log", dangling);
    services::FileAnalyticsClient(dangling).ReportEvent("Skin change");
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "made.log"));
}

#ifdef SKINSHELF_APP_PROGRAM
// The event names of events.log, one "time<TAB>name" line each, that end in "launch".
std::vector<std::string> LaunchEvents(const std::filesystem::path& log) {
    std::vector<std::string> names;
    std::istringstream lines(testsupport::ReadFile(log));
    for (std::string line; std::getline(lines, line);) {
        std::string name = line.substr(line.find('\t') + 1);
        // The size check comes first because size() - 6 is unsigned and would wrap for a shorter
        // name.
        if (name.size() >= 6 && name.compare(name.size() - 6, 6, "launch") == 0) names.push_back(name);
    }
    return names;
}

TEST_F(AnalyticsTest, TwoRunsOfTheAppWithOneDataFolderReportFirstThenLaterLaunch) {
    std::string command = std::string(SKINSHELF_APP_PROGRAM) + " --headless --quiet --frames 5 --data '" +
                          dir.Str() + "' --resources '" + testsupport::ResourcesDir().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(LaunchEvents(dir.Path() / "events.log"), std::vector<std::string>{"First app launch"});
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // The log is appended to across runs, so the second run's list still starts with the first
    // run's event.
    EXPECT_EQ(LaunchEvents(dir.Path() / "events.log"),
              (std::vector<std::string>{"First app launch", "App launch"}));
}
#endif

TEST(ButtonLogInputTest, RepeatsItsActionEveryFrameWhileTheButtonIsHeld) {
    TestEngine t;
    EventSystem::Install(t.engine);
    ButtonLogInput* hold = nullptr;
    int calls = 0;
    t.Boot("Scene", [&] {
        GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
        canvas->AddComponent<Canvas>()->SetReferenceResolution({540, 960});
        GameObject* g = GameObject::CreateUI("Zoom", canvas->transform());
        g->rectTransform()->SetSizeDelta({200, 200});
        g->AddComponent<Image>();
        g->AddComponent<Button>();
        hold = g->AddComponent<ButtonLogInput>();
        hold->_onPressed.AddListener("count", [&] { ++calls; });
    });
    t.Frames(2);
    EXPECT_EQ(calls, 0);
    // Half of the 540 x 960 reference resolution, the middle of the canvas.
    t.engine.input().FingerDown(0, {270, 480});
    t.Frames(1);
    EXPECT_TRUE(hold->_pressed);
    t.Frames(4);
    // One frame and then four more: the frame that first sees the press already counts.
    EXPECT_EQ(calls, 5);
    t.engine.input().FingerUp(0, {270, 480});
    t.Frames(3);
    EXPECT_FALSE(hold->_pressed);
    // Still 5 after three more frames, so the frame that handles the release adds no call.
    EXPECT_EQ(calls, 5);
}

} // namespace
