#include "platform/ui/InputField.h"

#include "platform/engine/Clipboard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Malformed bytes read as U+FFFD so that editing never splits a character.
std::u32string Decode(const std::string& s) {
    return DecodeUtf8(s);
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s)
        AppendUtf8(out, c);
    return out;
}

// Letters and digits of any script make words; spaces and punctuation part them.
bool WordCharacter(char32_t c) {
    if (c >= 0x80) return c != 0xA0 && c != 0x2026 && !(c >= 0x2000 && c <= 0x206F) && c != 0x3000;
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_';
}

// Where Ctrl+Left lands: the start of the word before the caret.
int PreviousWordStart(const std::u32string& s, int i) {
    while (i > 0 && !WordCharacter(s[i - 1]))
        --i;
    while (i > 0 && WordCharacter(s[i - 1]))
        --i;
    return i;
}

// Where Ctrl+Right lands: the end of the word after the caret.
int NextWordEnd(const std::u32string& s, int i) {
    const int n = static_cast<int>(s.size());
    while (i < n && !WordCharacter(s[i]))
        ++i;
    while (i < n && WordCharacter(s[i]))
        ++i;
    return i;
}

// A pasted text on one line: line breaks and tabs become spaces, trailing ones go.
std::u32string OneLine(std::u32string pasted) {
    while (!pasted.empty() && (pasted.back() == U'\n' || pasted.back() == U'\r'))
        pasted.pop_back();
    for (char32_t& c : pasted)
        if (c == U'\n' || c == U'\r' || c == U'\t') c = U' ';
    return pasted;
}

constexpr double kDoubleClickSeconds = 0.45;
constexpr float kDoubleClickPixels = 8;

} // namespace

void InputField::Awake() {
    Selectable::Awake();
    UpdateLabel();
}

void InputField::SetTextWithoutNotify(std::string text) {
    std::u32string chars = Decode(text);
    // The limit counts characters, not bytes. Text within it is stored byte for byte as given.
    if (_characterLimit > 0 && static_cast<int>(chars.size()) > _characterLimit) {
        chars.resize(_characterLimit);
        text = Encode(chars);
    }
    _text = std::move(text);
    _caret = std::clamp(_caret, 0, static_cast<int>(chars.size()));
    // A focused field puts the caret at the end of the new text; an unfocused one keeps its caret
    // where it still fits.
    if (_focused) _caret = static_cast<int>(chars.size());
    // The old anchor was a position in the replaced text, so the selection is dropped.
    _anchor = -1;
    UpdateLabel();
}

void InputField::SetText(std::string text) {
    std::string before = _text;
    SetTextWithoutNotify(std::move(text));
    // Compares the stored result, after the cut, so a longer text that is cut back to the present
    // one stays silent.
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Ref<Text>(text);
    _shownFor = {};
    // One line: a long text scrolls inside the field instead of wrapping under it.
    if (text) text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Ref<Graphic>(placeholder);
    UpdateLabel();
}

int InputField::selectionStart() const {
    return _anchor < 0 ? _caret : std::min(_anchor, _caret);
}

int InputField::selectionEnd() const {
    return _anchor < 0 ? _caret : std::max(_anchor, _caret);
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means no limit. Setting the text to itself then cuts what
    // is too long and notifies only if something was cut.
    _characterLimit = std::max(0, limit);
    SetText(_text);
}

bool InputField::allSelected() const {
    if (!_focused || _anchor < 0 || _text.empty()) return false;
    return selectionStart() == 0 && selectionEnd() == static_cast<int>(Decode(_text).size());
}

void InputField::SetSelectionGraphic(Graphic* graphic) {
    _selection = Ref<Graphic>(graphic);
    UpdateSelectionGraphic();
}

void InputField::UpdateSelectionGraphic() {
    ShowAroundCaret();
    // The hint gives way to the caret while the empty field is focused ("Da|y" otherwise).
    if (Graphic* p = _placeholder.Get()) {
        bool on = _text.empty() && !_focused;
        if (p->enabled() != on) p->SetEnabled(on);
    }
    if (Graphic* g = _selection.Get()) {
        bool on = allSelected();
        if (g->enabled() != on) g->SetEnabled(on);
    }
}

