// SIGTERM in a window a user sees: the first asks the app to quit, and the grace time after it
// ends the app with no answer possible (what an unsaved painting needs to be kept).
#include "programs/skinshelf/TerminationSignals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <string>

TEST(TerminationSignals, TheFirstAsksAndTheGraceTimeEndsTheApp) {
    engine::Debug::SetEcho(false);
    engine::Engine engine;
    std::string asked;
    engine::Application::AddQuitHandler([&](bool canAsk) {
        asked += canAsk ? "ask " : "final ";
        return false; // the question is open
    });
    TerminationSignals signals;
    TerminationSignals::Install();
    signals.Poll(true, 0);
    EXPECT_EQ(asked, "") << "no signal yet";

    std::raise(SIGTERM);
    signals.Poll(true, 1);
    EXPECT_EQ(asked, "ask ");
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_DOUBLE_EQ(signals.SecondsToDeadline(2), TerminationSignals::kGraceSeconds - 1)
        << "the loop's wait ends at the grace time";
    signals.Poll(true, 1 + TerminationSignals::kGraceSeconds - 0.5);
    EXPECT_EQ(asked, "ask ") << "within the grace time nothing more";
    signals.Poll(true, 1 + TerminationSignals::kGraceSeconds);
    EXPECT_EQ(asked, "ask final ");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    std::signal(SIGTERM, SIG_DFL);
}

// The window loop sleeps in its event wait with no timed wake-ups: a signal itself wakes it.
TEST(TerminationSignals, ASignalWakesASleepingLoop) {
    engine::Debug::SetEcho(false);
    engine::Engine engine;
    engine::Application::AddQuitHandler([](bool) { return false; });
    TerminationSignals::Install();
    std::promise<void> woken;
    std::atomic<int> wakes{0};
    {
        TerminationSignals signals;
        signals.WakeWith([&] {
            if (wakes++ == 0) woken.set_value();
        });
        EXPECT_EQ(signals.SecondsToDeadline(0), std::numeric_limits<double>::infinity())
            << "at rest nothing is due";
        std::raise(SIGTERM);
        ASSERT_EQ(woken.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    } // the waker thread ends with its owner
    EXPECT_EQ(wakes, 1);
    std::signal(SIGTERM, SIG_DFL);
}
