/*
 * Turns a release of the pointer over the model into a black block on the texture of the material
 * hit. Start builds a grid of pixel blocks and a reduced palette from _skin, which must be set by
 * then. On release a ray gives a texture coordinate, that becomes a pixel, and the grid gives the
 * block to fill. The palette plays no part in the painting.
 */
#include "painting/Painting.h"

#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/scene3d/Collider.h"
#include "platform/scene3d/Physics.h"
#include "platform/scene3d/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

using engine::Color;

namespace {

std::string Format(engine::Vector2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
    return buf;
}

// Each channel must differ by less than 0.1 on its own, so one clearly different channel is enough
// to keep two colours apart.
bool Similar(const Color& c, const Color& p) {
    return std::fabs(c.r - p.r) < 0.1f && std::fabs(c.g - p.g) < 0.1f && std::fabs(c.b - p.b) < 0.1f;
}

} // namespace

void Painting::Start() {
    GridCreate();
    ColoresCreate();
}

void Painting::Update() {
    if (_paintOnRelease && engine::Input::GetMouseButtonUp(0)) ColorRay();
}

// Column i, row j lands at index i * 64 + j on an empty grid. Neighbours share their border value
// (0 to 20, then 20 to 40), so the order decides which cell CellAt finds there. A second call
// would append the cells again.
void Painting::GridCreate() {
    _grid.reserve(_grid.size() + kCells * kCells);
    for (int i = 0; i < kCells; ++i)
        for (int s = 0; s < kCells * kCellSize; s += kCellSize)
            _grid.emplace_back(kCellSize * i, kCellSize * i + kCellSize, s, s + kCellSize);
}

// Exact repeats and fully transparent pixels are skipped; alpha is not compared for similarity.
void Painting::ColoresCreate() {
    for (const Color& p : _skin->GetPixels()) {
        if (std::find(_skinColors.begin(), _skinColors.end(), p) != _skinColors.end()) continue;
        if (!(p.a > 0)) continue;
        // Compares with kept colours only, so a gradient still leaves several entries: of greys
        // 0.0, 0.08 and 0.16 the second is dropped, and the third stays because it is 0.16 from
        // the first.
        bool similar = std::any_of(_skinColors.begin(), _skinColors.end(),
                                   [&](const Color& c) { return Similar(c, p); });
        if (!similar) _skinColors.push_back(p);
    }
}

std::string Painting::HitLine(engine::Vector2 scale, engine::Vector2 point) {
    return Format(scale) + " -- " + Format(point);
}

std::optional<GridCell> Painting::CellAt(int x, int y) const {
    for (const GridCell& cell : _grid)
        if (cell.startX <= x && x <= cell.endX && cell.startY <= y && y <= cell.endY) return cell;
    return std::nullopt;
}

void Painting::ColorRay() {
    engine::Debug::Log("Ray");
    engine::Vector2 pointer = engine::Input::MousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(_camera->ScreenPointToRay({pointer.x, pointer.y, 0}), hit)) return;
    engine::Debug::Log("HIT");

    auto* renderer = hit.collider->gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) throw std::logic_error("Painting: the object hit has no renderer to paint");
    const auto& material = renderer->material();
    std::shared_ptr<engine::Texture2D> texture = material->mainTexture();
    if (!texture) throw std::logic_error("Painting: the material hit has no main texture to paint");

    engine::Vector2 uv = hit.textureCoord;
    engine::Vector2 scale = material->mainTextureScale();
    // At width 1280 and scale 1, u = 0.26 gives 332.8, so pixel 332 and the column from 320 to
    // 340. Rounding down keeps a slightly negative coordinate outside the grid, where a plain cast
    // would make it 0.
    int x = static_cast<int>(std::floor(uv.x * float(texture->width()) * scale.x));
    int y = static_cast<int>(std::floor(uv.y * float(texture->height()) * scale.y));
    engine::Debug::Log(HitLine(scale, {uv.x * float(texture->width()), uv.y * float(texture->height())}));

    std::optional<GridCell> cell = CellAt(x, y);
    if (!cell) return;

    // The block, clipped to the texture (a smaller texture simply has fewer pixels to paint).
    int x0 = std::max(cell->startX, 0), x1 = std::min(cell->endX, texture->width());
    int y0 = std::max(cell->startY, 0), y1 = std::min(cell->endY, texture->height());
    // The end bounds are exclusive here, so a full block is 20 x 20 pixels. A cell wholly past the
    // texture's edge, possible with a scale above 1, leaves an empty range and paints nothing.
    if (x0 < x1 && y0 < y1) {
        std::vector<engine::Color32> black(size_t(x1 - x0) * (y1 - y0), engine::Color32{0, 0, 0, 255});
        texture->SetPixels32(x0, y0, x1 - x0, y1 - y0, black);
    }
    texture->Apply();
}
