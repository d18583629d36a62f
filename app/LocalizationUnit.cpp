/*
 * Looks `_key` up through the localization manager and writes the result into the label, so the
 * manager must be awake before this starts. An unknown key empties the label, while an object
 * without a label throws.
 */
#include "app/LocalizationUnit.h"

#include "app/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

#include <stdexcept>

void LocalizationUnit::Start() {
    auto* label = GetComponent<engine::Text>();
    if (!label)
        throw std::logic_error("LocalizationUnit on '" + gameObject()->name() + "' has no text label");
    label->SetText(LocalizationManager::_instance->GetLocalizedValue(_key).value_or(""));
}
