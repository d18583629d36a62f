#pragma once
// The skin editor's controls in the paint scene: the tool column on the left, brush sizes and
// layers on the right, the palette above the bottom bar, undo and redo in the top bar, and the
// colour window (scenes/preview/PaintToolbar.cpp).
namespace engine {
class Transform;
}
class SkinEditor;
class ColourPicker;

namespace scenes {

// The palette's height; it sits on the bottom bar.
inline constexpr float kPaintPaletteHeight = 3 * 84 + 2 * 12 + 20 + 40;
// The hint's band just above the palette: its gap to the palette and its height.
inline constexpr float kPaintHintGap = 6;
inline constexpr float kPaintHintHeight = 48;

struct PaintToolbarSlots {
    engine::Transform* canvas;  // the scene's canvas
    engine::Transform* topBar;  // undo and redo go to its right end
    engine::Transform* overlay; // the colour window
};

// Builds the controls and keeps their look in step with the editor; returns the colour window's
// picker.
ColourPicker* BuildPaintToolbar(const PaintToolbarSlots& slots, SkinEditor* editor);

} // namespace scenes
