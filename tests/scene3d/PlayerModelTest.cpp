/*
 * Checks the player model's shape, its mapping onto a skin, the choice of skin layout and the
 * animator controllers. Most tests shoot a ray at the mesh colliders and compare the texture
 * coordinate of the hit with a pixel of the skin net, so geometry and mapping are tested together.
 * Skins are made in memory and handed to the model's materials; a frame must then run before the
 * model's layout is read or its faces are hit. The detection tests skip the model and pass
 * textures straight to the detector, and the animation tests step frames and compare state names,
 * positions and scales.
 */
#include "scenes/templates/PlayerModel.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Physics.h"
#include "scenes/templates/PlayerAnimations.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <set>

using namespace engine;
using scenes::SkinLayout;

namespace {

// World units per skin pixel. Positions below are written in skin pixels and multiplied by this;
// the head, for example, spans y 24 to 32 and its top lies at two units.
constexpr float px = scenes::kPlayerPixel;

// An opaque skin of `width` x `height`; `slim` clears the right arm's fourth column (skin pixels
// x 54..55, y 20..31 from the top, scaled to the size).
std::shared_ptr<Texture2D> Skin(int width, int height, bool slim = false) {
    auto skin = std::make_shared<Texture2D>(width, height);
    std::vector<Color> pixels(size_t(width) * height, Color{0.5f, 0.4f, 0.3f, 1});
    skin->SetPixels(pixels);
    if (slim) {
        // Columns and rows are given for a 64-wide skin and scaled: at width 128, s is 2 and the
        // cleared block is x 108..111, yTop 40..63. Texture rows count from the bottom, hence
        // height - 1 - yTop below.
        int s = width / 64;
        for (int yTop = 20 * s; yTop < 32 * s; ++yTop)
            for (int x = 54 * s; x < 56 * s; ++x)
                skin->SetPixel(x, height - 1 - yTop, Color::Clear());
    }
    skin->Apply();
    return skin;
}

// The texture coordinate of skin pixel (x, yFromTop) of a 64-wide net `rows` pixels high.
Vector2 SkinUV(float x, float yFromTop, float rows = 64) {
    // Texture v runs upward while net rows run downward. Pixel (12, 12) gives u 0.1875 and v
    // 0.8125 on a 64-row net, but v 0.625 on a legacy net of 32 rows, so legacy tests must pass
    // their row count.
    return {x / 64, 1 - yFromTop / rows};
}

// Only swaps the texture on the materials. The meshes and the outer layers' visibility follow when
// the next frame runs, so callers step a frame before they check anything.
void SetSkin(GameObject* model, const std::shared_ptr<Texture2D>& skin) {
    for (Renderer* r : model->GetComponentsInChildren<Renderer>(true))
        r->material()->SetMainTexture(skin);
}

struct PlayerFixture : ::testing::Test {
    // Must stay declared before the model: members are initialised in this order, so the engine
    // exists when the template is instantiated.
    TestEngine t;
    GameObject* model = Instantiate(scenes::PlayerModelTemplate(false));

    // Takes the origin in skin pixels and scales it, while the direction is used as given. A miss
    // is recorded as a failure but does not end the test, so a caller that goes on to use the
    // hit's object should assert the collider first, as the head test does.
    RaycastHit Cast(Vector3 originPx, Vector3 direction) {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(Ray(originPx * px, direction), hit))
            << "nothing hit from " << ToString(originPx);
        return hit;
    }
    // Both coordinates are scaled by 64, so the tolerance is a thousandth of a pixel on a 64 x 64
    // net. On a 32-row net one row counts as 2 here, which makes the vertical check twice as
    // strict in rows.
    void ExpectUV(const RaycastHit& hit, Vector2 expected) {
        EXPECT_NEAR(hit.textureCoord.x * 64, expected.x * 64, 1e-3f);
        EXPECT_NEAR(hit.textureCoord.y * 64, expected.y * 64, 1e-3f);
    }
};

