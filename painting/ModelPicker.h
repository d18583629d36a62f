#pragma once
#include "painting/SkinNet.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Ray.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class MeshFilter;
} // namespace engine

class SkinDocument;

// Which layer the pointer paints: what is seen (the outer layer where its texel has colour, else
// the base beneath), or one layer only.
enum class LayerMode { Auto, Base, Outer };

// Where the pointer's ray meets the painted character.
struct ModelHit {
    SkinLayer layer = SkinLayer::Base;
    // The texel of the skin document, rows from the bottom.
    int texelX = 0, texelY = 0;
    // The texture pixel under the point and the hit's texture coordinate, for the log.
    int pixelX = 0, pixelY = 0;
    engine::Vector2 uv{0, 0};
    engine::Vector3 point{0, 0, 0};
    float distance = 0;
    // The texel's square on the model, world space, lifted off the surface towards the ray's
    // origin: for an outline of what will be painted.
    std::array<engine::Vector3, 4> corners{};
    // Picked on the texture view's net rather than on the model (corners then unset).
    bool fromNet = false;
};

// Casts rays against the boxes the model draws, both layers, from their meshes and transforms
// (only the base layer has colliders). Parts that are hidden (object inactive, renderer off) are
// not hit.
class ModelPicker {
public:
    // Finds the model's part objects (Head ... LeftLeg and their outer layers Hat ... LeftPants).
    void SetModel(engine::GameObject* model);

    // The nearest surface the ray meets that the mode allows. In Auto an outer texel that is wholly
    // transparent lets the ray through to what lies behind it. `cell` is the document's block
    // size in texture pixels.
    // `brush` (1 to 3 texels) sizes the hit's outline square: the brush's footprint on the face.
    std::optional<ModelHit> Pick(const engine::Ray& ray, LayerMode mode, const SkinDocument& document,
                                 int brush = 1) const;

    // The square of texels x0..x1, y0..y1 (document texels, rows from the bottom, all on one face)
    // on the model, world space, lifted off the surface outwards: where a press on the net would
    // paint, for the outline on the model. None when no shown part wears those texels.
    std::optional<std::array<engine::Vector3, 4>> Outline(const SkinDocument& document, int x0, int y0,
                                                          int x1, int y1) const;

private:
    struct Part {
        engine::Ref<engine::GameObject> object;
        SkinLayer layer;
    };
    std::vector<Part> _parts;
};
