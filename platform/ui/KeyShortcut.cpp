/*
 * Matches keys against a button's list and attaches that list to the button's object.
 */
#include "platform/ui/KeyShortcut.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace engine {

bool KeyShortcut::Takes(KeyCode key) const {
    return std::find(_keys.begin(), _keys.end(), key) != _keys.end();
}

KeyShortcut* KeyShortcut::On(Button* button, std::initializer_list<KeyCode> keys) {
    GameObject* g = button->gameObject();
    auto* shortcut = g->GetComponent<KeyShortcut>();
    if (!shortcut) shortcut = g->AddComponent<KeyShortcut>();
    // Replaces the earlier keys, so a second call for the same button leaves only the new ones.
    shortcut->SetKeys(keys);
    return shortcut;
}

} // namespace engine
