/*
 * Turns a ray into the skin texel it strikes, and a square of texels back into four world-space
 * corners. SetModel must have collected the parts first: with none, both queries return nothing.
 * Pick gathers the triangle hits on shown parts the mode allows, sorts them by distance and takes
 * the first whose texel passes the document and transparency checks. Outline goes the other way,
 * looking for the triangle whose texture coordinates hold the square's middle. Both solve the same
 * two-by-two system to carry texture coordinates onto a triangle's plane.
 */
#include "painting/ModelPicker.h"

#include "painting/SkinDocument.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace engine;

namespace {

// Möller–Trumbore: the distance t along the ray and the weights (u, v) of corners b and c.
bool Intersect(Vector3 origin, Vector3 dir, Vector3 a, Vector3 b, Vector3 c, float& t, float& u, float& v) {
    Vector3 e1 = b - a, e2 = c - a;
    Vector3 p = glm::cross(dir, e2);
    float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area. Its sign is not tested, so triangles are hit from behind as well as from the front.
    if (std::abs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    Vector3 s = origin - a;
    u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    Vector3 q = glm::cross(s, e1);
    v = glm::dot(dir, q) * inv;
    if (v < 0 || u + v > 1) return false;
    t = glm::dot(e2, q) * inv;
    return t >= 0;
}

// The texel a texture coordinate lies in, kept within [lo, hi]: the texels of the face the
// triangle dresses, so a hit on a face's very edge never reaches the neighbouring face in the net.
// (The plain tap painting's border rule, where a border pixel belongs to the left or lower cell,
// is for its own 20 x 20 grid; here every texel owns its left and lower edge.)
int TexelOf(float texels, int lo, int hi) {
    int t = int(std::floor(texels));
    // std::clamp requires its lower bound not to exceed the upper one; a face narrower than a
    // texel can give hi = lo - 1, and then lo is the answer.
    return std::clamp(t, lo, std::max(lo, hi));
}

// One triangle the ray meets, kept until the hits are sorted. The weights u and v are stored so
// that the texture coordinate can be worked out later without a second intersection.
struct Candidate {
    float t;
    const GameObject* object;
    SkinLayer layer;
    int triangle;
    float u, v;
};

} // namespace

void ModelPicker::SetModel(GameObject* model) {
    _parts.clear();
    if (!model) return;
    // The classic net serves here only for its object names and layers; the texel positions come
    // from the meshes, so its arm width plays no part in picking.
    SkinNet net(NetLayout::Classic);
    for (MeshFilter* filter : model->GetComponentsInChildren<MeshFilter>(true)) {
        const std::string& name = filter->gameObject()->name();
        for (int i = 0; i < net.boxCount(); ++i)
            if (name == net.box(i).object) _parts.push_back({filter->gameObject(), net.box(i).layer});
    }
}

std::optional<ModelHit> ModelPicker::Pick(const Ray& ray, LayerMode mode, const SkinDocument& document,
                                          int brush) const {
    // Hits are collected in full before any texel is looked at, because the nearest one may turn
    // out to be transparent and the next one is then needed.
    std::vector<Candidate> hits;
    for (const Part& part : _parts) {
        if (!part.object || !part.object->activeInHierarchy()) continue;
        if (mode == LayerMode::Base && part.layer != SkinLayer::Base) continue;
        if (mode == LayerMode::Outer && part.layer != SkinLayer::Outer) continue;
        auto* renderer = part.object->GetComponent<Renderer>();
        if (!renderer || !renderer->enabled()) continue;
        auto* filter = part.object->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        const Mesh& mesh = *filter->sharedMesh();
        // In the part's own space the ray keeps its parameter, so distances compare across parts.
        Matrix4x4 toLocal = part.object->transform()->worldToLocalMatrix();
        Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1));
        // The fourth component 0 keeps the part's translation out of the direction. It must not be
        // normalised: under a scaled part that would change the unit of t and spoil the sort
        // across parts.
        Vector3 dir = Vector3(toLocal * Vector4(ray.direction, 0));
        const auto& verts = mesh.vertices();
        const auto& tris = mesh.triangles();
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            float t, u, v;
            if (Intersect(origin, dir, verts[tris[i]], verts[tris[i + 1]], verts[tris[i + 2]], t, u, v))
                hits.push_back({t, part.object.Get(), part.layer, int(i / 3), u, v});
        }
    }
    std::sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) { return a.t < b.t; });

    const Texture2D& texture = *document.texture();
    const int cell = document.cell();
    for (const Candidate& c : hits) {
        auto* renderer = c.object->GetComponent<Renderer>();
        const Mesh& mesh = *c.object->GetComponent<MeshFilter>()->sharedMesh();
        if (mesh.uv().size() != mesh.vertices().size()) continue;
        int ia = mesh.triangles()[c.triangle * 3], ib = mesh.triangles()[c.triangle * 3 + 1],
            ic = mesh.triangles()[c.triangle * 3 + 2];
        Vector2 ta = mesh.uv()[ia], tb = mesh.uv()[ib], tc = mesh.uv()[ic];
        // Blends the corners' coordinates by the hit's weights; the first corner gets what u and v
        // leave over. With u 0.25 and v 0.25 it counts for half.
        Vector2 uv = ta * (1 - c.u - c.v) + tb * c.u + tc * c.v;
        Vector2 scale =
            renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTextureScale() : Vector2(1, 1);
        ModelHit hit;
        hit.layer = c.layer;
        hit.uv = uv;
        hit.pixelX = int(std::floor(uv.x * float(texture.width()) * scale.x));
        hit.pixelY = int(std::floor(uv.y * float(texture.height()) * scale.y));
        // The triangle's texels: its corners' coordinates lie on texel edges, so the face spans
        // [floor(min), ceil(max) - 1]; a little slack keeps rounding from adding a texel.
        const float tw = float(texture.width()) * scale.x / float(cell),
                    th = float(texture.height()) * scale.y / float(cell);
        // With a texture 128 pixels wide, cell 2 and scale 1, tw is 64. Corners at 0.125 and 0.25
        // then give 8 and 16, so the face spans texels 8 to 15.
        const float minU = std::min({ta.x, tb.x, tc.x}) * tw, maxU = std::max({ta.x, tb.x, tc.x}) * tw;
        const float minV = std::min({ta.y, tb.y, tc.y}) * th, maxV = std::max({ta.y, tb.y, tc.y}) * th;
        const int faceX0 = int(std::floor(minU + 1e-3f)), faceX1 = int(std::ceil(maxU - 1e-3f)) - 1;
        const int faceY0 = int(std::floor(minV + 1e-3f)), faceY1 = int(std::ceil(maxV - 1e-3f)) - 1;
        hit.texelX = TexelOf(uv.x * tw, faceX0, faceX1);
        hit.texelY = TexelOf(uv.y * th, faceY0, faceY1);
        if (!document.Contains(hit.texelX, hit.texelY)) continue;
        // Only Auto looks through clear outer texels. In Outer mode they still count as hits, so
        // an empty outer layer can be picked.
        if (mode == LayerMode::Auto && c.layer == SkinLayer::Outer &&
            document.Texel(hit.texelX, hit.texelY).a == 0)
            continue;
        hit.distance = c.t;
        hit.point = ray.GetPoint(c.t);

        // The triangle's texture coordinates map affinely onto its plane; the texel's square
        // follows from that map.
        const Vector3& pa = mesh.vertices()[ia];
        Vector3 e1 = mesh.vertices()[ib] - pa, e2 = mesh.vertices()[ic] - pa;
        Vector2 d1 = tb - ta, d2 = tc - ta;
        float det = d1.x * d2.y - d2.x * d1.y;
        // Texture coordinates that collapse to a line cannot be inverted; the hit is still
        // returned, with its corners left at zero.
        if (std::abs(det) > 1e-12f) {
            Matrix4x4 toWorld = c.object->transform()->localToWorldMatrix();
            Vector3 normal = glm::normalize(glm::cross(e1, e2));
            Vector3 localOrigin =
                Vector3(c.object->transform()->worldToLocalMatrix() * Vector4(ray.origin, 1));
            // Turns the normal to the side the ray starts from, so the outline is lifted into view
            // even when the face is seen from behind.
            if (glm::dot(normal, localOrigin - pa) < 0) normal = -normal;
            // The brush's square as the editor paints it (from -(size-1)/2 to size/2 texels, the
            // net's rows running down, so up on the texture is the lower end), kept on the face.
            const int size = std::clamp(brush, 1, 3), from = -(size - 1) / 2, to = size / 2;
            // Size 2 gives from 0 and to 1: at texel (10, 10) the square covers columns 10 to 11
            // and rows 9 to 10, less whatever falls off the face.
            const int x0 = std::max(faceX0, hit.texelX + from), x1 = std::min(faceX1, hit.texelX + to);
            const int y0 = std::max(faceY0, hit.texelY - to), y1 = std::min(faceY1, hit.texelY - from);
            // Goes back from texels to texture coordinates, the inverse of tw and th. The far
            // edges use x1 + 1 and y1 + 1 because the last texel is included.
            float u0 = float(x0 * cell) / (float(texture.width()) * scale.x);
            float u1 = float((x1 + 1) * cell) / (float(texture.width()) * scale.x);
            float v0 = float(y0 * cell) / (float(texture.height()) * scale.y);
            float v1 = float((y1 + 1) * cell) / (float(texture.height()) * scale.y);
            const Vector2 square[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            for (int k = 0; k < 4; ++k) {
                Vector2 q = square[k] - ta;
                // Cramer's rule for q = a * d1 + b * d2. The results may leave 0 to 1, since the
                // square can reach past this triangle into the other half of the face.
                float a = (q.x * d2.y - d2.x * q.y) / det, b = (d1.x * q.y - q.x * d1.y) / det;
                // The lift is added in the part's own space, so the part's scale applies to it as
                // well.
                Vector3 local = pa + e1 * a + e2 * b + normal * 0.004f;
                hit.corners[k] = Vector3(toWorld * Vector4(local, 1));
            }
        }
        return hit;
    }
    return std::nullopt;
}

