// A quit request from outside the app's screens: handlers may hold the app up to ask, unless
// nobody can answer; a handler that fails does not keep the app from ending.
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using engine::Application;

TEST(QuitRequest, AHandlerHoldsTheAppUpOnlyWhileSomeoneCanAnswer) {
    engine::Debug::SetEcho(false);
    for (bool canAsk : {true, false}) {
        engine::Engine e;
        std::string asked;
        bool hold = true;
        Application::AddQuitHandler([&](bool ask) {
            asked += ask ? "ask " : "final ";
            return !hold;
        });
        int failing = Application::AddQuitHandler([](bool) -> bool { throw std::runtime_error("broken"); });
        if (!canAsk) {
            EXPECT_TRUE(Application::RequestQuit(false)) << "nobody can answer: the app quits all the same";
            EXPECT_EQ(asked, "final ");
            continue;
        }
        EXPECT_FALSE(Application::RequestQuit());
        EXPECT_FALSE(Application::IsQuitRequested()) << "held up to ask";
        hold = false;
        EXPECT_TRUE(Application::RequestQuit()) << "answered; the failing handler does not hold it up";
        EXPECT_EQ(asked, "ask ask ");
        Application::RemoveQuitHandler(failing);
    }
}
