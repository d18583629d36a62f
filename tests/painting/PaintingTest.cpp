/*
 * Checks that a finger lifted over a textured model blackens one 20 x 20 block of its texture, and
 * that skins scale up to such blocks and back. PaintWorld builds a small scene for this, a camera,
 * a quad and a Painting, and turns texels into screen points, so a tap goes from texel to screen
 * and by ray back to a texel. Black then measures what was painted on the white canvas. Press and
 * release need a frame each, and paint stays on the canvas, so each painted case gets a fresh
 * world.
 */
#include "painting/Painting.h"
#include "painting/SkinScaling.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Physics.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/preview/PreviewTestSupport.h"

#include <gtest/gtest.h>
#include <optional>

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;
using previewtest::World;

namespace {

// 1280 / 64 = 20, so a skin 64 pixels wide becomes blocks of 20 texels. The cell bounds, the
// counts of 400 and the 4096 cells expected below all follow from this size.
constexpr int kSize = 1280;
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// Makes a new texture per call, so paint on one canvas cannot show up in another test.
std::shared_ptr<Texture2D> Filled(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->SetPixels32(std::vector<Color32>(size_t(w) * h, c));
    t->Apply();
    return t;
}

// The black pixels of a texture, as the rectangle around them and their count.
struct BlackArea {
    // The start values are an inside-out rectangle: the first black pixel replaces all four edges,
    // and with no black pixel count stays 0 and x1 stays below x0.
    int count = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
// The edges are inclusive, so the cell GridCell(0, 20, 0, 20) comes out as 0..19 both ways with a
// count of 400.
BlackArea Black(const Texture2D& t) {
    BlackArea a;
    auto pixels = t.GetPixels32();
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (pixels[size_t(y) * t.width() + x] == kBlack) {
                ++a.count;
                a.x0 = std::min(a.x0, x), a.y0 = std::min(a.y0, y), a.x1 = std::max(a.x1, x),
                a.y1 = std::max(a.y1, y);
            }
    return a;
}

// A camera at the origin looking along +z at a 4 x 4 quad 5 units away whose texture coordinates
// run from (0, 0) at its lower-left corner to (1, 1) at its upper-right one.
struct PaintWorld : World {
    // C++ builds the World base before these members, so objects are created only once its
    // constructor has run.
    engine::Camera* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    std::shared_ptr<Texture2D> canvas = Filled(kSize, kSize, kWhite);
    Painting* painting = nullptr;

