/*
 * Turns raw window input into one steady picture per frame and answers the app's input questions
 * from it. The backend calls only append events to a queue; BeginFrame clears what lasted a single
 * frame, then replays the queue in order and stops early when an event would hide an earlier one,
 * leaving the rest for the next frame. The static Input functions read the resulting state from
 * the current engine, with touches also standing in for mouse button 0 and the pointer position.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {

namespace {
// Indexed by KeyCode value, so a new key needs its name at the same position as in the enum.
const char* const kKeyNames[] = {
    "none", "space", "escape", "return",   "backspace", "delete", "tab",    "left",   "right", "up",   "down",
    "home", "end",   "pageup", "pagedown", "lctrl",     "rctrl",  "lshift", "rshift", "lalt",  "ralt", "a",
    "b",    "c",     "d",      "e",        "f",         "g",      "h",      "i",      "j",     "k",    "l",
    "m",    "n",     "o",      "p",        "q",         "r",      "s",      "t",      "u",     "v",    "w",
    "x",    "y",     "z",      "0",        "1",         "2",      "3",      "4",      "5",     "6",    "7",
    "8",    "9",     "f1",     "f2",       "f3",        "f4",     "f5",     "f6",     "f7",    "f8",   "f9",
    "f10",  "f11",   "f12",    "plus",     "minus"};
// Catches a missing or extra name, but not two names that have swapped places.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<size_t>(KeyCode::Count));

InputState& State() {
    return Engine::Current().input();
}
size_t Index(KeyCode k) {
    return static_cast<size_t>(k);
}
} // namespace

// Case is ignored and aliases are mapped to the table's spelling first: "Ctrl" becomes "ctrl",
// then "lctrl", so a bare modifier name means the left key. An unknown name gives None.
KeyCode KeyFromName(std::string_view name) {
    std::string lower(name);
    // The lambda takes unsigned char because tolower is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "enter") lower = "return";
    if (lower == "esc") lower = "escape";
    if (lower == "ctrl") lower = "lctrl";
    if (lower == "shift") lower = "lshift";
    if (lower == "alt") lower = "lalt";
    if (lower == "+" || lower == "=") lower = "plus";
    if (lower == "-") lower = "minus";
    for (size_t i = 1; i < static_cast<size_t>(KeyCode::Count); ++i)
        if (lower == kKeyNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

const char* KeyName(KeyCode key) {
    // A negative value turns into a huge size_t, so the single comparison below covers both ends
    // of the table.
    size_t i = static_cast<size_t>(key);
    return i < static_cast<size_t>(KeyCode::Count) ? kKeyNames[i] : "none";
}

// ---- backend side --------------------------------------------------------------------------

void InputState::FingerDown(int id, Vector2 p) {
    _queue.push_back({Event::Kind::FingerDown, id, p, true, {}});
}
void InputState::FingerMove(int id, Vector2 p) {
    _queue.push_back({Event::Kind::FingerMove, id, p, false, {}});
}
void InputState::FingerUp(int id, Vector2 p) {
    _queue.push_back({Event::Kind::FingerUp, id, p, false, {}});
}
void InputState::FingerCancel(int id) {
    _queue.push_back({Event::Kind::FingerCancel, id, {}, false, {}});
}
void InputState::MouseMove(Vector2 p) {
    _queue.push_back({Event::Kind::MouseMove, 0, p, false, {}});
}
// The button number travels in the event's id field, as the key code does for Key.
void InputState::MouseButton(int button, bool down) {
    _queue.push_back({Event::Kind::MouseButton, button, {}, down, {}});
}
// The scroll amount travels in the event's position field.
void InputState::Wheel(Vector2 d) {
    _queue.push_back({Event::Kind::Wheel, 0, d, false, {}});
}
// Negative `modifiers` make BeginFrame work them out from the modifier keys held at that point in
// the queue.
void InputState::Key(KeyCode key, bool down, int modifiers) {
    _queue.push_back({Event::Kind::Key, static_cast<int>(key), {}, down, {}, modifiers});
}
void InputState::Text(std::string utf8) {
    _queue.push_back({Event::Kind::Text, 0, {}, false, std::move(utf8)});
}

// A button or key changes at most once per frame. If a press and release of one key are both
// queued, this frame takes the press and the next takes the release, so the app sees both.
// Stopping holds back everything queued behind that event too, which keeps the order of arrival.
void InputState::BeginFrame() {
    reset = false;
    // Only the edges are cleared; mouseHeld and keyHeld carry over until a release event arrives.
    mouseDown = {};
    mouseUp = {};
    keyDown = {};
    keyUp = {};
    keyDownModifiers = {};
    mouseDelta = {0, 0};
    scrollDelta = {0, 0};
    text.clear();

    // Fingers that ended last frame are gone; the rest start the frame resting.
    _fingers.erase(
        std::remove_if(_fingers.begin(), _fingers.end(), [](auto& f) { return f.ended || f.canceled; }),
        _fingers.end());
    // Movement is measured from here, so several moves in one frame add up to a single delta.
    for (auto& f : _fingers) {
        f.previous = f.position;
        f.began = false;
    }

    std::vector<int> touchedFingers;
    std::vector<int> touchedButtons;
    std::vector<int> touchedKeys;
    auto seen = [](std::vector<int>& list, int id) {
        if (std::find(list.begin(), list.end(), id) != list.end()) return true;
        list.push_back(id);
        return false;
    };
    auto find = [this](int id) -> Finger* {
        for (auto& f : _fingers)
            if (f.id == id) return &f;
        return nullptr;
    };

    // An event is popped only after the switch, so `goto done` leaves it at the front for the next
    // frame, while `break` consumes it.
    while (!_queue.empty()) {
        Event& e = _queue.front();
        switch (e.kind) {
        case Event::Kind::FingerDown: {
            if (seen(touchedFingers, e.id)) goto done;
            if (find(e.id)) break; // already down
            _fingers.push_back({e.id, e.position, e.position, true, false, false});
            break;
        }
        case Event::Kind::FingerMove: {
            Finger* f = find(e.id);
            // A finger that went down this frame keeps its press point for the frame: a stroke
            // starts where it was pressed.
            if (f && f->began && !f->ended) goto done;
            if (f && !f->ended) f->position = e.position;
            break;
        }
        case Event::Kind::FingerUp: {
            Finger* f = find(e.id);
            if (!f) break;
            if (f->began) goto done; // let the press be seen for a frame
            // The release point is taken before the finger ends, so the Ended touch still carries
            // its last movement.
            f->position = e.position;
            f->ended = true;
            break;
        }
        case Event::Kind::FingerCancel: {
            if (Finger* f = find(e.id)) f->canceled = true;
            break;
        }
        case Event::Kind::MouseMove:
            if (!pointerIsTouch) mouseHovers = true;
            // The delta must be added before the position is overwritten. From x = 0, moves to 10
            // and then 15 add 10 and 5, giving 15.
            mouseDelta += e.position - mousePosition;
            mousePosition = e.position;
            break;
        case Event::Kind::MouseButton: {
            if (e.id < 0 || e.id > 2) break;
            if (seen(touchedButtons, e.id)) goto done;
            // Comparing with the held state keeps a repeated press from counting as a new one.
            if (e.down && !mouseHeld[e.id]) mouseDown[e.id] = true;
            if (!e.down && mouseHeld[e.id]) mouseUp[e.id] = true;
            mouseHeld[e.id] = e.down;
            break;
        }
        case Event::Kind::Wheel:
            scrollDelta += e.position;
            break;
        case Event::Kind::Key: {
            // Key code 0 is "none" and is dropped, as are codes outside the arrays.
            if (e.id <= 0 || e.id >= static_cast<int>(KeyCode::Count)) break;
            if (seen(touchedKeys, e.id)) goto done;
            if (e.down && !keyHeld[e.id]) {
                keyDown[e.id] = true;
                // Keys are replayed in order, so Ctrl and then C queued in the same frame already
                // finds Ctrl held here.
                unsigned held = 0;
                auto isHeld = [this](KeyCode k) { return keyHeld[static_cast<size_t>(k)]; };
                if (isHeld(KeyCode::LeftControl) || isHeld(KeyCode::RightControl))
                    held |= KeyModifiers::Control;
                if (isHeld(KeyCode::LeftShift) || isHeld(KeyCode::RightShift)) held |= KeyModifiers::Shift;
                if (isHeld(KeyCode::LeftAlt) || isHeld(KeyCode::RightAlt)) held |= KeyModifiers::Alt;
                // Stored at the moment of the press: if Ctrl is let go later in the same frame,
                // the shortcut still counts.
                keyDownModifiers[e.id] = e.modifiers >= 0 ? static_cast<unsigned>(e.modifiers) : held;
            }
            if (!e.down && keyHeld[e.id]) keyUp[e.id] = true;
            keyHeld[e.id] = e.down;
            break;
        }
        case Event::Kind::Text:
            text += e.text;
            break;
        }
        _queue.pop_front();
    }
done:
    // Reached with the queue empty or cut short. The list is rebuilt from the fingers, and
    // Canceled is tested first, so a finger pressed and canceled in one frame shows only as
    // Canceled.
    touches.clear();
    for (auto& f : _fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.began ? Vector2(0, 0) : f.position - f.previous;
        if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.ended)
            t.phase = TouchPhase::Ended;
        else if (t.deltaPosition != Vector2(0, 0))
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        touches.push_back(t);
    }
}

// ---- app side ------------------------------------------------------------------------------

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) throw std::out_of_range("touch index out of range");
    return t[index];
}

// The next BeginFrame refills this list, so copy it to keep touches longer.
const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

bool Input::GetMouseButton(int button) {
    auto& s = State();
    if (s.reset || button < 0 || button > 2) return false;
    if (s.mouseHeld[button]) return true;
    if (button == 0)
        for (auto& t : s.touches)
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

// Only the first touch counts as a press; a second finger landing while the first stays down does
// not.
bool Input::GetMouseButtonDown(int button) {
    auto& s = State();
    if (s.reset || button < 0 || button > 2) return false;
    if (s.mouseDown[button]) return true;
    if (button == 0 && !s.touches.empty() && s.touches[0].phase == TouchPhase::Began) return true;
    return false;
}

// For touches, the button goes up when the last finger leaves: with two fingers down, lifting one
// gives false and lifting the other gives true.
bool Input::GetMouseButtonUp(int button) {
    auto& s = State();
    if (s.reset || button < 0 || button > 2) return false;
    if (s.mouseUp[button]) return true;
    if (button == 0 && !s.touches.empty()) {
        bool anyHeld = false, anyEnded = false;
        for (auto& t : s.touches) {
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                anyEnded = true;
            else
                anyHeld = true;
        }
        return anyEnded && !anyHeld;
    }
    return false;
}

// The first touch wins over the mouse while there is one, including the frame in which it ends.
Vector2 Input::MousePosition() {
    auto& s = State();
    if (!s.touches.empty()) return s.touches[0].position;
    return s.mousePosition;
}

Vector2 Input::CursorPosition() {
    return State().mousePosition;
}

Vector2 Input::MouseScrollDelta() {
    auto& s = State();
    return s.reset ? Vector2(0, 0) : s.scrollDelta;
}

// Mouse and first-touch movement are summed and scaled, so a move of 20 reads as 2. An unknown
// axis name throws.
float Input::GetAxis(std::string_view name) {
    auto& s = State();
    if (s.reset) return 0;
    Vector2 d = s.mouseDelta;
    if (!s.touches.empty()) d += s.touches[0].deltaPosition;
    if (name == "Mouse X") return d.x * 0.1f;
    if (name == "Mouse Y") return d.y * 0.1f;
    if (name == "Mouse ScrollWheel") return s.scrollDelta.y * 0.1f;
    throw std::invalid_argument("Input axis " + std::string(name) + " is not set up");
}

bool Input::GetKey(KeyCode key) {
    return !State().reset && State().keyHeld[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return !State().reset && State().keyDown[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return !State().reset && State().keyUp[Index(key)];
}
const std::string& Input::InputString() {
    return State().text;
}
bool Input::ControlHeld() {
    return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl);
}
bool Input::ShiftHeld() {
    return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift);
}
// Gives 0 unless the key went down this frame.
unsigned Input::KeyDownModifiers(KeyCode key) {
    return GetKeyDown(key) ? State().keyDownModifiers[Index(key)] : 0;
}
// Uses the modifiers stored with the press, whereas ControlHeld tells the state after this frame's
// events.
bool Input::GetShortcutDown(KeyCode key) {
    return (KeyDownModifiers(key) & KeyModifiers::Control) != 0;
}
bool Input::PointerIsTouch() {
    return State().pointerIsTouch;
}
bool Input::MouseHovers() {
    return State().mouseHovers;
}
// Buttons, keys, axes and the wheel read as idle until the next BeginFrame; touches, positions and
// text still answer. Held state is kept, so a key that stays down reads as held again next frame.
void Input::ResetInputAxes() {
    State().reset = true;
}

} // namespace engine
