#pragma once
// Touches, pointer buttons, keys and axes of the current frame.
#include "platform/engine/Math.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Space,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    PageUp,
    PageDown,
    LeftControl,
    RightControl,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // '+' (also '=' and the keypad's) and '-' (also the keypad's): the zoom keys.
    Plus,
    Minus,
    Count
};

// Modifier keys held when a key went down, as a mask.
struct KeyModifiers {
    static constexpr unsigned Control = 1, Shift = 2, Alt = 4;
};

// "space", "escape", "return", "a", "1", "f5", ... ; KeyCode::None for an unknown name.
KeyCode KeyFromName(std::string_view name);
const char* KeyName(KeyCode key);

// What the app reads. Screen coordinates are pixels, origin lower left, y up.
class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // Button 0 is the primary pointer; a touch also counts as button 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    // Where the mouse cursor is, even while fingers are down (the window's right-button twist
    // puts two on either side of it, and MousePosition follows the first finger).
    static Vector2 CursorPosition();
    static Vector2 MouseScrollDelta();

    // "Mouse X" / "Mouse Y": pointer movement this frame in pixels x 0.1.
    static float GetAxis(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // UTF-8 text typed this frame.
    static const std::string& InputString();
    // Control (either side) is held: shortcuts such as Ctrl+V.
    static bool ControlHeld();
    static bool ShiftHeld();
    // The modifiers (KeyModifiers) that were held when `key` went down this frame, from the key's
    // own event: a shortcut whose Control is let go within the same frame still counts. 0 when
    // the key did not go down.
    static unsigned KeyDownModifiers(KeyCode key);
    // `key` went down this frame with Control held: Ctrl+Z, Ctrl+A, ...
    static bool GetShortcutDown(KeyCode key);
    // Whether the latest pointer input came from a touch screen rather than a mouse (help texts
    // speak of fingers or of the mouse after it).
    static bool PointerIsTouch();
    // Whether the mouse hovers the window (it moved since the last touch); hover states follow it.
    static bool MouseHovers();

    // No input reads as pressed or moved for the rest of this frame.
    static void ResetInputAxes();
};

// The backend side: SDL events or a script queue raw events; the engine turns them into the
// frame's state at the start of each frame.
class InputState {
public:
    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId, Vector2 position);
    void FingerCancel(int fingerId);
    void MouseMove(Vector2 position);
    void MouseButton(int button, bool down);
    void Wheel(Vector2 delta);
    // `modifiers` (KeyModifiers) as the backend's event reports them; -1: the modifier keys held
    // when the event is applied.
    void Key(KeyCode key, bool down, int modifiers = -1);
    void Text(std::string utf8);
    // The backend says which device the pointer events come from.
    void SetPointerIsTouch(bool touch) {
        pointerIsTouch = touch;
        if (touch) mouseHovers = false;
    }

    // Applies queued events for one frame. Events that would change a finger, button or key a
    // second time within the frame wait for the next frame, so a down and an up are never lost.
    void BeginFrame();
    bool HasPendingEvents() const { return !_queue.empty(); }
    bool AnyFingerDown() const { return !_fingers.empty(); }

    // Frame state.
    std::vector<Touch> touches;
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    Vector2 mousePosition{0, 0};
    Vector2 mouseDelta{0, 0};
    Vector2 scrollDelta{0, 0};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyHeld{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyDown{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyUp{};
    std::array<unsigned, static_cast<size_t>(KeyCode::Count)> keyDownModifiers{};
    std::string text;
    bool reset = false;
    bool pointerIsTouch = false;
    // A mouse has moved over the window since the last touch: hover states apply.
    bool mouseHovers = false;

private:
    struct Event {
        enum class Kind {
            FingerDown,
            FingerMove,
            FingerUp,
            FingerCancel,
            MouseMove,
            MouseButton,
            Wheel,
            Key,
            Text
        };
        Kind kind;
        int id = 0;
        Vector2 position{0, 0};
        bool down = false;
        std::string text;
        int modifiers = -1;
    };
    struct Finger {
        int id;
        Vector2 position;
        Vector2 previous;
        bool began;
        bool ended;
        bool canceled;
    };
    std::deque<Event> _queue;
    std::vector<Finger> _fingers;
};

} // namespace engine