void InputField::UpdateLabel() {
    UpdateSelectionGraphic();
}

float InputField::Width(const std::u32string& chars, int from, int count) const {
    Text* label = _textComponent.Get();
    if (!label || count <= 0) return 0;
    Canvas* canvas = label->canvas();
    float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    if (!(scale > 0)) scale = 1;
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(label->fontSize()) * scale)));
    return TextMetrics::Width(Encode(chars.substr(static_cast<size_t>(from), static_cast<size_t>(count))),
                              pixelSize, label->bold()) /
           scale;
}

void InputField::ShowAroundCaret() {
    Text* label = _textComponent.Get();
    if (!label) return;
    const RectTransform* rt = label->rectTransform();
    const float room = rt ? rt->rect().width : 0;
    ShownFor now{_text, _caret, _focused, room};
    if (now == _shownFor) return;
    _shownFor = std::move(now);
    const std::u32string chars = Decode(_text);
    const int n = static_cast<int>(chars.size());
    int from = 0, to = n;
    if (room > 0 && Width(chars, 0, n) > room) {
        // Out of focus the field shows its start; in focus it scrolls only as far as the caret
        // needs, and takes back room freed at the end.
        const int caret = _focused ? std::clamp(_caret, 0, n) : 0;
        from = _focused ? std::clamp(_shownFrom, 0, n) : 0;
        if (caret < from) from = caret;
        while (from < caret && Width(chars, from, caret - from) > room)
            ++from;
        to = from;
        while (to < n && Width(chars, from, to + 1 - from) <= room)
            ++to;
        if (to == n)
            while (from > 0 && Width(chars, from - 1, n - from + 1) <= room)
                --from;
    }
    _shownFrom = from;
    std::string shown = from == 0 && to == n
                            ? _text
                            : Encode(chars.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
    if (label->text() != shown) label->SetText(std::move(shown));
}

void InputField::ActivateInputField() {
    if (!IsInteractableNow()) return;
    if (!_focused) {
        _focused = true;
        _justFocused = true;
        _caret = static_cast<int>(Decode(_text).size());
        // A field for short codes starts with its whole text selected, so typing replaces it.
        _anchor = _selectAllOnFocus ? 0 : -1;
        UpdateSelectionGraphic();
    }
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the listeners run, so a listener that ends the edit again returns at the
    // check above and onEndEdit is not repeated.
    _focused = false;
    _anchor = -1;
    UpdateSelectionGraphic();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != 0) return;
    // A field that ended its edit with Return stays selected; a new tap focuses it again. The
    // press may have focused it already (through the event system's selection) this frame.
    ActivateInputField();
    const bool wasFocused = _focused && !_justFocused;
    if (!_focused) return;
    const double now = Engine::Current().time().realtime;
    const bool twice = wasFocused && _lastPressTime >= 0 && now - _lastPressTime <= kDoubleClickSeconds &&
                       glm::distance(data.position, _lastPressPosition) <= kDoubleClickPixels;
    _lastPressTime = twice ? -1 : now;
    _lastPressPosition = data.position;
    // A tap on a field for short codes selects its whole text, the first and every later one, so
    // a paste or a typed code replaces it (a drag still selects a part).
    if (_selectAllOnFocus && !Input::ShiftHeld()) {
        _caret = static_cast<int>(Decode(_text).size());
        _anchor = _caret > 0 ? 0 : -1;
        _dragAnchor = CharacterAt(data.position);
        UpdateSelectionGraphic();
        PublishSelection();
        return;
    }
    const std::u32string chars = Decode(_text);
    const int at = CharacterAt(data.position);
    if (twice) {
        // The word (or the run of spaces and signs) under the pointer.
        const int n = static_cast<int>(chars.size());
        int from = at, to = at;
        bool word = (at < n && WordCharacter(chars[at])) || (at > 0 && WordCharacter(chars[at - 1]));
        if (!word && at == n && at > 0) from = at - 1;
        while (from > 0 && WordCharacter(chars[from - 1]) == word)
            --from;
        while (to < n && WordCharacter(chars[to]) == word)
            ++to;
        _anchor = from;
        _caret = to;
    } else if (Input::ShiftHeld() && wasFocused) {
        if (_anchor < 0) _anchor = _caret;
        _caret = at;
    } else {
        _anchor = -1;
        _caret = at;
    }
    _dragAnchor = _anchor < 0 ? _caret : _anchor;
    if (_anchor == _caret) _anchor = -1;
    UpdateSelectionGraphic();
    PublishSelection();
}

