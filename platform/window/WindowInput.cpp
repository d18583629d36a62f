/*
 * Translates each SDL event at once into calls on the input state, keeping only what later events
 * need: the last pointer position, which button holds a gesture, the touch ids and the summed
 * wheel travel. One mouse gesture runs at a time, and the button that began it ends it. A wheel
 * pinch can't be told in one frame, so EndFrame puts its fingers down and queues the rest, and
 * BeginFrame plays back one queued step per frame. SetSizes has to be current before events are
 * handled, since every position is scaled by it.
 */
#include "platform/window/WindowInput.h"

#include "platform/engine/Input.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace windowing {

using engine::KeyCode;
using engine::Vector2;

namespace {

// The letter, digit and function key ranges are mapped by offset, which relies on KeyCode listing
// them consecutively in the same order: SDLK_c is 2 past SDLK_a and so becomes KeyCode::A + 2.
KeyCode MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    // The equals key counts as plus too, since on many layouts plus is that key with Shift held
    // and the keycode ignores Shift.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        return KeyCode::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return KeyCode::Minus;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    // None tells Handle to drop the event, so a key missing here never reaches the input.
    default:
        return KeyCode::None;
    }
}

// A vector of length `radius`, turned counterclockwise from pointing right, as y grows upwards
// here: 90 degrees at radius 100 is (0, 100).
Vector2 Turned(float degrees, float radius) {
    float a = degrees * engine::Mathf::Deg2Rad;
    return {std::cos(a) * radius, std::sin(a) * radius};
}

} // namespace

// Sizes of zero or less become 1, so FromWindow never divides by zero.
void WindowInput::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    _windowWidth = windowWidth > 0 ? windowWidth : 1;
    _windowHeight = windowHeight > 0 ? windowHeight : 1;
    _drawableWidth = drawableWidth > 0 ? drawableWidth : 1;
    _drawableHeight = drawableHeight > 0 ? drawableHeight : 1;
}

// Scales points to pixels and turns y over. With a 540 x 960 window on a 1080 x 1920 drawable, the
// top-left point (0, 0) becomes (1, 1919).
Vector2 WindowInput::FromWindow(float x, float y) const {
    const auto drawableW = static_cast<float>(_drawableWidth),
               drawableH = static_cast<float>(_drawableHeight);
    float sx = drawableW / static_cast<float>(_windowWidth);
    float sy = drawableH / static_cast<float>(_windowHeight);
    // SDL names the window pixel by its top-left corner; the point meant is the pixel's centre,
    // so what lies under the pointer is what that pixel shows.
    return {(x + 0.5f) * sx, drawableH - (y + 0.5f) * sy};
}

// The angle comes from the distance to the press point, not from the last move, so no error builds
// up along the drag. At the press it is 0 and the fingers lie 100 pixels left and right of the
// centre; 180 pixels to the right make 90 degrees, with the first finger straight above.
void WindowInput::TwistTo(engine::InputState& input, Vector2 pointer, bool down) {
    Vector2 d = Turned((pointer.x - _twistCentre.x) * 0.5f, kTwistRadius);
    if (down) {
        input.FingerDown(kTwistFingers[0], _twistCentre + d);
        input.FingerDown(kTwistFingers[1], _twistCentre - d);
    } else {
        input.FingerMove(kTwistFingers[0], _twistCentre + d);
        input.FingerMove(kTwistFingers[1], _twistCentre - d);
    }
}

void WindowInput::BeginFrame(engine::InputState& input) {
    if (_scheduled.empty()) return;
    // Moved out before the pop, which destroys the queue's element. Only one step runs per frame,
    // so the finger positions differ from one frame to the next.
    auto step = std::move(_scheduled.front());
    _scheduled.pop_front();
    step(input);
}

