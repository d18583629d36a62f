#pragma once
#include "platform/engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace engine {
class Texture2D;
}

// The skin being edited, one texel per skin pixel, written through to the paint texture that the
// model wears (each texel a `cell` x `cell` block). Keeps the skin as it was opened (what the
// base-layer eraser restores) and an undo history of strokes: a stroke is one step and stores
// only the texels it changed, each with its colour before and after.
//
// Texel (x, y) counts rows from the bottom, as the texture does. Writes change memory at once;
// Flush() tells the texture which blocks changed, so only those are uploaded again.
class SkinDocument {
public:
    static constexpr size_t kMaxSteps = 200;

    // Reads the texels from the centres of the texture's blocks (a worn texture whose skin is
    // not known).
    SkinDocument(std::shared_ptr<engine::Texture2D> paintTexture, int cell);
    // The skin's own pixels are the texels; the paint texture is made from them, each texel a
    // `cell` x `cell` block, for the model to wear. Throws std::invalid_argument for an empty
    // skin or a cell below 1.
    static std::unique_ptr<SkinDocument> FromSkin(const engine::Texture2D& skin, int cell);

    int width() const { return _width; }
    int height() const { return _height; }
    int cell() const { return _cell; }
    const std::shared_ptr<engine::Texture2D>& texture() const { return _texture; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    engine::Color32 Texel(int x, int y) const { return _texels[Index(x, y)]; }
    engine::Color32 Original(int x, int y) const { return _original[Index(x, y)]; }

    // Changes one texel within the open stroke (one is opened if none is). False when the texel
    // lies outside the skin or already has the colour.
    bool Set(int x, int y, engine::Color32 colour);
    // Closes the open stroke; a stroke that changed something becomes one undo step and clears
    // the redo steps.
    void EndStroke();
    bool StrokeOpen() const { return _strokeOpen; }

    bool CanUndo() const { return !_undo.empty(); }
    bool CanRedo() const { return !_redo.empty(); }
    // Step back or forward one stroke (an open stroke is closed first). False when there is none.
    bool Undo();
    bool Redo();
    size_t UndoSteps() const { return _undo.size(); }

    // Whether the texels differ from the skin as it was opened or last saved.
    bool HasUnsavedChanges() const;
    void MarkSaved();

    // Applies the blocks written since the last flush to the texture, as few rectangles.
    void Flush();

    // The skin as edited, one pixel per texel, RGBA, point filtered.
    std::shared_ptr<engine::Texture2D> ToSkin() const;

private:
    SkinDocument(std::vector<engine::Color32> texels, int width, int height, int cell);

    struct Change {
        int32_t index;
        engine::Color32 before, after;
    };
    using Step = std::vector<Change>;

    size_t Index(int x, int y) const { return size_t(y) * _width + x; }
    void Write(size_t index, engine::Color32 colour);
    void Replay(const Step& step, bool forward);

    std::shared_ptr<engine::Texture2D> _texture;
    int _cell = 1;
    int _width = 0, _height = 0;
    std::vector<engine::Color32> _texels, _original, _saved;
    // Where each texel's change sits in the open stroke (-1: not changed yet).
    std::vector<int32_t> _slot;
    Step _stroke;
    bool _strokeOpen = false;
    std::deque<Step> _undo, _redo;
    // Texel rectangles written since the last flush: x0, y0, x1, y1 (exclusive).
    struct Dirty {
        int x0, y0, x1, y1;
    };
    std::vector<Dirty> _dirty;
};