    explicit PaintWorld(std::shared_ptr<Texture2D> skin = Filled(64, 64, {90, 120, 200, 255})) {
        auto mesh = std::make_shared<engine::Mesh>("Quad");
        // The corners go lower left, upper left, upper right, lower right. The texture coordinates
        // must keep this order, or a tap would land on another texel than TapTexel means.
        mesh->SetVertices({{-2, -2, 5}, {-2, 2, 5}, {2, 2, 5}, {2, -2, 5}});
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        GameObject* quad = GameObject::Create("Quad");
        quad->AddComponent<engine::MeshFilter>(mesh);
        quad->AddComponent<engine::MeshRenderer>()->material()->SetMainTexture(canvas);
        // The collider shares the drawn mesh, so the texture coordinates of a ray hit are those of
        // the picture.
        quad->AddComponent<engine::MeshCollider>(mesh);
        painting = GameObject::Create("Painting")->AddComponent<Painting>();
        painting->_camera = camera;
        painting->_skin = std::move(skin);
        // The camera and skin must be set before this first frame, and the frame must run before a
        // test reads _grid or _skinColors.
        Frame();
        // Drops what setup logged, so tests can compare the log from its first line.
        engine::Debug::ClearLines();
    }
    Vector2 ScreenOf(Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A tap released over texel (x, y) of the quad's texture.
    void TapTexel(float x, float y) { Tap(ScreenOf({-2 + 4 * x / kSize, -2 + 4 * y / kSize, 5})); }
    // The frame between Down and Up lets the scene see the press before the release.
    void Tap(Vector2 p) {
        Down(0, p);
        Frame();
        Up(0, p);
        Frame();
    }
};

} // namespace

// Cell i is column i / 64, row i % 64: cell 63 is the top of the first column and cell 64 the
// bottom of the second. GridCell takes both x bounds first, then both y bounds.
TEST(Painting, GridCoversTheTextureColumnByColumn) {
    PaintWorld w;
    const auto& grid = w.painting->_grid;
    ASSERT_EQ(grid.size(), 4096u);
    EXPECT_EQ(grid[0], GridCell(0, 20, 0, 20));
    EXPECT_EQ(grid[1], GridCell(0, 20, 20, 40));
    EXPECT_EQ(grid[63], GridCell(0, 20, 1260, 1280));
    EXPECT_EQ(grid[64], GridCell(20, 40, 0, 20));
    EXPECT_EQ(grid[4095], GridCell(1260, 1280, 1260, 1280));

    // A cell owns its upper border. So 1280, one past the last texel, still has a cell, while -1
    // and 1281 have none.
    struct Case {
        int x, y;
        std::optional<GridCell> cell;
    } cases[] = {
        {20, 5, GridCell(0, 20, 0, 20)},    // on a vertical border: the left cell
        {5, 20, GridCell(0, 20, 0, 20)},    // on a horizontal border: the lower cell
        {21, 21, GridCell(20, 40, 20, 40)}, //
        {1279, 1279, GridCell(1260, 1280, 1260, 1280)},
        {1280, 1280, GridCell(1260, 1280, 1260, 1280)},
        {-1, 3, std::nullopt},
        {3, 1281, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(w.painting->CellAt(c.x, c.y), c.cell);
    }
}

// The .5 aims at a texel's centre, away from cell borders. Texel 650.5, 333.5 lies in column 32
// and row 16, so the block starts at 32 * 20 = 640 and 16 * 20 = 320.
TEST(Painting, AReleasePaintsTheWholeCellUnderIt) {
    struct Case {
        float x, y;
        BlackArea painted; // count, x0, y0, x1, y1
    } cases[] = {
        {20.5f, 5.5f, {400, 0, 0, 19, 19}},
        {1279.5f, 1279.5f, {400, 1260, 1260, 1279, 1279}},
        {650.5f, 333.5f, {400, 640, 320, 659, 339}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "texel " << c.x << ", " << c.y);
        PaintWorld w;
        // Taken after setup, because filling the canvas applies it too; only the difference
        // counts.
        uint64_t revision = w.canvas->Revision();
        w.TapTexel(c.x, c.y);
        BlackArea a = Black(*w.canvas);
        EXPECT_EQ(a.count, c.painted.count);
        EXPECT_EQ(std::tie(a.x0, a.y0, a.x1, a.y1),
                  std::tie(c.painted.x0, c.painted.y0, c.painted.x1, c.painted.y1));
        EXPECT_EQ(w.canvas->Revision(), revision + 1) << "applied once";
        ASSERT_GE(engine::Debug::Lines().size(), 3u);
        EXPECT_EQ(engine::Debug::Lines()[0], "Ray");
        EXPECT_EQ(engine::Debug::Lines()[1], "HIT");
        // rfind from position 0 can match only at the start, so this compares the prefix and
        // leaves the rest of the line open.
        EXPECT_EQ(engine::Debug::Lines()[2].rfind("(1.00, 1.00) -- (", 0), 0u) << engine::Debug::Lines()[2];

        w.TapTexel(c.x, c.y); // again: still that one block, applied again
        EXPECT_EQ(Black(*w.canvas).count, c.painted.count);
        EXPECT_EQ(w.canvas->Revision(), revision + 2);
    }
}

TEST(Painting, OnlyAReleaseOverTheModelPaints) {
    PaintWorld w;
    uint64_t revision = w.canvas->Revision();
    Vector2 onQuad = w.ScreenOf({0, 0, 5});
    w.Down(0, onQuad);
    w.Frames(10); // held: nothing yet
    EXPECT_TRUE(engine::Debug::Lines().empty());
    // Still over the quad, near its upper right corner, so the drag itself has a place it could
    // wrongly paint.
    w.Move(0, w.ScreenOf({1.9f, 1.9f, 5}));
    w.Frame();
    w.Up(0, {5, 5}); // lifted beside the quad
    w.Frame();
    // "Ray" without "HIT": the ray is cast from where the finger lifts, not from where it went
    // down.
    EXPECT_EQ(engine::Debug::Lines(), std::vector<std::string>{"Ray"});
    EXPECT_EQ(w.canvas->Revision(), revision);
    EXPECT_EQ(Black(*w.canvas).count, 0);
}

// Differences of 0.05 in two channels still count as near, so (0.95, 0.05, 0) joins the red before
// it. Alpha matters only when it is 0, which leaves the pixel out; the green at 0.3 gets its own
// entry.
TEST(Painting, PaletteKeepsTheFirstOfEachGroupOfNearColours) {
    struct Case {
        const char* name;
        std::vector<Color> pixels;
        std::vector<Color> palette;
    } cases[] = {
        {"all transparent", {{1, 0, 0, 0}, {0, 1, 0, 0}}, {}},
        {"near colours", {{0.5f, 0.5f, 0.5f, 1}, {0.55f, 0.45f, 0.5f, 1}}, {{0.5f, 0.5f, 0.5f, 1}}},
        {"alpha is not compared", {{0.2f, 0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.2f, 0.5f}}, {{0.2f, 0.2f, 0.2f, 1}}},
        {"order of first appearance",
         {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0.95f, 0.05f, 0, 1}, {0, 1, 0, 0.3f}},
         {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 0.3f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = std::make_shared<Texture2D>(int(c.pixels.size()), 1);
        // One row, so the order of the pixels is the order of first appearance.
        skin->SetPixels(c.pixels);
        PaintWorld w(skin);
        ASSERT_EQ(w.painting->_skinColors.size(), c.palette.size());
        for (size_t i = 0; i < c.palette.size(); ++i) {
            // Stored at 8 bits a channel: within a byte.
            EXPECT_NEAR(w.painting->_skinColors[i].r, c.palette[i].r, 1.0f / 255);
            EXPECT_NEAR(w.painting->_skinColors[i].g, c.palette[i].g, 1.0f / 255);
            EXPECT_NEAR(w.painting->_skinColors[i].b, c.palette[i].b, 1.0f / 255);
            EXPECT_NEAR(w.painting->_skinColors[i].a, c.palette[i].a, 1.0f / 255);
        }
    }
}

TEST(Painting, ATapOnTheCharactersFacePaintsTheSkinPixelUnderIt) {
    World w;
    engine::Camera* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 1.7f, -3});
    GameObject* model = scenes::BuildPlayerModel(nullptr, false);
    auto paint = ScaleSkinUp(*Filled(64, 64, kWhite), kSize);
    for (auto* r : model->GetComponentsInChildren<engine::Renderer>(true))
        r->material()->SetMainTexture(paint);
    auto* painting = GameObject::Create("Painting")->AddComponent<Painting>();
    painting->_camera = camera;
    painting->_skin = Filled(64, 64, kWhite);
    w.Frame();

    // Skin pixel (12, 12) from the top is on the face (pixels 8..15 x 8..15 of the head's front),
    // which looks at the camera from z = -4 model pixels; the head spans 24..32 pixels up.
    constexpr float px = scenes::kPlayerPixel;
    // The face is 8 pixels wide around x = 0, so column 12.5 lies half a pixel right of the
    // middle. Row 12.5 is 4.5 pixels below the top of the head, at a height of 27.5.
    Vector3 s = camera->WorldToScreenPoint({(12.5f - 12) * px, (32 - (12.5f - 8)) * px, -4 * px});
    engine::RaycastHit hit;
    // Checks the aim by itself first, so a failure here points to the model or camera and not to
    // Painting.
    ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay(s), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Head");
    EXPECT_NEAR(hit.textureCoord.x * 64, 12.5f, 1e-3);
    EXPECT_NEAR(hit.textureCoord.y * 64, 64 - 12.5f, 1e-3);

    w.Down(0, {s.x, s.y});
    w.Frame();
    w.Up(0, {s.x, s.y});
    w.Frame();
    BlackArea a = Black(*paint);
    EXPECT_EQ(a.count, 400);
    // Row 12 from the top is row 63 - 12 = 51 from the bottom: 12 * 20 = 240 and 51 * 20 = 1020.
    EXPECT_EQ(std::tie(a.x0, a.y0, a.x1, a.y1), std::make_tuple(240, 1020, 259, 1039))
        << "cell (12, 51) from the bottom";
}

TEST(SkinScaling, BlocksOfTwentyStandForTheSkinPixelsBothWays) {
    auto skin = std::make_shared<Texture2D>(64, 32);
    // A third of the pixels get alpha 0 but keep a colour, so the round trip also shows that
    // colour under full transparency survives.
    std::vector<Color32> pixels(64 * 32);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {uint8_t(i * 7), uint8_t(i * 13), uint8_t(i), uint8_t(i % 3 ? 255 : 0)};
    skin->SetPixels32(pixels);

    auto up = ScaleSkinUp(*skin, kSize);
    ASSERT_EQ(up->width(), 1280);
    ASSERT_EQ(up->height(), 640) << "a legacy skin keeps its shape";
    EXPECT_EQ(up->filterMode(), engine::FilterMode::Point);
    // Both ends of a block and the far corner: x = 19 still reads pixel 0, x = 20 reads pixel 1,
    // and (645, 333) reads column 32, row 16.
    for (auto [x, y] : {std::pair{0, 0}, {19, 19}, {20, 0}, {1279, 639}, {645, 333}})
        EXPECT_EQ(engine::ToColor32(up->GetPixel(x, y)), pixels[size_t(y / 20) * 64 + x / 20])
            << x << ", " << y;

    auto down = ScaleSkinDown(*up, 20);
    ASSERT_EQ(down->width(), 64);
    ASSERT_EQ(down->height(), 32);
    EXPECT_EQ(down->GetPixels32(), pixels);
    // A 10 x 10 texture does not hold even one block of 20, and this must throw rather than give
    // an empty skin.
    EXPECT_THROW(ScaleSkinDown(*Filled(10, 10, kWhite), 20), std::invalid_argument);
}
