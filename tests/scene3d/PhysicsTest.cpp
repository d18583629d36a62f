/*
 * Checks mesh data rules and ray casts against mesh and box colliders. Most casts use a 2 x 2 quad
 * whose texture coordinates run linearly over its area, so the expected coordinate of a hit can be
 * worked out from its position. The tests also settle which side a normal points to, which
 * collider wins when several lie on the ray, and what becomes of a hit when its object is
 * destroyed.
 */
#include "platform/scene3d/Physics.h"
#include "platform/engine/GameObject.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/MeshCollider.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 2 x 2 quad in the xy plane facing -z, uv (0, 0) at its lower-left corner.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>("Quad");
    // Vertices go in first because the mesh checks coordinates and indices against them.
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Both triangles run clockwise as seen from -z and share the diagonal from the lower-left to
    // the upper-right corner.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

MeshCollider* QuadAt(const std::string& name, const Vector3& position) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(position);
    return g->AddComponent<MeshCollider>(Quad());
}

TEST(Mesh, ClockwiseCornersFaceTheViewer) {
    auto mesh = Quad();
    mesh->RecalculateNormals();
    // A clockwise triangle must get a normal towards the viewer, here -z, which is the rule the
    // player model's faces rely on too.
    for (const auto& n : mesh->normals()) {
        EXPECT_NEAR(n.z, -1, 1e-6f);
        EXPECT_NEAR(glm::length(n), 1, 1e-6f);
    }
    EXPECT_EQ(mesh->bounds(), Bounds::FromMinMax({-1, -1, 0}, {1, 1, 0}));
}

TEST(Mesh, RejectsInconsistentDataAndCountsChanges) {
    Mesh mesh("M");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    uint64_t before = mesh.revision();
    // Refused in turn: two indices, which is no whole triangle; index 3 among three vertices; one
    // coordinate for three vertices. A refused call must leave the mesh usable for the valid ones
    // below.
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(mesh.SetUV({{0, 0}}), std::invalid_argument);
    mesh.SetTriangles({0, 1, 2});
    mesh.SetUV({{0, 0}, {1, 0}, {0, 1}});
    // Shrinking to one vertex would leave the triangle's indices and the coordinates without their
    // vertices, so it is refused and the count stays 3.
    EXPECT_THROW(mesh.SetVertices({{0, 0, 0}}), std::invalid_argument);
    EXPECT_EQ(mesh.vertexCount(), 3);
    EXPECT_GT(mesh.revision(), before);
}

TEST(Raycast, MeshHitGivesTheInterpolatedTextureCoordinate) {
    TestEngine t;
    MeshCollider* quad = QuadAt("Quad", {0, 0, 5});
    struct Case {
        float x, y;
    };
    // Corners (just inside, so the hit is unambiguous), edge midpoints and the centre.
    const Case cases[] = {{-0.999f, -0.999f}, {-0.999f, 0.999f}, {0.999f, 0.999f}, {0.999f, -0.999f}, {0, 0},
                          {0.5f, -0.25f},     {0, 0.999f},       {-0.999f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray({c.x, c.y, 0}, {0, 0, 1}), hit));
        EXPECT_EQ(hit.collider, quad);
        EXPECT_EQ(hit.transform(), quad->transform());
        EXPECT_NEAR(hit.distance, 5, 1e-5f);
        // Maps -1..1 to 0..1: the case (0.5, -0.25) expects (0.75, 0.375).
        EXPECT_NEAR(hit.textureCoord.x, (c.x + 1) / 2, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, (c.y + 1) / 2, 1e-5f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-6f);
        // Either triangle is accepted because some cases, such as the centre, lie on the shared
        // diagonal.
        EXPECT_GE(hit.triangleIndex, 0);
        EXPECT_LE(hit.triangleIndex, 1);
    }
}

TEST(Raycast, MeshIsHitFromBehindAndFollowsItsTransform) {
    TestEngine t;
    MeshCollider* quad = QuadAt("Quad", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0.5f, 9}, {0, 0, -1}), hit));
    // From z 9 back to the quad at z 5.
    EXPECT_NEAR(hit.distance, 4, 1e-5f);
    EXPECT_NEAR(hit.normal.z, 1, 1e-6f); // towards the ray's side
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);

    // Moved, scaled twice and turned to face +x: the quad spans z -2..2 and y -2..2 at x = 5.
    quad->transform()->SetPosition({5, 0, 0});
    quad->transform()->SetLocalScale({2, 2, 2});
    quad->transform()->SetRotation(Quaternion::Euler(0, -90, 0));
    // At twice the size, world y 1 is local y 0.5, hence v = (0.5 + 1) / 2 = 0.75.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1, 0}, {1, 0, 0}), hit));
    EXPECT_NEAR(hit.distance, 5, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-4f);
}

TEST(Raycast, NearestEnabledColliderOnAnActiveObjectWins) {
    TestEngine t;
    // The farther quad is created first, so the order of creation cannot be what makes the nearer
    // one win.
    MeshCollider* far = QuadAt("Far", {0, 0, 5});
    MeshCollider* near = QuadAt("Near", {0, 0, 3});
    Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, near);

    std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);

    near->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);

    near->SetEnabled(true);
    near->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, far);

    // Beyond the limit, beside the quads, or away from them: no hit.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 4.5f));
    EXPECT_FALSE(Physics::Raycast(Ray({3, 0, 0}, {0, 0, 1}), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit));
}

TEST(Raycast, HitRefersToNothingOnceItsObjectIsDestroyed) {
    TestEngine t;
    QuadAt("Quad", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    Destroy(hit.collider->gameObject());
    // Destruction takes effect with the frame. Afterwards the kept hit reads as empty instead of
    // pointing at a dead collider, so stored hits can be tested before use.
    t.Frames(1);
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.transform(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
}

TEST(Raycast, BoxColliderGivesTheEntryFaceAndIgnoresRaysFromInside) {
    TestEngine t;
    GameObject* g = GameObject::Create("Box");
    g->transform()->SetPosition({0, 0, 10});
    // The centre is relative to the object, so in the world the box spans x -1..1, y 0..2 and z
    // 9..11. That gives the entry distance of 9 below and the top face at y 2.
    auto* box = g->AddComponent<BoxCollider>(Vector3(0, 1, 0), Vector3(2, 2, 2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 9, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-6f);

    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 10, 10}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.point.y, 2, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-6f);

    // The box now spans x -3..3, so the ray from x -10 enters after 7 units. The normal must keep
    // unit length under this uneven scale.
    g->transform()->SetLocalScale({3, 1, 1});
    ASSERT_TRUE(Physics::Raycast(Ray({-10, 1, 10}, {1, 0, 0}), hit));
    EXPECT_NEAR(hit.distance, 7, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-6f);

    // Starts at the centre of the box: leaving through a face is not a hit.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 1, 10}, {0, 0, 1}), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, 0, 1}), hit));
}

} // namespace
