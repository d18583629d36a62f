/*
 * Turns each detected plane of the AR session into a flat, textured mesh and fades it in. Update
 * looks for planes whose id has no entry in the display list yet, has BuildDisplay make an object
 * for each and records it with its start time, then sets the opacity of the listed displays from
 * their age. BuildDisplay works from the plane's outline at that moment: it fans triangles over it
 * and has GridTexture paint a picture covering the same bounding rectangle, so mesh and texture
 * line up. Since a known id is never built again, a display keeps the outline it was made with.
 */
#include "platform/ar/ArPlaneGenerator.h"

#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/services/ArSession.h"

#include <algorithm>
#include <cmath>

namespace services {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFadeIn = 0.5f;       // seconds
constexpr float kGridCell = 0.25f;    // metres
constexpr float kPixelsPerMetre = 48; // of the grid texture
constexpr int kMaxTexture = 256;

double Now() {
    return engine::Engine::Current().time().realtime;
}

Color ColourFor(DetectedPlaneType type) {
    switch (type) {
    case DetectedPlaneType::Vertical:
        return {0.55f, 0.85f, 1.0f, 1};
    case DetectedPlaneType::HorizontalDownwardFacing:
        return {1.0f, 0.8f, 0.6f, 1};
    default:
        return {0.62f, 1.0f, 0.78f, 1};
    }
}

// Projects p onto the line through a and b and clamps the result to the segment, so beyond an end
// the distance is to that end point. Two equal points would divide by zero, hence t = 0 there.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// White grid lines and a bright rim within the outline, transparent outside; the material's
// colour tints it.
std::shared_ptr<engine::Texture2D> GridTexture(const DetectedPlane& plane, Vector2 low, Vector2 size) {
    // One metre gets 48 texels; from about 5.3 metres on the cap of 256 holds and the texels
    // stretch instead.
    int w = std::clamp(static_cast<int>(std::ceil(size.x * kPixelsPerMetre)), 2, kMaxTexture);
    int h = std::clamp(static_cast<int>(std::ceil(size.y * kPixelsPerMetre)), 2, kMaxTexture);
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    const auto& outline = plane.Outline();
    std::vector<engine::Color32> pixels(size_t(w) * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // The texel's centre in the plane's own coordinates. Grid lines are measured from the
            // plane's origin, not from the corner of the texture.
            Vector2 p{low.x + (static_cast<float>(i) + 0.5f) / static_cast<float>(w) * size.x,
                      low.y + (static_cast<float>(j) + 0.5f) / static_cast<float>(h) * size.y};
            float alpha = 0;
            if (plane.OutlineContains(p)) {
                float edge = 1e9f;
                for (size_t k = 0, m = outline.size() - 1; k < outline.size(); m = k++)
                    edge = std::min(edge, DistanceToSegment(p, outline[m], outline[k]));
                // True within 1.2 cm of a multiple of the cell size. Floor keeps this right for
                // negative values: -0.01 gives f = 0.96, so 0.04 * 0.25 = 0.01 and the texel is on
                // a line.
                auto line = [](float v) {
                    float f = v / kGridCell - std::floor(v / kGridCell);
                    return std::min(f, 1 - f) * kGridCell < 0.012f;
                };
                // Later assignments win: faint fill, then grid line, then rim.
                alpha = 0.16f;
                if (line(p.x) || line(p.y)) alpha = 0.6f;
                if (edge < 0.03f) alpha = 0.9f;
            }
            pixels[size_t(j) * w + i] = {255, 255, 255, static_cast<uint8_t>(alpha * 255)};
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

} // namespace

engine::GameObject* ArPlaneGenerator::BuildDisplay(const DetectedPlane& plane, engine::Transform* parent) {
    engine::GameObject* g = engine::GameObject::Create(kTag, parent);
    g->SetTag(kTag);
    g->transform()->SetPosition(plane.CenterPose().position);
    g->transform()->SetRotation(plane.CenterPose().rotation);

    const auto& outline = plane.Outline();
    // The bounds start inverted so that the first point replaces both.
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    Vector2 centre{0, 0};
    for (const Vector2& p : outline) {
        low = glm::min(low, p);
        high = glm::max(high, p);
        centre += p;
    }
    if (!outline.empty()) centre /= static_cast<float>(outline.size());
    // At least a centimetre each way, as the texture coordinates below are divided by it.
    Vector2 size = glm::max(high - low, Vector2(0.01f, 0.01f));

    // A fan around the centre of the (convex) outline, a hair above the surface.
    constexpr float lift = 0.002f;
    // Outline points are 2D; their y becomes the local z. Vertex 0 is the hub and outline point i
    // is vertex i + 1.
    std::vector<Vector3> vertices{{centre.x, lift, centre.y}};
    std::vector<Vector2> uv{(centre - low) / size};
    for (const Vector2& p : outline) {
        vertices.push_back({p.x, lift, p.y});
        uv.push_back((p - low) / size);
    }
    std::vector<int> triangles;
    // The modulo closes the fan: four points give 0 1 2, 0 2 3, 0 3 4 and 0 4 1.
    for (int i = 0, n = static_cast<int>(outline.size()); i < n; ++i)
        triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % n});
    auto mesh = std::make_shared<engine::Mesh>("DetectedPlane");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    g->AddComponent<engine::MeshFilter>(mesh);

    auto material = std::make_shared<engine::Material>(engine::MaterialKind::Transparent, "DetectedPlane");
    material->SetMainTexture(GridTexture(plane, low, size));
    material->SetLit(false);
    material->SetDoubleSided(true);
    Color colour = ColourFor(plane.PlaneType());
    // Starts fully transparent; Update raises the alpha, and a caller using this on its own has to
    // do so itself.
    colour.a = 0;
    material->SetColor(colour);
    g->AddComponent<engine::MeshRenderer>()->SetMaterial(material);
    return g;
}

void ArPlaneGenerator::Update() {
    double now = Now();
    for (const auto& plane : ArSession::Instance().Planes()) {
        if (!plane) continue;
        bool known = std::any_of(_displays.begin(), _displays.end(),
                                 [&](const Display& d) { return d.planeId == plane->Id(); });
        if (known) continue;
        engine::GameObject* g = BuildDisplay(*plane, transform());
        auto material = g->GetComponent<engine::MeshRenderer>()->material();
        _displays.push_back({plane->Id(), g, material, ColourFor(plane->PlaneType()), now});
    }
    for (Display& d : _displays) {
        // An entry without its object is passed over but stays listed, so its plane still counts
        // as known.
        if (!d.object) continue;
        Color c = d.colour;
        // Opacity is linear in the age: 0.25 seconds after the start it is 0.5, and from 0.5
        // seconds on it stays 1.
        c.a = static_cast<float>(std::clamp((now - d.shownAt) / kFadeIn, 0.0, 1.0));
        d.material->SetColor(c);
    }
}

engine::GameObject* ArPlaneGenerator::DisplayOf(int planeId) const {
    for (const Display& d : _displays)
        if (d.planeId == planeId) return d.object.Get();
    return nullptr;
}

} // namespace services