TEST_F(PlayerFixture, IsTaggedAndMadeOfJointedPartsWithTheirOwnMaterials) {
    EXPECT_TRUE(model->CompareTag("Player"));
    EXPECT_EQ(FindWithTag("Player"), model);
    ASSERT_EQ(model->transform()->childCount(), 6);
    std::set<Material*> materials;
    for (const char* name : scenes::kPlayerParts) {
        SCOPED_TRACE(name);
        Transform* part = model->transform()->Find(name);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->localPosition(), scenes::PlayerPartPivot(name));
        auto* collider = part->gameObject()->GetComponent<MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->sharedMesh(), part->gameObject()->GetComponent<MeshFilter>()->sharedMesh());
        auto* base = part->gameObject()->GetComponent<MeshRenderer>();
        EXPECT_EQ(base->sharedMaterial()->kind(), MaterialKind::Opaque);

        Transform* outer = part->Find(scenes::PlayerOverlayName(name));
        ASSERT_NE(outer, nullptr);
        EXPECT_EQ(outer->gameObject()->GetComponent<MeshCollider>(), nullptr);
        auto* layer = outer->gameObject()->GetComponent<MeshRenderer>();
        EXPECT_EQ(layer->sharedMaterial()->kind(), MaterialKind::Transparent);
        EXPECT_TRUE(layer->sharedMaterial()->doubleSided());
        // The outer layer wraps the base layer.
        Bounds b = base->bounds(), o = layer->bounds();
        EXPECT_TRUE(o.Contains(b.min()) && o.Contains(b.max()));
        EXPECT_GT(o.size().x, b.size().x);

        for (MeshRenderer* r : {base, layer}) {
            // Asked before material() is called below, so it reports the state in which the
            // template left the renderer. The two pointers must then agree: changing one part's
            // material may not touch another's.
            EXPECT_TRUE(r->HasMaterialInstance());
            Material* own = r->material().get();
            EXPECT_EQ(own, r->sharedMaterial().get());
            materials.insert(own);
        }
    }
    // Six parts with a base and an outer material each. The set drops repeated pointers, so a
    // material shared by two renderers would bring the count below 12.
    EXPECT_EQ(materials.size(), 12u);
    // Two units tall, feet on the origin.
    float top = 0, bottom = 1;
    for (Renderer* r : model->GetComponentsInChildren<Renderer>()) {
        // Outer layers carry no collider and are larger than the base they wrap, so they are left
        // out: the height of two units holds for the base layer.
        if (r->gameObject()->GetComponent<MeshCollider>() == nullptr) continue;
        top = std::max(top, r->bounds().max().y);
        bottom = std::min(bottom, r->bounds().min().y);
    }
    EXPECT_NEAR(top, 2, 1e-5f);
    EXPECT_NEAR(bottom, 0, 1e-5f);
}

TEST_F(PlayerFixture, CameraInFrontSeesTheFaceCentre) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 28 * px, -3});
    Ray ray = camera->ScreenPointToRay({Screen::Width() / 2.0f, Screen::Height() / 2.0f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.transform()->gameObject()->name(), "Head");
    EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
    // Head front face centre: skin pixel (12, 12) from the top.
    ExpectUV(hit, SkinUV(12, 12));
}

