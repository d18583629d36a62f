/*
 * Rebuilds one mesh in every LateUpdate, with a camera-facing square for each feature point to be
 * drawn. Awake creates the mesh and material that LateUpdate uses unchecked, so it has to run
 * first. The mode selects both the texture and the squares: a dot at each point, or a growing ring
 * taken from an atlas of fading frames, shown only while the point's flare lasts. Both textures
 * are painted once, on first use, and shared by all instances.
 */
#include "platform/ar/ArPointCloud.h"

#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/services/ArSession.h"

#include <algorithm>
#include <cmath>

namespace services {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kCell = 32;
constexpr int kFrames = 8;      // ring atlas: one ring per age step, fading out
constexpr float kFlare = 1.2f;  // seconds a ring lasts
constexpr float kPeriod = 6.0f; // seconds between two flares of one point

std::shared_ptr<engine::Texture2D> DotTexture() {
    static std::shared_ptr<engine::Texture2D> texture = [] {
        auto t = std::make_shared<engine::Texture2D>(kCell, kCell);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                // Texel centres mapped to -1..1 across the cell, so r is 1 at the middle of each
                // side.
                float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(kCell) * 2 - 1,
                      dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(kCell) * 2 - 1;
                float r = std::sqrt(dx * dx + dy * dy);
                // Opaque out to two thirds of the radius, then a soft fall to nothing at the rim.
                float a = std::clamp((1 - r) * 3.0f, 0.0f, 1.0f);
                t->SetPixel(x, y, {1, 1, 1, a});
            }
        t->Apply();
        return t;
    }();
    return texture;
}

std::shared_ptr<engine::Texture2D> RingTexture() {
    static std::shared_ptr<engine::Texture2D> texture = [] {
        auto t = std::make_shared<engine::Texture2D>(kCell * kFrames, kCell);
        for (int f = 0; f < kFrames; ++f) {
            // From 1 in the first frame down to 0.125 in the last.
            float strength = 1 - float(f) / kFrames;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) {
                    float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(kCell) * 2 - 1,
                          dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(kCell) * 2 - 1;
                    float r = std::sqrt(dx * dx + dy * dy);
                    // Full at radius 0.8 and gone 0.125 to either side. The ring thus ends at
                    // 0.925, inside its cell, and does not run into the neighbouring frame.
                    float a = std::clamp(1 - std::abs(r - 0.8f) * 8.0f, 0.0f, 1.0f) * strength;
                    t->SetPixel(f * kCell + x, y, {1, 1, 1, a});
                }
        }
        t->Apply();
        return t;
    }();
    return texture;
}

// A fraction in [0, 1) from a point's id: when its periodic flare happens.
float Phase(int id) {
    // Unsigned arithmetic, so the product wraps harmlessly. The shift mixes high bits into the low
    // ones, which spreads neighbouring ids over the period.
    uint32_t x = static_cast<uint32_t>(id) * 2654435761U;
    x ^= x >> 13;
    return static_cast<float>(x % 1000) / 1000.0f;
}

} // namespace

void ArPointCloud::Awake() {
    _mesh = std::make_shared<engine::Mesh>("PointCloud");
    if (!GetComponent<engine::MeshFilter>()) gameObject()->AddComponent<engine::MeshFilter>();
    GetComponent<engine::MeshFilter>()->SetSharedMesh(_mesh);
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    _material = std::make_shared<engine::Material>(engine::MaterialKind::Transparent, "PointCloud");
    _material->SetLit(false);
    _material->SetDoubleSided(true);
    _material->SetColor(_colour);
    renderer->SetMaterial(_material);
}

void ArPointCloud::LateUpdate() {
    ArSession& session = ArSession::Instance();
    Pose camera = session.CameraPose();
    // The camera's own axes in world space; squares spanned by them face the picture plane.
    Vector3 right = camera.rotation * Vector3(1, 0, 0), up = camera.rotation * Vector3(0, 1, 0);
    double now = session.TrackingTime();
    // Set again on each update, so changes to the colour or mode take effect without another
    // Awake.
    _material->SetColor(_colour);
    _material->SetMainTexture(_mode == Mode::Points ? DotTexture() : RingTexture());

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    auto quad = [&](const Vector3& centre, float half, float u0, float u1) {
        int base = static_cast<int>(vertices.size());
        for (Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
            // Corners are laid out in world space, then brought into the object's space because
            // mesh vertices are local.
            Vector3 world = centre + (right * corner.x + up * corner.y) * half;
            vertices.push_back(transform()->InverseTransformPoint(world));
        }
        uv.insert(uv.end(), {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };

    for (const auto& point : session.PointCloud()) {
        if (_mode == Mode::Points) {
            quad(point->Position(), _size * 0.5f, 0, 1);
            continue;
        }
        // Age since the last flare: the discovery itself, then one every kPeriod seconds.
        double sinceFound = now - session.DetectedAt(*point);
        // The phase counts only after the first period. With a phase of 0.5 a point flares when
        // found, then at 9 seconds, 15 seconds and so on, so points found together do not keep
        // flaring together.
        double age = sinceFound < kPeriod
                         ? sinceFound
                         : std::fmod(sinceFound + Phase(point->Id()) * kPeriod, double(kPeriod));
        // A negative age, from a detection time later than now, draws nothing either.
        if (age < 0 || age >= kFlare) continue;
        float t = static_cast<float>(age / kFlare);
        // Rounding to float can make t exactly 1, which would select a frame past the atlas; the
        // minimum prevents that.
        int frame = std::min(kFrames - 1, static_cast<int>(t * kFrames));
        // Halfway through, t = 0.5 picks frame 4 (u from 0.5 to 0.625) and a half-width of 1.8
        // times the size.
        quad(point->Position(), _size * (0.6f + 2.4f * t), float(frame) / kFrames,
             float(frame + 1) / kFrames);
    }
    // Four vertices a square, counted before the vector is moved away.
    _shown = static_cast<int>(vertices.size() / 4);
    _mesh->Clear();
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetUV(std::move(uv));
    _mesh->SetTriangles(std::move(triangles));
}

} // namespace services
