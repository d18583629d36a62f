/*
 * Finds the scene's picture store and an item's skin cell, turning a null lookup into a
 * std::logic_error, so callers receive a reference and need no null check of their own.
 */
#include "menu/MenuLookups.h"

#include "catalogue/PreviewContainer.h"
#include "catalogue/PreviewFromJson.h"
#include "platform/engine/Engine.h"

#include <stdexcept>

namespace menu {

PreviewContainer& ScenePreviewContainer() {
    auto* container = engine::FindObjectOfType<PreviewContainer>();
    if (!container) throw std::logic_error("the loaded scenes hold no PreviewContainer");
    return *container;
}

PreviewFromJson& CellOf(engine::GameObject& item) {
    auto* cell = item.GetComponent<PreviewFromJson>();
    if (!cell) throw std::logic_error("the list item '" + item.name() + "' carries no PreviewFromJson");
    return *cell;
}

} // namespace menu
