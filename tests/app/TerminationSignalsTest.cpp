// SIGTERM in a window a user sees: the first asks the app to quit, and the grace time after it
// ends the app with no answer possible (what an unsaved painting needs to be kept).
#include "programs/skinshelf/TerminationSignals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <csignal>
#include <gtest/gtest.h>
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
    signals.Poll(true, 1 + TerminationSignals::kGraceSeconds - 0.5);
    EXPECT_EQ(asked, "ask ") << "within the grace time nothing more";
    signals.Poll(true, 1 + TerminationSignals::kGraceSeconds);
    EXPECT_EQ(asked, "ask final ");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    std::signal(SIGTERM, SIG_DFL);
}
