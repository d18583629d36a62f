/*
 * Feeds hand-made SDL events through a WindowInput into an engine's input and checks what the
 * static Input queries then report: mouse buttons and the wheel turned into finger touches, and
 * keys, typed text, real touches and pastes. A test describes one frame's events at a time and
 * reads Input after the engine has stepped, so a gesture takes a run of frames. Events give window
 * points counted from the top left, while the expected positions are drawable pixels counted from
 * the lower left.
 */
#include "platform/window/WindowInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>

using namespace engine;
using windowing::WindowInput;

namespace {

// A window of 100 x 200 points whose drawable has twice as many pixels each way (HiDPI).
struct WindowInputTest : ::testing::Test {
    Engine engine;
    WindowInput input;

    // Window size first, then drawable size. The two pixels per point found here are behind the
    // expected positions below.
    WindowInputTest() { input.SetSizes(100, 200, 200, 400); }

    void Send(const SDL_Event& e) { input.Handle(e, engine.input()); }
    // One frame of the window loop: scheduled input, the frame's events, then the engine's frame.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        // The wheel's pinch goes on in frames without events, so its later moves come from the
        // calls around the event loop. The engine steps last, so that the queries made after
        // Frame() see this frame's input.
        input.BeginFrame(engine.input());
        for (const SDL_Event& e : events)
            Send(e);
        input.EndFrame(engine.input());
        engine.Step(1.0 / 60);
    }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e;
        // SDL_Event is a union, so it is cleared whole before the fields of one kind are set. A
        // zero `which` also differs from SDL_TOUCH_MOUSEID, SDL's mark for mouse events made from
        // touches.
        std::memset(&e, 0, sizeof e);
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event Wheel(float y) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = y;
        // The cast drops fractions, so both fields agree only for whole notches, as used here.
        e.wheel.y = static_cast<Sint32>(y);
        return e;
    }
    // Null when the finger is not down. The pointer leads into the engine's touches, so look the
    // finger up again after each Frame().
    const Touch* Finger(int id) {
        for (const Touch& t : Input::Touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }
};

TEST_F(WindowInputTest, TheLeftButtonIsFingerZeroInDrawablePixelsFromTheLowerLeft) {
    Frame({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The centre of window pixel (10, 20), which covers drawable pixels 20..21 and rows 378..379
    // from the bottom: a point strictly inside what that pixel shows.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(21, 359));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Frame({Motion(30, 20)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // 20 points to the right are 40 drawable pixels; the axis below reads a tenth of that.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 4.0f) << "the drag counts once";

    Frame({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 20)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowInputTest, ARightDragIsATwoFingerTwistAroundThePressPoint) {
    Frame({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 100)});
    // The pressed pixel's centre: x = 50 * 2 + 1 = 101, y = 400 - (100 * 2 + 1) = 199.
    const Vector2 centre(101, 199);
    ASSERT_EQ(Input::TouchCount(), 2);
    const Touch* a = Finger(WindowInput::kTwistFingers[0]);
    const Touch* b = Finger(WindowInput::kTwistFingers[1]);
    ASSERT_TRUE(a && b);
    EXPECT_EQ((a->position + b->position) * 0.5f, centre);

    // 90 drawable pixels to the right turn the pair by 45 degrees.
    Frame({Motion(95, 100)});
    a = Finger(WindowInput::kTwistFingers[0]);
    b = Finger(WindowInput::kTwistFingers[1]);
    EXPECT_EQ(a->phase, TouchPhase::Moved);
    Vector2 mid = (a->position + b->position) * 0.5f;
    EXPECT_NEAR(mid.x, centre.x, 1e-3f);
    EXPECT_NEAR(mid.y, centre.y, 1e-3f);
    // The order matters: b - a would point the opposite way and read -135 degrees instead of 45.
    Vector2 d = a->position - b->position;
    EXPECT_NEAR(glm::length(d), 2 * WindowInput::kTwistRadius, 1e-3f) << "a twist does not pinch";
    EXPECT_NEAR(std::atan2(d.y, d.x) * Mathf::Rad2Deg, 45, 1e-3f);

    Frame({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 95, 100)});
    EXPECT_EQ(Finger(WindowInput::kTwistFingers[0])->phase, TouchPhase::Ended);
    // A lifted finger is still listed, as Ended, in the frame of its release, so it takes one more
    // frame for the count to reach zero.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, TheWheelPinchesAroundTheCursorOverTheNextFrames) {
    // Wheel() fills in no position, so the motion has to come first to put the cursor in place.
    Frame({Motion(50, 100), Wheel(1)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 1);
    auto distance = [] { return glm::length(Input::GetTouch(0).position - Input::GetTouch(1).position); };
    EXPECT_FLOAT_EQ(distance(), 2 * WindowInput::kPinchRadius);

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Each finger moves out by kPinchPerNotch, so one notch widens the pair by twice that.
    EXPECT_FLOAT_EQ(distance(), 2 * (WindowInput::kPinchRadius + WindowInput::kPinchPerNotch))
        << "wheel up spreads";

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, OverTheInterfaceTheWheelOnlyScrolls) {
    // With the cursor over the interface the wheel puts no fingers down, but the scroll delta
    // still arrives.
    input.overInterface = [](Vector2) { return true; };
    Frame({Motion(50, 100), Wheel(-2)});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, -2);
}

TEST_F(WindowInputTest, KeysTextAndTouchScreenFingers) {
    SDL_Event key;
    std::memset(&key, 0, sizeof key);
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event text;
    std::memset(&text, 0, sizeof text);
    text.type = SDL_TEXTINPUT;
    // Three Cyrillic letters take six bytes in UTF-8, seven with the terminator, which fits SDL's
    // 32-byte text field.
    std::strcpy(text.text.text, "Жук");
    SDL_Event finger;
    std::memset(&finger, 0, sizeof finger);
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives touch positions as fractions of the window from its top left: x = 0.25 * 200 = 50,
    // y = 400 - 0.25 * 400 = 300.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    Frame({key, text, finger});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "Жук");
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, WindowInput::kFirstTouchFinger);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 300));
}

TEST_F(WindowInputTest, ShiftInsertPastesTheClipboardsFirstLineAsTypedText) {
    std::string clipboard = "#33CC66\nsecond line";
    // Captured by reference, so the new text assigned further down is what the last paste reads.
    input.clipboard = [&] { return clipboard; };
    auto keyDown = [](SDL_Keycode sym, Uint16 mod) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    };
    Frame({keyDown(SDLK_INSERT, KMOD_LSHIFT)});
    EXPECT_EQ(Input::InputString(), "#33CC66");
    // Ctrl+V stays a key: the focused field pastes it, once.
    Frame({keyDown(SDLK_v, KMOD_LCTRL)});
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::V));
    Frame({keyDown(SDLK_INSERT, KMOD_NONE)});
    EXPECT_EQ(Input::InputString(), "") << "a plain Insert is no paste";
    clipboard = "abc";
    Frame({keyDown(SDLK_INSERT, KMOD_RSHIFT)});
    EXPECT_EQ(Input::InputString(), "abc");
}

} // namespace
