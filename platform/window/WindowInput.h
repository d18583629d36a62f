#pragma once
// Turns SDL events into the engine's input.
#include "platform/engine/Math.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

union SDL_Event;

namespace engine {
class InputState;
}

namespace windowing {

// Turns SDL events into the engine's input. Positions become drawable pixels with the origin at
// the lower left. The mouse stands in for fingers:
//   - the left button is finger 0 (and pointer button 0);
//   - a right-button drag, or a left drag with Ctrl held, is a two-finger twist around the press
//     point: two fingers mirrored about it, turned by half a degree per pixel of sideways travel;
//   - the wheel is a pinch: two fingers around the cursor that move apart (wheel up) or together
//     over the next frames; over an interface element under the cursor it only scrolls;
//   - touch-screen fingers are fingers from id 10 up.
// Escape (and the Android-style back key) is the back key; typed text goes to the focused field,
// and so does a paste by Shift+Insert (a focused field pastes Ctrl+V itself).
class WindowInput {
public:
    static constexpr int kTwistFingers[2] = {1000, 1001};
    static constexpr int kPinchFingers[2] = {1002, 1003};
    static constexpr int kFirstTouchFinger = 10;
    static constexpr float kTwistRadius = 100;
    static constexpr float kPinchRadius = 120;
    static constexpr float kPinchPerNotch = 24;

    // Window size in points and drawable size in pixels (they differ on HiDPI screens).
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Once a frame, before the frame's events: continues gestures spread over frames.
    void BeginFrame(engine::InputState& input);
    void Handle(const SDL_Event& event, engine::InputState& input);
    // Once a frame, after the frame's events.
    void EndFrame(engine::InputState& input);

    // Whether a pinch at this point would land on the interface (then the wheel only scrolls).
    std::function<bool(engine::Vector2 point)> overInterface;
    // The clipboard's text, for a paste; no paste without it.
    std::function<std::string()> clipboard;

private:
    engine::Vector2 FromWindow(float x, float y) const;
    void TwistTo(engine::InputState& input, engine::Vector2 pointer, bool down);

    int _windowWidth = 1, _windowHeight = 1, _drawableWidth = 1, _drawableHeight = 1;
    engine::Vector2 _pointer{0, 0};
    bool _leftFinger = false;
    int _twistButton = 0; // SDL button holding a twist, 0 for none
    engine::Vector2 _twistCentre{0, 0};
    float _wheel = 0;
    std::deque<std::function<void(engine::InputState&)>> _scheduled;
    std::map<int64_t, int> _touches;
};

} // namespace windowing
