/*
 * Keeps a label's text matched to the last pointer kind, touching the label only when the kind
 * changes.
 */
#include "scenes/kit/PointerHint.h"

#include "app/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Text.h"

namespace kit {

void PointerHint::Show() {
    int kind = engine::Input::PointerIsTouch() ? 0 : 1;
    if (kind == _shown) return;
    auto* label = GetComponent<engine::Text>();
    LocalizationManager* strings = LocalizationManager::_instance.Get();
    if (!label || !strings) return;
    // Stored only once label and strings exist, so an early return is retried next frame.
    _shown = kind;
    if (auto text = strings->GetLocalizedValue(kind == 0 ? _touchKey : _mouseKey)) label->SetText(*text);
}

} // namespace kit
