#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Button;

// Keys that press the button on the same object, as a tap would (its listeners run and report as
// usual). When several reachable buttons take the same key, the topmost one wins, so Escape closes
// the open dialog before the screen under it. A button that is covered, hidden or not interactable
// ignores its keys, and so does every shortcut while a text field is being edited.
class KeyShortcut : public Component {
    SKINSHELF_COMPONENT(KeyShortcut)
public:
    const std::vector<KeyCode>& keys() const { return _keys; }
    void SetKeys(std::initializer_list<KeyCode> keys) { _keys.assign(keys); }
    bool Takes(KeyCode key) const;

    // Adds (or finds) the shortcut on the button's object and gives it these keys.
    static KeyShortcut* On(Button* button, std::initializer_list<KeyCode> keys);

private:
    std::vector<KeyCode> _keys;
};

} // namespace engine