// Each face of the head, hit near one corner, pins the net's orientation: the standard layout
// shows every face from outside, upright, with the character's right (-x) on the left of the front.
TEST_F(PlayerFixture, HeadFacesFollowTheStandardNet) {
    struct Case {
        const char* face;
        Vector3 origin; // skin pixels
        Vector3 direction;
        Vector2 pixel; // skin pixels from the top-left
    };
    // The head's lower edge in skin pixels; the head spans x and z -4..4 and y 24..32. For the
    // first case, x 3.5 is 7.5 from the left edge, giving 8 + 7.5 = 15.5, and y 31.5 is 0.5 below
    // the top, giving 8 + 0.5 = 8.5. Seen from behind, +x is on the left, so the back case gives
    // 24 + 0.5 = 24.5.
    const float headY = 24;
    const Case cases[] = {
        {"front, upper right as seen", {3.5f, headY + 7.5f, -20}, {0, 0, 1}, {15.5f, 8.5f}},
        {"back, lower part on the +x side", {3.5f, headY + 0.5f, 20}, {0, 0, -1}, {24.5f, 15.5f}},
        {"character's right side, near the front", {-20, headY + 4, -3.5f}, {1, 0, 0}, {7.5f, 12}},
        {"character's left side, near the front", {20, headY + 4, -3.5f}, {-1, 0, 0}, {16.5f, 12}},
        {"top, front right corner", {-3.5f, headY + 20, -3.5f}, {0, -1, 0}, {8.5f, 7.5f}},
        {"bottom, front right corner", {-3.5f, headY - 4, -3.5f}, {0, 1, 0}, {16.5f, 7.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        RaycastHit hit = Cast(c.origin, c.direction);
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.transform()->gameObject()->name(), "Head");
        ExpectUV(hit, SkinUV(c.pixel.x, c.pixel.y));
        EXPECT_NEAR(glm::dot(hit.normal, c.direction), -1, 1e-5f);
    }
}

// Renderers cull the side from which a triangle's corners run counter-clockwise, so every face
// must wind clockwise seen from outside, whatever the layout (the legacy left limbs are mirrored).
TEST_F(PlayerFixture, EveryFaceWindsClockwiseSeenFromOutside) {
    for (SkinLayout layout : {SkinLayout::Classic, SkinLayout::Slim, SkinLayout::Legacy}) {
        scenes::ApplySkinLayout(*model, layout);
        for (MeshFilter* filter : model->GetComponentsInChildren<MeshFilter>()) {
            SCOPED_TRACE(filter->gameObject()->name());
            const Mesh& mesh = *filter->sharedMesh();
            ASSERT_EQ(mesh.triangleCount(), 12);
            Vector3 centre = mesh.bounds().center;
            const auto& v = mesh.vertices();
            const auto& tri = mesh.triangles();
            for (int i = 0; i < mesh.triangleCount(); ++i) {
                Vector3 a = v[tri[3 * i]], b = v[tri[3 * i + 1]], c = v[tri[3 * i + 2]];
                // In this left-handed space the cross product of a clockwise triangle points
                // towards the viewer. Each part is a box, so outward is the way from the box's
                // centre to the triangle's. The second check ties the stored normal to the same
                // side, so that shading and culling agree.
                Vector3 front = glm::cross(b - a, c - a);
                EXPECT_GT(glm::dot(front, (a + b + c) / 3.0f - centre), 0) << "triangle " << i;
                EXPECT_GT(glm::dot(front, mesh.normals()[tri[3 * i]]), 0) << "triangle " << i;
            }
        }
    }
}

// A skin whose texels unused by the slim net (both arms) are filled with `fill`, `scale` times 64.
std::shared_ptr<Texture2D> FilledSlim(Color fill, int scale = 1) {
    auto skin = Skin(64 * scale, 64 * scale);
    // Each row is x from, x to, y from, y to, with the ends excluded and rows counted from the
    // top. The first two blocks belong to the right arm and the last two to the left, 64 texels
    // together at scale 1.
    const int blocks[][4] = {{50, 52, 16, 20}, {54, 56, 20, 32}, {42, 44, 48, 52}, {46, 48, 52, 64}};
    for (const auto& b : blocks)
        for (int yTop = b[2] * scale; yTop < b[3] * scale; ++yTop)
            for (int x = b[0] * scale; x < b[1] * scale; ++x)
                skin->SetPixel(x, skin->height() - 1 - yTop, fill);
    skin->Apply();
    return skin;
}

TEST(SkinLayoutDetection, ReadsSizeTheRightArmsFourthColumnAndFilledArms) {
    TestEngine t;
    auto partlySlim = Skin(64, 64, true);
    // Makes the last texel of the cleared block opaque again. One such texel must be enough for
    // Classic, so detection has to look at the whole block and not at a sample.
    partlySlim->SetPixel(55, 64 - 1 - 31, Color{1, 0, 0, 1});
    auto noAlpha = std::make_shared<Texture2D>(64, 64, TextureFormat::RGB24);
    noAlpha->SetPixels(std::vector<Color>(64 * 64, Color{0.5f, 0.4f, 0.3f, 1}));
    // Without an alpha channel no texel can be clear, so only the filler rule can find a slim
    // skin. An all-black picture meets that rule, since its unused arm texels are all black.
    auto blackNoAlpha = std::make_shared<Texture2D>(64, 64, TextureFormat::RGB24);
    blackNoAlpha->SetPixels(std::vector<Color>(64 * 64, Color{0, 0, 0, 1}));
    auto blackButOne = FilledSlim(Color{0, 0, 0, 1});
    blackButOne->SetPixel(47, 64 - 1 - 60, Color{0.5f, 0.4f, 0.3f, 1}); // one texel of the left arm
    // Four of the 64 filler texels turn white. Black and white each count as filler, but only when
    // one of them fills every block; the uniform grey below shows that other colours do not count.
    auto mixedFill = FilledSlim(Color{0, 0, 0, 1});
    for (int yTop = 16; yTop < 20; ++yTop)
        mixedFill->SetPixel(50, 64 - 1 - yTop, Color{1, 1, 1, 1});
    auto greyFill = FilledSlim(Color{0.5f, 0.5f, 0.5f, 1});
    struct Case {
        const char* name;
        std::shared_ptr<Texture2D> skin;
        SkinLayout expected;
    };
    const Case cases[] = {
        {"classic 64 x 64", Skin(64, 64), SkinLayout::Classic},
        {"slim 64 x 64", Skin(64, 64, true), SkinLayout::Slim},
        {"one opaque pixel in the column", partlySlim, SkinLayout::Classic},
        {"legacy 64 x 32", Skin(64, 32), SkinLayout::Legacy},
        {"classic 128 x 128", Skin(128, 128), SkinLayout::Classic},
        {"slim 128 x 128", Skin(128, 128, true), SkinLayout::Slim},
        {"without alpha", noAlpha, SkinLayout::Classic},
        {"filler black", FilledSlim(Color{0, 0, 0, 1}), SkinLayout::Slim},
        {"filler white", FilledSlim(Color{1, 1, 1, 1}), SkinLayout::Slim},
        {"filler black 128 x 128", FilledSlim(Color{0, 0, 0, 1}, 2), SkinLayout::Slim},
        {"black without alpha", blackNoAlpha, SkinLayout::Slim},
        {"filler black but one texel", blackButOne, SkinLayout::Classic},
        {"filler partly black, partly white", mixedFill, SkinLayout::Classic},
        {"filler grey", greyFill, SkinLayout::Classic},
        {"no texture", nullptr, SkinLayout::Classic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scenes::DetectSkinLayout(c.skin.get()), c.expected) << c.name;
}

TEST_F(PlayerFixture, SlimSkinNarrowsTheArmsAndRemapsThem) {
    auto slim = Skin(64, 64, true);
    slim->SetFilterMode(FilterMode::Bilinear);
    SetSkin(model, slim);
    // The layout component reads the new skin during this frame. It also sets the texture itself
    // to point filtering, which is why the test first made it bilinear.
    t.Frames(1);
    auto* layout = model->GetComponent<scenes::PlayerSkinLayout>();
    EXPECT_EQ(layout->layout(), SkinLayout::Slim);
    EXPECT_EQ(slim->filterMode(), FilterMode::Point);

    auto armWidth = [&](const char* name) {
        return model->transform()->Find(name)->gameObject()->GetComponent<MeshRenderer>()->bounds().size().x /
               px;
    };
    EXPECT_NEAR(armWidth("RightArm"), 3, 1e-4f);
    EXPECT_NEAR(armWidth("LeftArm"), 3, 1e-4f);
    // Still against the body: the right arm spans x -7..-4, the left 4..7.
    RaycastHit right = Cast({-5.5f, 18, -20}, {0, 0, 1});
    EXPECT_EQ(right.transform()->gameObject()->name(), "RightArm");
    // x -5.5 lies 1.5 from the arm's edge at -7, giving 44 + 1.5 = 45.5; y 18 is 6 below the
    // shoulder at 24, giving 20 + 6 = 26.
    ExpectUV(right, SkinUV(45.5f, 26)); // front of a 3-pixel arm: x 44..47, y 20..32
    RaycastHit left = Cast({5.5f, 18, -20}, {0, 0, 1});
    EXPECT_EQ(left.transform()->gameObject()->name(), "LeftArm");
    ExpectUV(left, SkinUV(37.5f, 58)); // x 36..39, y 52..64
    // x -7.5 would hit a four-pixel arm, which reaches -8. The miss shows that the collider shrank
    // along with the drawn mesh.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(-7.5f, 16, -20) * px, {0, 0, 1})));

    // Back to a classic skin: four-pixel arms again.
    SetSkin(model, Skin(64, 64));
    t.Frames(1);
    EXPECT_EQ(layout->layout(), SkinLayout::Classic);
    EXPECT_NEAR(armWidth("RightArm"), 4, 1e-4f);
    ExpectUV(Cast({-6, 18, -20}, {0, 0, 1}), SkinUV(46, 26));
}

TEST_F(PlayerFixture, LegacySkinMirrorsTheRightLimbsAndShowsOnlyTheHat) {
    auto legacy = Skin(64, 32);
    // Without a clear texel in the hat area the hat would be switched off, and the check for the
    // visible outer layer below would fail.
    legacy->SetPixel(40, 31 - 3, Color::Clear()); // a hat with a hole, as hats are drawn
    legacy->Apply();
    SetSkin(model, legacy);
    t.Frames(1);
    EXPECT_EQ(model->GetComponent<scenes::PlayerSkinLayout>()->layout(), SkinLayout::Legacy);

    ExpectUV(Cast({0, 28, -20}, {0, 0, 1}), SkinUV(12, 12, 32));
    // Right arm front: x 44..48, y 20..32 of a 32-row net, character's right (-x) on the left.
    ExpectUV(Cast({-7.5f, 18, -20}, {0, 0, 1}), SkinUV(44.5f, 26, 32));
    // The left arm shows the same front mirrored: its outer side (+x) is on the left too.
    ExpectUV(Cast({7.5f, 18, -20}, {0, 0, 1}), SkinUV(44.5f, 26, 32));
    // Mirrored, the net's column 44 sits at the outer edge x 8, so x 4.5 gives 44 + 3.5 = 47.5.
    // Unmirrored it would give 44.5.
    ExpectUV(Cast({4.5f, 18, -20}, {0, 0, 1}), SkinUV(47.5f, 26, 32));
    // The left arm's outer side shows the right arm's outer side.
    ExpectUV(Cast({20, 18, 0}, {-1, 0, 0}), SkinUV(42, 26, 32));
    // This ray meets the middle of the left leg's front, so it shows that the right leg's area is
    // used but would not notice a missing mirror.
    ExpectUV(Cast({2, 6, -20}, {0, 0, 1}), SkinUV(6, 26, 32));

    for (const char* name : scenes::kPlayerParts) {
        auto* outer =
            model->transform()->Find(std::string(name) + "/" + scenes::PlayerOverlayName(name))->gameObject();
        EXPECT_EQ(outer->GetComponent<MeshRenderer>()->enabled(), std::string(name) == "Head") << name;
    }
    // A modern skin brings the outer layers back.
    SetSkin(model, Skin(64, 64));
    t.Frames(1);
    for (Renderer* r : model->GetComponentsInChildren<Renderer>(true))
        EXPECT_TRUE(r->enabled());
}

// An old skin painted opaque all over its hat area would box the head in; the game leaves such a
// hat off, and so does the model. One clear texel is enough for a real hat.
TEST_F(PlayerFixture, LegacySkinWithAnOpaqueHatAreaLeavesTheHatOff) {
    auto holed = Skin(64, 32);
    holed->SetPixel(63, 31 - 15, Color::Clear()); // the hat area's last texel
    holed->Apply();
    auto outsideHat = Skin(64, 32);
    outsideHat->SetPixel(31, 31 - 15, Color::Clear()); // beside it: the head's own net
    outsideHat->Apply();
    struct Case {
        const char* name;
        std::shared_ptr<Texture2D> skin;
        bool hatShows;
    } cases[] = {
        {"opaque all over", Skin(64, 32), false},
        {"opaque all over, 128 x 64", Skin(128, 64), false},
        {"one clear texel in the hat", holed, true},
        {"clear only outside the hat", outsideHat, false},
    };
    // Fetched once and used for every case: switching layouts must keep this renderer and only
    // turn it on or off.
    Renderer* hat = model->transform()->Find("Head/Hat")->gameObject()->GetComponent<MeshRenderer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scenes::LegacyHatIsOpaque(c.skin.get()), !c.hatShows);
        SetSkin(model, c.skin);
        t.Frames(1);
        EXPECT_EQ(hat->enabled(), c.hatShows);
        // Going back to a modern skin turns the hat on again, so each case starts from a visible
        // hat and cannot pass on what the case before it left.
        SetSkin(model, Skin(64, 64));
        t.Frames(1);
        EXPECT_TRUE(hat->enabled()) << "a modern skin wears its hat";
    }
    EXPECT_FALSE(scenes::LegacyHatIsOpaque(Skin(64, 64).get())) << "only the old net";
}

