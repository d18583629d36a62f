/*
 * Keeps a skin as an array of texels and copies each change into an enlarged paint texture. Set
 * gathers changes in the open stroke, EndStroke turns them into an undo step, and Undo and Redo
 * replay steps; all colour changes go through Write, which also notes the touched rectangles. The
 * texture is applied only in Flush, so callers need it after Undo and Redo as well as after
 * painting.
 */
#include "painting/SkinDocument.h"

#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

using engine::Color32;

SkinDocument::SkinDocument(std::shared_ptr<engine::Texture2D> paintTexture, int cell)
    : _texture(std::move(paintTexture)), _cell(cell) {
    if (!_texture || cell < 1 || _texture->width() < cell || _texture->height() < cell)
        throw std::invalid_argument("SkinDocument needs a paint texture of at least one block");
    // Write copies four bytes per pixel straight into the texture's data, so it depends on this
    // format.
    if (_texture->format() != engine::TextureFormat::RGBA32)
        throw std::invalid_argument("SkinDocument paints RGBA textures only");
    // Pixels left over beyond the last whole block belong to no texel: a width of 515 with a cell
    // of 8 gives 64 texels.
    _width = _texture->width() / cell;
    _height = _texture->height() / cell;
    _texels.resize(size_t(_width) * _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            _texels[Index(x, y)] =
                engine::ToColor32(_texture->GetPixel(x * cell + cell / 2, y * cell + cell / 2));
    _original = _texels;
    _saved = _texels;
    _slot.assign(_texels.size(), -1);
}

// Checks nothing itself; FromSkin rejects empty sizes and cells below 1 beforehand.
SkinDocument::SkinDocument(std::vector<Color32> texels, int width, int height, int cell)
    : _cell(cell), _width(width), _height(height), _texels(std::move(texels)) {
    const int across = width * cell, down = height * cell;
    std::vector<Color32> blocks(size_t(across) * size_t(down));
    for (int y = 0; y < down; ++y) {
        // Each texel row is repeated for `cell` pixel rows: with a cell of 8, rows 8 to 15 read
        // texel row 1.
        const Color32* row = &_texels[size_t(y / cell) * size_t(width)];
        Color32* out = &blocks[size_t(y) * size_t(across)];
        for (int x = 0; x < across; ++x)
            out[x] = row[x / cell];
    }
    _texture = std::make_shared<engine::Texture2D>(across, down);
    _texture->SetPixels32(blocks);
    _texture->SetFilterMode(engine::FilterMode::Point);
    _texture->Apply();
    _original = _texels;
    _saved = _texels;
    _slot.assign(_texels.size(), -1);
}

std::unique_ptr<SkinDocument> SkinDocument::FromSkin(const engine::Texture2D& skin, int cell) {
    if (cell < 1 || skin.width() < 1 || skin.height() < 1)
        throw std::invalid_argument("SkinDocument needs a skin and a cell of at least one pixel");
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SkinDocument>(
        new SkinDocument(skin.GetPixels32(), skin.width(), skin.height(), cell));
}

void SkinDocument::Write(size_t index, Color32 colour) {
    _texels[index] = colour;
    // Reverses Index: at a width of 64, index 130 is texel (2, 2).
    int x = int(index % _width), y = int(index / _width);
    uint8_t rgba[4] = {colour.r, colour.g, colour.b, colour.a};
    uint8_t* data = _texture->Data();
    const size_t stride = size_t(_texture->width()) * 4;
    uint8_t* row = data + size_t(y * _cell) * stride + size_t(x * _cell) * 4;
    for (int i = 0; i < _cell; ++i)
        std::memcpy(row + size_t(i) * 4, rgba, 4);
    // The block's first pixel row is finished by now and serves as the source for the rows below
    // it in memory.
    for (int j = 1; j < _cell; ++j)
        std::memcpy(row + size_t(j) * stride, row, size_t(_cell) * 4);

    // Neighbouring texels join one rectangle, so a stroke uploads as one or two blocks.
    for (Dirty& d : _dirty)
        if (x >= d.x0 - 1 && x <= d.x1 && y >= d.y0 - 1 && y <= d.y1) {
            // x1 and y1 are exclusive, so touching includes diagonals: {3, 5, 4, 6} and texel (4,
            // 6) join as {3, 5, 5, 7}. Unpainted texels inside the rectangle do no harm, as their
            // pixels are current too.
            d.x0 = std::min(d.x0, x), d.y0 = std::min(d.y0, y);
            d.x1 = std::max(d.x1, x + 1), d.y1 = std::max(d.y1, y + 1);
            return;
        }
    _dirty.push_back({x, y, x + 1, y + 1});
}

bool SkinDocument::Set(int x, int y, Color32 colour) {
    if (!Contains(x, y)) return false;
    size_t i = Index(x, y);
    if (_texels[i] == colour) return false;
    _strokeOpen = true;
    // The first change in a stroke fixes the old colour and later ones replace only the new: red
    // to blue to green is kept as red to green.
    if (_slot[i] < 0) {
        _slot[i] = int32_t(_stroke.size());
        _stroke.push_back({int32_t(i), _texels[i], colour});
    } else {
        _stroke[_slot[i]].after = colour;
    }
    Write(i, colour);
    return true;
}

void SkinDocument::EndStroke() {
    if (!_strokeOpen) return;
    _strokeOpen = false;
    Step step;
    for (const Change& c : _stroke) {
        // Every slot used must return to -1, or the next stroke would index into a list that has
        // been emptied.
        _slot[c.index] = -1;
        // A texel painted and then painted back within the stroke changed nothing.
        if (!(c.before == c.after)) step.push_back(c);
    }
    _stroke.clear();
    // A stroke without a net change leaves the redo steps alone.
    if (step.empty()) return;
    _undo.push_back(std::move(step));
    if (_undo.size() > kMaxSteps) _undo.pop_front();
    _redo.clear();
}

// Goes through Write rather than Set, so replaying records no new stroke.
void SkinDocument::Replay(const Step& step, bool forward) {
    if (forward)
        for (const Change& c : step)
            Write(size_t(c.index), c.after);
    else
        for (auto c = step.rbegin(); c != step.rend(); ++c)
            Write(size_t(c->index), c->before);
}

bool SkinDocument::Undo() {
    EndStroke();
    if (_undo.empty()) return false;
    Replay(_undo.back(), false);
    _redo.push_back(std::move(_undo.back()));
    _undo.pop_back();
    return true;
}

bool SkinDocument::Redo() {
    // If closing the stroke adds an undo step, it clears the redo steps and this returns false.
    EndStroke();
    if (_redo.empty()) return false;
    Replay(_redo.back(), true);
    _undo.push_back(std::move(_redo.back()));
    _redo.pop_back();
    return true;
}

bool SkinDocument::HasUnsavedChanges() const {
    // Compares colours, not history, so undoing back to the saved state counts as unchanged.
    return _texels != _saved;
}

void SkinDocument::MarkSaved() {
    _saved = _texels;
}

void SkinDocument::Flush() {
    // Scales texels to pixels: {3, 5, 5, 7} with a cell of 8 applies 16 x 16 pixels at (24, 40).
    for (const Dirty& d : _dirty)
        _texture->Apply(engine::Texture2D::Region{d.x0 * _cell, d.y0 * _cell, (d.x1 - d.x0) * _cell,
                                                  (d.y1 - d.y0) * _cell});
    _dirty.clear();
}

// Reads the texels rather than the paint texture, so changes not yet flushed are included.
std::shared_ptr<engine::Texture2D> SkinDocument::ToSkin() const {
    auto skin = std::make_shared<engine::Texture2D>(_width, _height);
    skin->SetPixels32(_texels);
    skin->SetFilterMode(engine::FilterMode::Point);
    skin->Apply();
    return skin;
}
