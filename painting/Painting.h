#pragma once
#include "painting/GridCell.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Camera.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// Paints the character's texture by tapping the model: when the pointer is released over it, the
// 20 x 20 block of texture pixels that stands for the skin pixel under that point turns black.
// The painted texture is expected to be 1280 x 1280 (a 64 x 64 skin scaled by 20) and is the very
// texture the model's material shows; it is changed in memory only.
class Painting : public engine::Component {
    SKINSHELF_COMPONENT(Painting)
public:
    static constexpr int kCellSize = 20;
    static constexpr int kCells = 64;

    // The camera through which taps are cast into the scene.
    engine::Ref<engine::Camera> _camera;
    // The reference skin whose colours make the palette.
    std::shared_ptr<engine::Texture2D> _skin;
    // The first colour of each group of near-equal colours of _skin, in order of appearance.
    std::vector<engine::Color> _skinColors;
    // 4,096 cells, column by column, each column from the bottom up.
    std::vector<GridCell> _grid;
    // Off when another component takes the pointer and paints through the grid itself (the skin
    // editor); the grid and the palette are still built.
    bool _paintOnRelease = true;

    void Start() override;
    void Update() override;

    void GridCreate();
    void ColoresCreate();
    // Casts the pointer into the scene and paints the cell under it.
    void ColorRay();

    // The first cell (in grid order) holding texture pixel (x, y), both bounds inclusive, so a
    // point on a border belongs to the left or lower cell; none outside the grid.
    std::optional<GridCell> CellAt(int x, int y) const;

    // The log line of a hit: the main-texture scale and the point (u x width, v x height).
    static std::string HitLine(engine::Vector2 scale, engine::Vector2 point);
};
