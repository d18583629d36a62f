/*
 * Gives the button a disabled Escape shortcut on waking, then matches its state each frame to
 * whether `_shown` is active in the hierarchy.
 */
#include "scenes/kit/EscapeWhileShown.h"

#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"

namespace kit {

using namespace engine;

void EscapeWhileShown::Awake() {
    if (auto* button = GetComponent<Button>()) KeyShortcut::On(button, {KeyCode::Escape})->SetEnabled(false);
}

void EscapeWhileShown::Update() {
    auto* shortcut = GetComponent<KeyShortcut>();
    if (!shortcut) return;
    bool shown = _shown && _shown->activeInHierarchy();
    if (shortcut->enabled() != shown) shortcut->SetEnabled(shown);
}

} // namespace kit
