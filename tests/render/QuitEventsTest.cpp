// The window's ways to quit reach the app as one quit request each: the close button (with the
// SDL_QUIT that follows it for the last window), the session's end and Ctrl+Q. Here with the
// render tests, which open offscreen windows (whose GL drivers keep caches the leak checker would
// report).
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/window/GlWindow.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

SDL_Event Key(SDL_Keycode key, Uint16 mod) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event Of(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.window.event = windowEvent;
    return e;
}

} // namespace

TEST(QuitEvents, CloseSessionEndAndCtrlQAskTheAppOnce) {
    std::unique_ptr<windowing::GlWindow> window;
    try {
        window = std::make_unique<windowing::GlWindow>(windowing::WindowOptions{64, 64, "test", true});
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no window: " << e.what();
    }
    engine::Engine engine;
    int asked = 0;
    engine::Application::AddQuitHandler([&](bool) {
        ++asked;
        return false;
    });
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        int asks;
    };
    const Case cases[] = {
        {"the close button, then SDL_QUIT", {Of(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE), Of(SDL_QUIT)}, 1},
        {"the session's end", {Of(SDL_QUIT)}, 1},
        {"Ctrl+Q", {Key(SDLK_q, KMOD_LCTRL)}, 1},
        {"Q alone", {Key(SDLK_q, KMOD_NONE)}, 0},
        {"Ctrl+Shift+Q", {Key(SDLK_q, KMOD_LCTRL | KMOD_LSHIFT)}, 0},
    };
    for (const Case& c : cases) {
        asked = 0;
        for (SDL_Event e : c.events)
            SDL_PushEvent(&e);
        window->PumpEvents(engine);
        EXPECT_EQ(asked, c.asks) << c.what;
        EXPECT_FALSE(engine::Application::IsQuitRequested()) << c.what << ": the handler held the app up";
    }
}