void InputField::OnBeginDrag(PointerEventData&) {}

void InputField::OnDrag(PointerEventData& data) {
    if (!_focused || data.button != 0) return;
    const int at = CharacterAt(data.position);
    _caret = at;
    _anchor = at == _dragAnchor ? -1 : _dragAnchor;
    UpdateSelectionGraphic();
    PublishSelection();
}

int InputField::CharacterAt(Vector2 screenPoint) const {
    const std::u32string chars = Decode(_text);
    const int n = static_cast<int>(chars.size());
    Text* label = _textComponent.Get();
    const RectTransform* rt = label ? label->rectTransform() : nullptr;
    if (!rt || n == 0) return n;
    // The characters the label shows, placed in its rectangle as the drawing places them.
    const int from = std::clamp(_shownFrom, 0, n);
    const int count = std::min(static_cast<int>(Decode(label->text()).size()), n - from);
    const Rect r = rt->rect();
    const float x0 =
        r.xMin() + (r.width - Width(chars, from, count)) * HorizontalFraction(label->alignment());
    const float x = rt->InverseTransformPoint({screenPoint.x, screenPoint.y, 0}).x;
    int best = 0;
    float bestDistance = std::abs(x - x0);
    for (int i = 1; i <= count; ++i) {
        float d = std::abs(x - (x0 + Width(chars, from, i)));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return from + best;
}

void InputField::PastePrimaryAt(Vector2 screenPoint) {
    if (!IsInteractableNow()) return;
    ActivateInputField();
    if (!_focused) return;
    std::u32string chars = Decode(_text);
    int caret = CharacterAt(screenPoint);
    bool changed = false;
    for (char32_t c : OneLine(Decode(Clipboard::GetPrimaryText()))) {
        if (!Accepts(c, chars, caret)) continue;
        if (_characterLimit > 0 && static_cast<int>(chars.size()) >= _characterLimit) break;
        chars.insert(chars.begin() + caret, c);
        ++caret;
        changed = true;
    }
    _caret = caret;
    _anchor = -1;
    if (changed) {
        _text = Encode(chars);
        UpdateLabel();
        onValueChanged.Invoke(_text);
    }
    UpdateSelectionGraphic();
}

void InputField::PublishSelection() {
    if (!_focused || _anchor < 0 || _anchor == _caret) {
        _published.clear();
        return;
    }
    std::u32string chars = Decode(_text);
    int from = std::clamp(std::min(_anchor, _caret), 0, static_cast<int>(chars.size()));
    int to = std::clamp(std::max(_anchor, _caret), 0, static_cast<int>(chars.size()));
    std::string selected = Encode(chars.substr(from, to - from));
    if (selected.empty() || selected == _published) return;
    _published = selected;
    Clipboard::SetPrimaryText(selected);
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (!_focused) return;
    // An object being destroyed drops its focus without calling onEndEdit; one that is just
    // switched off ends the edit normally.
    if (gameObject()->IsBeingDestroyed())
        _focused = false;
    else
        DeactivateInputField();
}

bool InputField::Accepts(char32_t c, const std::u32string& current, int caret) const {
    // Control characters are dropped, so line breaks and tabs cannot enter the text this way.
    if (c < 0x20 || c == 0x7F) return false;
    if (_contentType == ContentType::IntegerNumber) {
        bool leadingMinus = !current.empty() && current[0] == U'-';
        // Refuses a digit in front of the minus sign: typing 3 at the start of -5 would give 3-5.
        if (c >= U'0' && c <= U'9') return !(caret == 0 && leadingMinus);
        if (c == U'-') return caret == 0 && !leadingMinus;
        return false;
    }
    return true;
}

void InputField::OnUpdateSelected() {
    _justFocused = false;
    if (!_focused) return;
    {
        // The caret blinks on every half second of real time: wake then to show it.
        double t = Engine::Current().time().realtime;
        RequestWakeIn((std::floor(t * 2) + 1) / 2 - t);
    }
    if (!IsInteractableNow()) {
        DeactivateInputField();
        return;
    }
    std::u32string chars = Decode(_text);
    const int length = static_cast<int>(chars.size());
    int caret = std::clamp(_caret, 0, length);
    int anchor = _anchor < 0 ? -1 : std::clamp(_anchor, 0, length);
    bool changed = false;
    const bool ctrl = Input::ControlHeld(), shift = Input::ShiftHeld();

    auto hasSelection = [&] { return anchor >= 0 && anchor != caret; };
    auto eraseSelection = [&] {
        if (!hasSelection()) return false;
        int from = std::min(anchor, caret), to = std::max(anchor, caret);
        chars.erase(chars.begin() + from, chars.begin() + to);
        caret = from;
        anchor = -1;
        return true;
    };
    auto insert = [&](const std::u32string& typed) {
        for (char32_t c : typed) {
            if (!Accepts(c, chars, caret)) continue;
            if (eraseSelection()) changed = true;
            if (_characterLimit > 0 && static_cast<int>(chars.size()) >= _characterLimit) break;
            chars.insert(chars.begin() + caret, c);
            ++caret;
            changed = true;
        }
    };
    auto selected = [&] {
        int from = std::min(anchor, caret), to = std::max(anchor, caret);
        return Encode(chars.substr(from, to - from));
    };

    // Typed text first, then the editing keys, then Return: a frame that holds both typing and
    // Return ends the edit with what was typed.
    insert(Decode(Input::InputString()));
    // Shortcuts read Control from the key's own event, so a quick Ctrl+A counts even when Ctrl is
    // let go within the frame.
    if (Input::GetShortcutDown(KeyCode::A)) {
        anchor = 0;
        caret = static_cast<int>(chars.size());
    }
    if ((Input::GetShortcutDown(KeyCode::C) || Input::GetShortcutDown(KeyCode::X)) && hasSelection()) {
        Clipboard::SetText(selected());
        if (Input::GetShortcutDown(KeyCode::X) && eraseSelection()) changed = true;
    }
    if (Input::GetShortcutDown(KeyCode::V)) insert(OneLine(Decode(Clipboard::GetText())));
    // Backspace and Delete erase a character, with Ctrl a word.
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        if (eraseSelection()) {
            changed = true;
        } else if (caret > 0) {
            int from = ctrl ? PreviousWordStart(chars, caret) : caret - 1;
            chars.erase(chars.begin() + from, chars.begin() + caret);
            caret = from;
            changed = true;
        }
    }
    if (Input::GetKeyDown(KeyCode::Delete)) {
        if (eraseSelection()) {
            changed = true;
        } else if (caret < static_cast<int>(chars.size())) {
            int to = ctrl ? NextWordEnd(chars, caret) : caret + 1;
            chars.erase(chars.begin() + caret, chars.begin() + to);
            changed = true;
        }
    }
    // Moving keys: with Shift they grow the selection, without it they drop it.
    auto move = [&](int to) {
        if (shift) {
            if (anchor < 0) anchor = caret;
        } else {
            anchor = -1;
        }
        caret = std::clamp(to, 0, static_cast<int>(chars.size()));
    };
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        if (ctrl)
            move(PreviousWordStart(chars, caret));
        else if (!shift && hasSelection())
            move(std::min(anchor, caret));
        else
            move(caret - 1);
    }
    if (Input::GetKeyDown(KeyCode::RightArrow)) {
        if (ctrl)
            move(NextWordEnd(chars, caret));
        else if (!shift && hasSelection())
            move(std::max(anchor, caret));
        else
            move(caret + 1);
    }
    if (Input::GetKeyDown(KeyCode::Home)) move(0);
    if (Input::GetKeyDown(KeyCode::End)) move(static_cast<int>(chars.size()));

    _caret = caret;
    _anchor = anchor == caret ? -1 : anchor;
    if (changed) {
        _text = Encode(chars);
        _lastPressTime = -1; // a click after typing starts a new double click
        UpdateLabel();
        onValueChanged.Invoke(_text);
    }
    UpdateSelectionGraphic();
    PublishSelection();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
}

} // namespace engine