std::optional<std::array<Vector3, 4>> ModelPicker::Outline(const SkinDocument& document, int x0, int y0,
                                                           int x1, int y1) const {
    const Texture2D& texture = *document.texture();
    const int cell = document.cell();
    for (const Part& part : _parts) {
        if (!part.object || !part.object->activeInHierarchy()) continue;
        auto* renderer = part.object->GetComponent<Renderer>();
        auto* filter = part.object->GetComponent<MeshFilter>();
        if (!renderer || !renderer->enabled() || !filter || !filter->sharedMesh()) continue;
        const Mesh& mesh = *filter->sharedMesh();
        const auto& verts = mesh.vertices();
        const auto& uvs = mesh.uv();
        const auto& tris = mesh.triangles();
        // The empty check also protects the centroid below from a division by zero.
        if (uvs.size() != verts.size() || verts.empty()) continue;
        Vector2 scale =
            renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTextureScale() : Vector2(1, 1);
        const float tw = float(texture.width()) * scale.x / float(cell),
                    th = float(texture.height()) * scale.y / float(cell);
        // The square's middle, in texels: the triangle that holds it dresses those texels.
        const Vector2 middle(float(x0 + x1 + 1) * 0.5f, float(y0 + y1 + 1) * 0.5f);
        // There is no ray here to tell outside from inside, so the mean of the vertices stands for
        // the inside of the box and the normal is turned away from it.
        Vector3 centroid(0, 0, 0);
        for (const Vector3& v : verts)
            centroid += v;
        centroid /= float(verts.size());
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector2 ta = uvs[tris[i]] * Vector2(tw, th), tb = uvs[tris[i + 1]] * Vector2(tw, th),
                          tc = uvs[tris[i + 2]] * Vector2(tw, th);
            Vector2 d1 = tb - ta, d2 = tc - ta;
            float det = d1.x * d2.y - d2.x * d1.y;
            if (std::abs(det) < 1e-9f) continue;
            auto weights = [&](Vector2 p) {
                Vector2 q = p - ta;
                return Vector2((q.x * d2.y - d2.x * q.y) / det, (d1.x * q.y - q.x * d1.y) / det);
            };
            Vector2 w = weights(middle);
            // The slack accepts a middle lying on the diagonal between a face's two triangles,
            // where w.x + w.y is 1 and rounding could make both refuse it. The first match wins.
            if (w.x < -1e-4f || w.y < -1e-4f || w.x + w.y > 1 + 1e-4f) continue;
            const Vector3& pa = verts[tris[i]];
            Vector3 e1 = verts[tris[i + 1]] - pa, e2 = verts[tris[i + 2]] - pa;
            Vector3 normal = glm::normalize(glm::cross(e1, e2));
            if (glm::dot(normal, pa - centroid) < 0) normal = -normal;
            Matrix4x4 toWorld = part.object->transform()->localToWorldMatrix();
            const Vector2 square[4] = {{float(x0), float(y0)},
                                       {float(x1 + 1), float(y0)},
                                       {float(x1 + 1), float(y1 + 1)},
                                       {float(x0), float(y1 + 1)}};
            std::array<Vector3, 4> corners{};
            for (int k = 0; k < 4; ++k) {
                // Corners outside the triangle are extrapolated across its plane, so one triangle
                // is enough to place the whole square.
                Vector2 ab = weights(square[k]);
                Vector3 local = pa + e1 * ab.x + e2 * ab.y + normal * 0.004f;
                corners[k] = Vector3(toWorld * Vector4(local, 1));
            }
            return corners;
        }
    }
    return std::nullopt;
}
