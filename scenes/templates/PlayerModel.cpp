#include "scenes/templates/PlayerModel.h"

#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "scenes/templates/PlayerAnimations.h"
#include "scenes/templates/PlayerCape.h"

#include <array>
#include <cmath>

using namespace engine;

namespace scenes {

namespace {

// A box of the skin net: its place in the texture (top-left corner of the net, in 64-pixel skin
// units counted from the top) and its size in skin pixels.
struct SkinBox {
    int u, v;
    int w, h, d;
};

struct PartDef {
    const char* name;
    const char* overlay;
    Vector3 pivot; // skin pixels from the model's origin
    Vector3 low;   // the box's low corner relative to the pivot, skin pixels
    Vector3 size;  // skin pixels
    SkinBox base;  // modern layout
    SkinBox outer; // modern layout
    float inflate; // the outer layer's growth on every side, skin pixels
};

// The joints: neck at the top of the body, shoulders two pixels below it, hips at the bottom of
// the body. The character's right is -x, since it faces -z.
const PartDef kParts[] = {
    {"Head", "Hat", {0, 24, 0}, {-4, 0, -4}, {8, 8, 8}, {0, 0, 8, 8, 8}, {32, 0, 8, 8, 8}, 0.5f},
    {"Body", "Jacket", {0, 12, 0}, {-4, 0, -2}, {8, 12, 4}, {16, 16, 8, 12, 4}, {16, 32, 8, 12, 4}, 0.25f},
    {"RightArm",
     "RightSleeve",
     {-5, 22, 0},
     {-3, -10, -2},
     {4, 12, 4},
     {40, 16, 4, 12, 4},
     {40, 32, 4, 12, 4},
     0.25f},
    {"LeftArm",
     "LeftSleeve",
     {5, 22, 0},
     {-1, -10, -2},
     {4, 12, 4},
     {32, 48, 4, 12, 4},
     {48, 48, 4, 12, 4},
     0.25f},
    {"RightLeg",
     "RightPants",
     {-2, 12, 0},
     {-2, -12, -2},
     {4, 12, 4},
     {0, 16, 4, 12, 4},
     {0, 32, 4, 12, 4},
     0.25f},
    {"LeftLeg",
     "LeftPants",
     {2, 12, 0},
     {-2, -12, -2},
     {4, 12, 4},
     {16, 48, 4, 12, 4},
     {0, 48, 4, 12, 4},
     0.25f},
};

const PartDef* FindPart(const std::string& name) {
    for (const auto& p : kParts)
        if (name == p.name) return &p;
    return nullptr;
}

// Fills `mesh` with a box from `low` to `low + size` (skin pixels, grown by `inflate` on every side),
// textured with the net `box` of a texture `texHeight` skin pixels high (64 wide). `mirror` gives
// the mirror image across x = 0 (the legacy left limbs reuse the right ones that way).
//
// Every face is seen from outside with the texture upright, as the standard net lays it out:
//   row v + d: right side (character's right, -x), front (-z), left side (+x), back (+z);
//   row v: top (front edge at the bottom of its square), bottom (front edge at the bottom too).
void FillBox(Mesh& mesh, Vector3 low, Vector3 size, float inflate, const SkinBox& box, float texHeight,
             bool mirror) {
    Vector3 lo = (low - Vector3(inflate)) * kPlayerPixel;
    Vector3 hi = (low + size + Vector3(inflate)) * kPlayerPixel;
    float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    const int u = box.u, v = box.v, w = box.w, h = box.h, d = box.d;

    struct Face {
        std::array<Vector3, 4> corners; // top-left, top-right, bottom-right, bottom-left as the net shows it
        Vector3 outward;
        float tx0, ty0, tx1, ty1; // the face's square in the net, skin pixels from the top-left
    };
    const Face faces[] = {
        {{{{x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, {x0, y0, z0}}},
         {0, 0, -1},
         float(u + d),
         float(v + d),
         float(u + d + w),
         float(v + d + h)},
        {{{{x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, {x1, y0, z1}}},
         {0, 0, 1},
         float(u + 2 * d + w),
         float(v + d),
         float(u + 2 * d + 2 * w),
         float(v + d + h)},
        {{{{x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, {x0, y0, z1}}},
         {-1, 0, 0},
         float(u),
         float(v + d),
         float(u + d),
         float(v + d + h)},
        {{{{x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {x1, y0, z0}}},
         {1, 0, 0},
         float(u + d + w),
         float(v + d),
         float(u + 2 * d + w),
         float(v + d + h)},
        {{{{x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}}},
         {0, 1, 0},
         float(u + d),
         float(v),
         float(u + d + w),
         float(v + d)},
        {{{{x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}, {x0, y0, z0}}},
         {0, -1, 0},
         float(u + d + w),
         float(v),
         float(u + d + 2 * w),
         float(v + d)},
    };

    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    auto texel = [texHeight](float x, float yFromTop) {
        return Vector2(x / 64.0f, 1.0f - yFromTop / texHeight);
    };
    for (const Face& f : faces) {
        int first = static_cast<int>(vertices.size());
        Vector3 outward = f.outward;
        if (mirror) outward.x = -outward.x;
        for (Vector3 c : f.corners) {
            if (mirror) c.x = -c.x;
            vertices.push_back(c);
            normals.push_back(outward);
        }
        uv.push_back(texel(f.tx0, f.ty0));
        uv.push_back(texel(f.tx1, f.ty0));
        uv.push_back(texel(f.tx1, f.ty1));
        uv.push_back(texel(f.tx0, f.ty1));
        // Fronts wind clockwise; where the net shows a face mirrored (the bottom, any mirrored box),
        // the corner order runs the other way round, so pick the order by the outward normal.
        const Vector3* c = &vertices[first];
        bool clockwise = glm::dot(glm::cross(c[1] - c[0], c[2] - c[0]), outward) > 0;
        if (clockwise)
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        else
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUV(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
}

struct PartGeometry {
    Vector3 low, size;
    SkinBox base, outer;
    bool mirror = false;
    bool outerShown = true;
};

PartGeometry GeometryFor(const PartDef& def, SkinLayout layout) {
    PartGeometry g{def.low, def.size, def.base, def.outer};
    std::string name = def.name;
    bool arm = name == "RightArm" || name == "LeftArm";
    if (layout == SkinLayout::Slim && arm) {
        // A slim arm keeps its inner side against the body and loses its outermost column.
        g.size.x = 3;
        g.base.w = g.outer.w = 3;
        if (name == "RightArm") g.low.x = -2;
    }
    if (layout == SkinLayout::Legacy) {
        g.outerShown = name == "Head";
        if (name == "LeftArm" || name == "LeftLeg") {
            const PartDef* right = FindPart(name == "LeftArm" ? "RightArm" : "RightLeg");
            g.low = right->low;
            g.size = right->size;
            g.base = right->base;
            g.mirror = true;
        }
    }
    return g;
}

std::shared_ptr<Mesh> MeshOf(GameObject* object) {
    auto* filter = object ? object->GetComponent<MeshFilter>() : nullptr;
    return filter ? filter->sharedMesh() : nullptr;
}

void BuildPart(const PartGeometry& g, const PartDef& def, SkinLayout layout, GameObject* part,
               bool outerWanted) {
    float texHeight = layout == SkinLayout::Legacy ? 32.0f : 64.0f;
    if (auto mesh = MeshOf(part)) FillBox(*mesh, g.low, g.size, 0, g.base, texHeight, g.mirror);
    Transform* outerT = part->transform()->Find(def.overlay);
    GameObject* outer = outerT ? outerT->gameObject() : nullptr;
    if (!outer) return;
    if (auto mesh = MeshOf(outer)) FillBox(*mesh, g.low, g.size, def.inflate, g.outer, texHeight, false);
    // Disabled rather than hidden: the renderer still receives the skin, so a later modern skin
    // shows the layer again.
    if (auto* r = outer->GetComponent<MeshRenderer>()) r->SetEnabled(g.outerShown && outerWanted);
}

std::shared_ptr<Material> SkinMaterial(MaterialKind kind, const char* name) {
    return std::make_shared<Material>(kind, name);
}

// A skin unit's first pixel on a texture `scale` times as wide as 64.
int ScaledUnit(int unit, float scale) {
    return static_cast<int>(std::floor(static_cast<float>(unit) * scale));
}

// The pixels of a block in skin units (64 wide, rows from the top), scaled to the texture.
template <class Visit>
bool EveryPixel(const Texture2D& skin, int x0, int x1, int yTop0, int yTop1, Visit visit) {
    float sx = static_cast<float>(skin.width()) / 64.0f, sy = static_cast<float>(skin.height()) / 64.0f;
    int px0 = ScaledUnit(x0, sx), px1 = ScaledUnit(x1, sx);
    int py0 = ScaledUnit(yTop0, sy), py1 = ScaledUnit(yTop1, sy);
    if (px1 <= px0 || py1 <= py0) return false;
    for (int yTop = py0; yTop < py1; ++yTop)
        for (int x = px0; x < px1; ++x)
            if (!visit(engine::ToColor32(skin.GetPixel(x, skin.height() - 1 - yTop)))) return false;
    return true;
}

bool TransparentBlock(const Texture2D& skin, int x0, int x1, int yTop0, int yTop1) {
    return EveryPixel(skin, x0, x1, yTop0, yTop1, [](engine::Color32 c) { return c.a == 0; });
}

// The texels a slim net leaves unused, on both arms: beyond the top and bottom faces, and the
// last two columns of the arm's row of side faces.
struct Block {
    int x0, x1, yTop0, yTop1;
};
constexpr Block kSlimFiller[] = {{50, 52, 16, 20}, {54, 56, 20, 32}, {42, 44, 48, 52}, {46, 48, 52, 64}};

// Painters that fill the unused texels of a slim skin do so in opaque black or white.
bool FilledLikeSlim(const Texture2D& skin) {
    for (engine::Color32 fill : {engine::Color32{0, 0, 0, 255}, engine::Color32{255, 255, 255, 255}}) {
        bool all = true;
        for (const Block& b : kSlimFiller)
            all = all && EveryPixel(skin, b.x0, b.x1, b.yTop0, b.yTop1, [fill](engine::Color32 c) {
                      return c.r == fill.r && c.g == fill.g && c.b == fill.b && c.a == 255;
                  });
        if (all) return true;
    }
    return false;
}

} // namespace

bool LegacyHatIsOpaque(const Texture2D* skin) {
    if (!skin || skin->width() <= 0 || skin->width() != 2 * skin->height()) return false;
    // The hat's net, rows from the top in a 64 x 32 picture: 32..63 across, 0..15 down. The block
    // helper counts rows of a 64-high net, so they are doubled here.
    return EveryPixel(*skin, 32, 64, 0, 32, [](engine::Color32 c) { return c.a == 255; });
}

Vector3 PlayerPartPivot(const std::string& part) {
    const PartDef* def = FindPart(part);
    return def ? def->pivot * kPlayerPixel : Vector3(0, 0, 0);
}

const char* PlayerOverlayName(const std::string& part) {
    const PartDef* def = FindPart(part);
    return def ? def->overlay : "";
}

SkinLayout DetectSkinLayout(const Texture2D* skin) {
    if (!skin || skin->width() <= 0 || skin->height() <= 0) return SkinLayout::Classic;
    if (skin->width() == 2 * skin->height()) return SkinLayout::Legacy;
    if (TransparentBlock(*skin, 54, 56, 20, 32) || FilledLikeSlim(*skin)) return SkinLayout::Slim;
    return SkinLayout::Classic;
}

void ApplySkinLayout(GameObject& model, SkinLayout layout, unsigned outerParts) {
    for (size_t i = 0; i < std::size(kParts); ++i) {
        const PartDef& def = kParts[i];
        Transform* t = model.transform()->Find(def.name);
        if (t) BuildPart(GeometryFor(def, layout), def, layout, t->gameObject(), outerParts & (1u << i));
    }
}

void FillPlayerBox(Mesh& mesh, Vector3 low, Vector3 size, const PlayerBoxNet& net, float texHeight,
                   bool mirror) {
    FillBox(mesh, low, size, 0, SkinBox{net.u, net.v, net.w, net.h, net.d}, texHeight, mirror);
}

unsigned PlayerOuterPartBit(const std::string& part) {
    for (size_t i = 0; i < std::size(kParts); ++i)
        if (part == kParts[i].name) return 1u << i;
    return 0;
}

GameObject* BuildPlayerModel(Transform* parent, bool animated) {
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create("Player", parent);
    root->SetTag("Player");
    for (const PartDef& def : kParts) {
        GameObject* part = GameObject::Create(def.name, root->transform());
        part->transform()->SetLocalPosition(def.pivot * kPlayerPixel);
        auto mesh = std::make_shared<Mesh>(def.name);
        part->AddComponent<MeshFilter>(mesh);
        part->AddComponent<MeshRenderer>()->SetMaterial(SkinMaterial(MaterialKind::Opaque, "Skin"));
        part->AddComponent<MeshCollider>(mesh);

        GameObject* outer = GameObject::Create(def.overlay, part->transform());
        outer->AddComponent<MeshFilter>(std::make_shared<Mesh>(def.overlay));
        // Blended, so half-clear pixels (glasses, shading) show as drawn, and seen from both sides,
        // so the inside of a hat shows through its holes and its brim has edges.
        auto outerMaterial = SkinMaterial(MaterialKind::Transparent, "SkinOuterLayer");
        outerMaterial->SetDoubleSided(true);
        outer->AddComponent<MeshRenderer>()->SetMaterial(outerMaterial);
    }
    ApplySkinLayout(*root, SkinLayout::Classic, kAllOuterParts);
    BuildPlayerCape(*root);
    root->AddComponent<PlayerSkinLayout>();
    if (animated) root->AddComponent<Animator>(PlayerAnimatorController());
    return root;
}

Template PlayerModelTemplate(bool animated) {
    return [animated](Transform* parent) { return BuildPlayerModel(parent, animated); };
}

void PlayerSkinLayout::LateUpdate() {
    std::shared_ptr<Texture2D> skin;
    auto renderers = gameObject()->GetComponentsInChildren<Renderer>(true);
    // The cape and the elytra wear a picture of their own.
    std::erase_if(renderers, [](Renderer* r) { return IsPlayerCapeCloth(*r->gameObject()); });
    for (Renderer* r : renderers) {
        if (r->sharedMaterial() && r->sharedMaterial()->mainTexture()) {
            skin = r->sharedMaterial()->mainTexture();
            break;
        }
    }
    int width = skin ? skin->width() : -1, height = skin ? skin->height() : -1;
    if (skin == _seen.lock() && width == _seenWidth && height == _seenHeight) return;
    _seen = skin;
    _seenWidth = width;
    _seenHeight = height;
    if (!skin) return;

    // Skins are pixel art: keep their pixels sharp on every part.
    for (Renderer* r : renderers)
        if (r->sharedMaterial() && r->sharedMaterial()->mainTexture())
            r->sharedMaterial()->mainTexture()->SetFilterMode(FilterMode::Point);

    Rebuild(skin.get());
}

void PlayerSkinLayout::Rebuild(const Texture2D* skin) {
    SkinLayout layout = DetectSkinLayout(skin);
    // The chosen arm model wins over the detection, except for the old net, which has one arm.
    if (layout != SkinLayout::Legacy && _arms != ArmModel::Auto)
        layout = _arms == ArmModel::Slim ? SkinLayout::Slim : SkinLayout::Classic;
    // An old net whose hat is opaque all over would box the head in: the game leaves such a hat off.
    unsigned parts = _outerParts;
    if (layout == SkinLayout::Legacy && LegacyHatIsOpaque(skin)) parts &= ~PlayerOuterPartBit("Head");
    if (layout == _layout && parts == _builtOuterParts) return;
    _layout = layout;
    _builtOuterParts = parts;
    ApplySkinLayout(*gameObject(), layout, parts);
}

void PlayerSkinLayout::SetArmModel(ArmModel arms) {
    if (arms == _arms) return;
    _arms = arms;
    Rebuild(_seen.lock().get());
}

void PlayerSkinLayout::SetOuterParts(unsigned parts) {
    _outerParts = parts & kAllOuterParts;
    Rebuild(_seen.lock().get());
}

} // namespace scenes
