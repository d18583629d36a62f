#pragma once
// The skeleton of the "SkinPreview" scene that its builder makes first; the parts of other
// subsystems are then added to it.
class SkinChangeInPreview;

namespace engine {
class GameObject;
}

namespace scenes {

struct PreviewParts {
    engine::GameObject* canvas = nullptr;        // the preview's interface
    engine::GameObject* overlayCanvas = nullptr; // above it: pop-ups and dialogs
    // A horizontal row (with a layout group) at the bottom for the action buttons (export, share).
    engine::GameObject* actionBar = nullptr;
    // An empty box in the top bar for the favourite star.
    engine::GameObject* starSlot = nullptr;
    // The name row with next/previous: what follows the skin stepped to hangs on it.
    SkinChangeInPreview* skinChange = nullptr;
};

// The favourite star, export and share buttons and their pop-ups
// (scenes/preview/PreviewActions.cpp).
void AddPreviewActions(PreviewParts& parts);

} // namespace scenes