void WindowInput::Handle(const SDL_Event& e, engine::InputState& input) {
    switch (e.type) {
    case SDL_MOUSEMOTION: {
        // SDL also reports touches as mouse events under this id. The finger events below already
        // deliver them, so handling both would count each touch twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.SetPointerIsTouch(false);
        _pointer = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        // While the mouse is a finger only the finger moves, so "Mouse X" counts the drag once.
        if (_leftFinger)
            input.FingerMove(0, _pointer);
        else if (_twistButton)
            TwistTo(input, _pointer, false);
        else
            input.MouseMove(_pointer);
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        // Further buttons are ignored while a drag or twist runs, so its fingers are not put down
        // a second time.
        if (e.button.which == SDL_TOUCH_MOUSEID || _leftFinger || _twistButton) break;
        input.SetPointerIsTouch(false);
        _pointer = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        // Ctrl is read at the press only: letting go of it during the drag does not turn a twist
        // into a plain drag.
        bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
        if (e.button.button == SDL_BUTTON_LEFT && !ctrl) {
            _leftFinger = true;
            input.FingerDown(0, _pointer);
            input.MouseButton(0, true);
        } else if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) {
            // Kept so that only the release of this same button ends the twist, be it the right
            // one or the left with Ctrl.
            _twistButton = e.button.button;
            _twistCentre = _pointer;
            TwistTo(input, _pointer, true);
            // A Ctrl+left twist reports no pointer button, so its release must not report one
            // either.
            if (e.button.button == SDL_BUTTON_RIGHT) input.MouseButton(1, true);
        } else if (e.button.button == SDL_BUTTON_MIDDLE) {
            input.MouseButton(2, true);
        }
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        _pointer = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (e.button.button == SDL_BUTTON_LEFT && _leftFinger) {
            _leftFinger = false;
            input.FingerUp(0, _pointer);
            input.MouseButton(0, false);
        } else if (e.button.button == _twistButton) {
            // The fingers lift at the angle of the release point, which may lie beyond the last
            // motion event.
            Vector2 d = Turned((_pointer.x - _twistCentre.x) * 0.5f, kTwistRadius);
            input.FingerUp(kTwistFingers[0], _twistCentre + d);
            input.FingerUp(kTwistFingers[1], _twistCentre - d);
            if (_twistButton == SDL_BUTTON_RIGHT) input.MouseButton(1, false);
            _twistButton = 0;
        } else if (e.button.button == SDL_BUTTON_MIDDLE) {
            input.MouseButton(2, false);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        float y = e.wheel.preciseY, x = e.wheel.preciseX;
        // A flipped wheel reports both axes with the opposite sign; negating them makes wheel up
        // positive again.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) x = -x, y = -y;
        input.Wheel({x, y});
        // Summed here and turned into a single pinch by EndFrame, however many wheel events the
        // frame had.
        _wheel += y;
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        input.SetPointerIsTouch(true);
        // SDL gives touch positions as fractions of the window from its top left. On a drawable
        // 1920 high, a y of 0.25 becomes 1440 from the bottom.
        Vector2 p(e.tfinger.x * static_cast<float>(_drawableWidth),
                  (1.0f - e.tfinger.y) * static_cast<float>(_drawableHeight));
        int64_t key = static_cast<int64_t>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            // Takes the lowest id not in use: with 10 and 11 down, lifting 10 makes the next touch
            // 10 again. SDL's own finger ids can be any 64-bit value, hence the map.
            int id = kFirstTouchFinger;
            bool taken = true;
            while (taken) {
                taken = false;
                for (auto& [k, v] : _touches)
                    if (v == id) taken = true;
                if (taken) ++id;
            }
            _touches[key] = id;
            input.FingerDown(id, p);
        } else {
            auto it = _touches.find(key);
            // A move or release of a finger whose press was not seen has no id to report, so it is
            // dropped.
            if (it == _touches.end()) break;
            if (e.type == SDL_FINGERMOTION) {
                input.FingerMove(it->second, p);
            } else {
                input.FingerUp(it->second, p);
                _touches.erase(it);
            }
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Shift+Insert pastes as typed text (its first line); Ctrl+V is the field's own, through
        // the clipboard the window installs.
        bool paste = e.type == SDL_KEYDOWN && clipboard && e.key.keysym.sym == SDLK_INSERT &&
                     (e.key.keysym.mod & KMOD_SHIFT);
        if (paste) {
            std::string text = clipboard();
            // Without a line break find_first_of gives npos and the whole text stays; a text that
            // starts with one becomes empty and types nothing.
            text = text.substr(0, text.find_first_of("\r\n"));
            if (!text.empty()) input.Text(std::move(text));
        }
        KeyCode key = MapKey(e.key.keysym.sym);
        if (key == KeyCode::None) break;
        // The modifiers as this event has them: Ctrl may be let go before the frame reads Z.
        const Uint16 mod = e.key.keysym.mod;
        const int modifiers = ((mod & KMOD_CTRL) ? engine::KeyModifiers::Control : 0) |
                              ((mod & KMOD_SHIFT) ? engine::KeyModifiers::Shift : 0) |
                              ((mod & KMOD_ALT) ? engine::KeyModifiers::Alt : 0);
        if (e.key.repeat) {
            // Held editing and arrow keys repeat as fresh presses; other keys press once.
            bool repeats = key == KeyCode::Backspace || key == KeyCode::Delete || key == KeyCode::LeftArrow ||
                           key == KeyCode::RightArrow || key == KeyCode::UpArrow || key == KeyCode::DownArrow;
            if (repeats && e.type == SDL_KEYDOWN) {
                // The key is already down, so it is released first to make the repeat a new press.
                input.Key(key, false);
                input.Key(key, true, modifiers);
            }
            break;
        }
        input.Key(key, e.type == SDL_KEYDOWN, modifiers);
        break;
    }
    case SDL_TEXTINPUT:
        input.Text(e.text.text);
        break;
    default:
        break;
    }
}

void WindowInput::EndFrame(engine::InputState& input) {
    // The sum is cleared before the checks below, so notches turned during another gesture are
    // dropped, not saved up for a later pinch.
    float notches = _wheel;
    _wheel = 0;
    // Steps still queued mean the pinch fingers are down, and a new pinch would press the same two
    // ids again. Notches up and down within one frame can cancel out to 0.
    if (notches == 0 || !_scheduled.empty() || _leftFinger || _twistButton) return;
    Vector2 c = _pointer;
    if (overInterface && overInterface(c)) return;
    // Down now, apart or together next frame, up the frame after: the gesture reads the move
    // between two frames.
    float from = kPinchRadius, to = std::max(8.0f, kPinchRadius + notches * kPinchPerNotch);
    input.FingerDown(kPinchFingers[0], c - Vector2(from, 0));
    input.FingerDown(kPinchFingers[1], c + Vector2(from, 0));
    // The centre and distance are captured by value: the steps run after this call has returned,
    // and the cursor may have moved on by then.
    _scheduled.push_back([c, to](engine::InputState& in) {
        in.FingerMove(kPinchFingers[0], c - Vector2(to, 0));
        in.FingerMove(kPinchFingers[1], c + Vector2(to, 0));
    });
    // Lifts the fingers where the move left them, so the release adds no further change of
    // distance.
    _scheduled.push_back([c, to](engine::InputState& in) {
        in.FingerUp(kPinchFingers[0], c - Vector2(to, 0));
        in.FingerUp(kPinchFingers[1], c + Vector2(to, 0));
    });
}

} // namespace windowing