TEST_F(PlayerFixture, LayoutFollowsTheSameTextureWhenItChangesSize) {
    auto skin = Skin(64, 64, true);
    SetSkin(model, skin);
    t.Frames(1);
    auto* layout = model->GetComponent<scenes::PlayerSkinLayout>();
    ASSERT_EQ(layout->layout(), SkinLayout::Slim);
    // Same texture object, refilled at the legacy size.
    Texture2D legacy(64, 32);
    std::vector<Color> opaque(64 * 32, Color::White());
    legacy.SetPixels(opaque);
    // The materials still hold the same texture pointer and SetSkin is not called again, so the
    // model has to notice the new size and not just a swapped texture.
    skin->LoadImage(legacy.EncodeToPNG());
    t.Frames(1);
    EXPECT_EQ(layout->layout(), SkinLayout::Legacy);
}

TEST_F(PlayerFixture, HighResolutionSkinUsesTheSameFractions) {
    SetSkin(model, Skin(128, 128, true));
    t.Frames(1);
    EXPECT_EQ(model->GetComponent<scenes::PlayerSkinLayout>()->layout(), SkinLayout::Slim);
    ExpectUV(Cast({0, 28, -20}, {0, 0, 1}), SkinUV(12, 12));
}

TEST(PlayerAnimations, EveryTriggerLeadsToItsStateAndEveryPathNamesAPart) {
    TestEngine t;
    GameObject* model = Instantiate(scenes::PlayerModelTemplate(true));
    auto* animator = model->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    auto controller = scenes::PlayerAnimatorController();
    EXPECT_EQ(controller->defaultState(), "idle");
    for (const char* name :
         {"idle", "walk", "run", "wave", "dance", "jump", "crouch", "swim", "fly", "hit", "sit"}) {
        SCOPED_TRACE(name);
        const auto* state = controller->FindState(name);
        ASSERT_NE(state, nullptr);
        ASSERT_NE(state->clip, nullptr);
        // Looks the trigger up from idle without running the animator. The loop below then finds
        // each binding's path under the model, since a misspelt part name would otherwise leave
        // that part unanimated.
        EXPECT_EQ(controller->Resolve("idle", name), state);
        for (const auto& b : state->clip->bindings())
            EXPECT_NE(model->transform()->Find(b.path), nullptr) << b.path;
    }
    // One-shots return to idle, with every part back at its joint.
    for (const char* once : {"wave", "jump", "hit"}) {
        SCOPED_TRACE(once);
        EXPECT_FALSE(controller->FindState(once)->clip->loop());
        animator->SetTrigger(once);
        t.Frames(1);
        EXPECT_EQ(animator->CurrentStateName(), once);
        // These frames must outlast the longest one-shot and its way back to idle; a longer clip
        // needs a larger count. Only the parts' positions are compared afterwards, not their
        // rotations.
        t.Frames(150);
        EXPECT_EQ(animator->CurrentStateName(), "idle");
        for (const char* part : scenes::kPlayerParts) {
            Vector3 p = model->transform()->Find(part)->localPosition();
            EXPECT_NEAR(glm::length(p - scenes::PlayerPartPivot(part)), 0, 1e-5f) << part;
        }
    }
}

TEST(PlayerAnimations, FtueTriggerPulsesTheOwnObjectOnce) {
    TestEngine t;
    GameObject* button = GameObject::Create("AnimationsButton");
    auto* animator = button->AddComponent<Animator>(scenes::FtueAnimatorController());
    // Before any trigger the default state must leave the scale at exactly one, so the growth
    // measured below comes from the trigger.
    t.Frames(10);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 1));
    animator->SetTrigger("FTUE");
    float largest = 1;
    for (int i = 0; i < 60; ++i) {
        t.Frames(1);
        largest = std::max(largest, button->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    // With the 60 frames above this makes 180 since the trigger. By then the pulse must have ended
    // by itself, with the scale back at one.
    t.Frames(120);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(button->transform()->localScale().x, 1, 1e-5f);
    EXPECT_NEAR(button->transform()->localScale().y, 1, 1e-5f);
}

} // namespace
