// The skin editor in the paint scene, on a skin made for it: every base texel its own opaque
// colour; the outer layer transparent but for the jacket's front.
#include "painting/SkinEditor.h"
#include "catalogue/SkinSelector.h"
#include "collections/OwnSkinArms.h"
#include "painting/ColourCodes.h"
#include "painting/PaintExit.h"
#include "painting/SkinNet.h"
#include "painting/TextureView.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/preview/PreviewSceneSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <random>

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color32 kJacket{200, 50, 50, 255};
constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kBlack{0, 0, 0, 255};

// Texel (x, y from the top) of the skin made for these tests.
Color32 Made(int x, int yTop) {
    bool outer = (yTop >= 32 && yTop < 48) || (yTop < 16 && x >= 32) || (yTop >= 48 && (x < 16 || x >= 48));
    if (outer) return x >= 20 && x < 28 && yTop >= 36 && yTop < 48 ? kJacket : kClear;
    return {uint8_t(x * 4), uint8_t(yTop * 4), 100, 255};
}

std::shared_ptr<engine::Texture2D> MadeSkin() {
    auto skin = std::make_shared<engine::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            skin->SetPixel(x, 63 - y, engine::ToColor(Made(x, y)));
    skin->Apply();
    return skin;
}

struct Editor : previewtest::PreviewWorld {
    SkinEditor* editor = nullptr;
    // `ownRecords`: the own skins' stored collection, of which the skin is the one with ID 7.
    explicit Editor(const char* ownRecords = nullptr) {
        if (ownRecords) {
            engine::PlayerPrefs::SetString("LocalSkinBase", ownRecords);
            OwnSkinArms::SetOpened(7);
        } else {
            OwnSkinArms::ClearOpened();
        }
        // Opened from the menu like an own skin.
        SkinSelector::_instance->Select(MadeSkin(), nullptr);
        Frames(2);
        Tap("PreviewCanvas/ToolRow/Paint");
        Frames(1);
        editor = engine::FindObjectOfType<SkinEditor>();
    }
    // The document's texel (x, y from the top).
    Color32 At(int x, int yTop) { return editor->document()->Texel(x, 63 - yTop); }
    // The screen point of a spot on the still model, in skin pixels from its feet (x to the
    // character's left, z towards its back).
    Vector2 Screen(float x, float y, float z) {
        Vector3 s = engine::Camera::main()->WorldToScreenPoint(Vector3(x, y, z) / 16.0f);
        return {s.x, s.y};
    }
    // Centres of front texels: the body's chest, the face, the right arm.
    Vector2 Chest(int column, int row) {
        return Screen(float(column - 4) + 0.5f, float(24 - row) - 0.5f, -2.25f);
    }
    Vector2 Face(int column, int row) {
        return Screen(float(column - 4) + 0.5f, float(32 - row) - 0.5f, -4.5f);
    }
    Vector2 RightArm(int column, int row) {
        return Screen(float(column - 8) + 0.5f, float(24 - row) - 0.5f, -2.25f);
    }
    void Press(engine::KeyCode key, bool ctrl, bool shift = false) {
        auto& in = engine().input();
        if (ctrl) in.Key(engine::KeyCode::LeftControl, true);
        if (shift) in.Key(engine::KeyCode::LeftShift, true);
        Frames(1);
        in.Key(key, true);
        Frames(1);
        in.Key(key, false);
        if (ctrl) in.Key(engine::KeyCode::LeftControl, false);
        if (shift) in.Key(engine::KeyCode::LeftShift, false);
        Frames(1);
    }
};

} // namespace

TEST(SkinEditor, TapsPaintTheLayerThatIsSeenOrTheOneChosen) {
    struct Case {
        LayerMode mode;
        bool chest; // else the face
        NetTexel painted, kept;
    };
    // Chest row 8 column 3 is jacket texel (23, 44) over body texel (23, 28); face row 4
    // column 5 is hat texel (45, 12), transparent, over face texel (13, 12).
    const Case cases[] = {
        {LayerMode::Auto, true, {23, 44}, {23, 28}},
        {LayerMode::Base, true, {23, 28}, {23, 44}},
        {LayerMode::Auto, false, {13, 12}, {45, 12}},
        {LayerMode::Outer, false, {45, 12}, {13, 12}},
    };
    for (const Case& c : cases) {
        Editor e;
        e.editor->SetLayerMode(c.mode);
        Color32 kept = e.At(c.kept.x, c.kept.y);
        e.Tap(c.chest ? e.Chest(3, 8) : e.Face(5, 4));
        EXPECT_EQ(e.At(c.painted.x, c.painted.y), kBlack) << int(c.mode) << " chest " << c.chest;
        EXPECT_EQ(e.At(c.kept.x, c.kept.y), kept) << int(c.mode) << " chest " << c.chest;
        // The model shows it: the block of the painted texel in the worn texture.
        EXPECT_EQ(
            e.editor->document()->texture()->GetPixel(c.painted.x * 20 + 7, (63 - c.painted.y) * 20 + 7),
            engine::Color::Black());
        EXPECT_EQ(engine::Debug::Lines().back().find(" -- ") != std::string::npos, true) << "the hit line";
    }
}

TEST(SkinEditor, TheEraserRestoresTheBaseAndClearsTheOuterLayer) {
    Editor e;
    e.editor->SetLayerMode(LayerMode::Base);
    e.editor->SetColour({10, 200, 10, 255});
    e.Tap(e.Chest(3, 8));
    ASSERT_EQ(e.At(23, 28), Color32(10, 200, 10, 255));
    e.editor->SetTool(PaintTool::Eraser);
    e.Tap(e.Chest(3, 8));
    EXPECT_EQ(e.At(23, 28), Made(23, 28)) << "the skin's own texel again";

    e.editor->SetLayerMode(LayerMode::Auto);
    e.Tap(e.Chest(3, 8));
    EXPECT_EQ(e.At(23, 44), kClear) << "the jacket texel is see-through now";
    EXPECT_EQ(e.At(23, 28), Made(23, 28));
    // And the next tap there reaches the body beneath.
    e.editor->SetTool(PaintTool::Brush);
    e.Tap(e.Chest(3, 8));
    EXPECT_EQ(e.At(23, 28), Color32(10, 200, 10, 255));
}

TEST(SkinEditor, TheMirrorPaintsBothArmsAndTheBrushStaysOnItsFace) {
    Editor e;
    e.editor->SetMirror(true);
    e.editor->SetBrushSize(3);
    // The right arm's front column 0, row 5: texel (44, 25); its 3 x 3 square loses the column
    // left of the face. The left arm's front is (36..39, 52..63), columns running the other way.
    e.Tap(e.RightArm(0, 5));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            EXPECT_EQ(e.At(44 + dx, 25 + dy), kBlack) << dx << "," << dy;
            EXPECT_EQ(e.At(39 - dx, 57 + dy), kBlack) << "mirrored " << dx << "," << dy;
        }
        EXPECT_EQ(e.At(43, 25 + dy), Made(43, 25 + dy)) << "the right side face is not touched";
        EXPECT_EQ(e.At(40, 57 + dy), Made(40, 57 + dy)) << "nor the left arm's side";
    }
}

TEST(SkinEditor, AnOwnSkinsChosenArmModelShapesTheModelAndTheNet) {
    // The made skin's arms are classic by their texels; its record says otherwise.
    struct Case {
        const char* armModel;
        NetLayout layout;
        int tapped;   // the texel a tap 1.5 pixels inside the right arm's front paints
        int mirrored; // and its mirror on the left arm's front
    };
    const Case cases[] = {
        {nullptr, NetLayout::Classic, 45, 38},
        {"classic", NetLayout::Classic, 45, 38},
        {"slim", NetLayout::Slim, 44, 38},
    };
    for (const Case& c : cases) {
        std::string records =
            R"({"LocalSkins":[{"ID":7,"pathToSkin":"/a","pathToPreview":"/b","name":"Mine")";
        if (c.armModel) records += std::string(R"(,"armModel":")") + c.armModel + "\"";
        records += "}]}";
        Editor e(records.c_str());
        EXPECT_EQ(e.editor->net().layout(), c.layout) << (c.armModel ? c.armModel : "auto");
        e.editor->SetMirror(true);
        // A slim arm keeps its inner side against the body: its front starts a pixel further in.
        e.Tap(e.Screen(-6.5f, 24 - 5 - 0.5f, -2.25f));
        EXPECT_EQ(e.At(c.tapped, 25), kBlack) << (c.armModel ? c.armModel : "auto");
        EXPECT_EQ(e.At(c.mirrored, 57), kBlack) << (c.armModel ? c.armModel : "auto");
    }
}

TEST(SkinEditor, FillStopsAtTheFaceEdgeAndAtOtherColours) {
    Editor e;
    e.editor->SetLayerMode(LayerMode::Base);
    // The body's front (20..27, 20..31) and its right side (16..19, 20..31) in one colour, with
    // a wall down column 24 of the front.
    e.editor->SetColour({90, 90, 90, 255});
    e.editor->SetTool(PaintTool::Fill);
    auto* doc = e.editor->document();
    for (int y = 20; y < 32; ++y)
        for (int x = 16; x < 28; ++x)
            doc->Set(x, 63 - y, x == 24 ? Color32{1, 2, 3, 255} : Color32{5, 5, 5, 255});
    doc->EndStroke();
    e.Tap(e.Chest(1, 5)); // texel (21, 25)
    for (int y = 20; y < 32; ++y)
        for (int x = 16; x < 28; ++x) {
            Color32 want = x == 24            ? Color32{1, 2, 3, 255}
                           : x < 20 || x > 24 ? Color32{5, 5, 5, 255}
                                              : Color32{90, 90, 90, 255};
            ASSERT_EQ(e.At(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(e.At(20, 19), Made(20, 19)) << "the top face above is another face";
}

TEST(SkinEditor, UndoAndRedoRestoreTheExactTexelsStrokeByStroke) {
    Editor e;
    auto* doc = e.editor->document();
    auto snapshot = [&] {
        std::vector<Color32> t;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                t.push_back(doc->Texel(x, y));
        return t;
    };
    std::vector<std::vector<Color32>> states{snapshot()};
    // A stroke across the chest, a fill of the face, an erased jacket texel, a mirrored dab.
    e.editor->SetColour({0, 120, 255, 255});
    Vector2 from = e.Chest(0, 9), to = e.Chest(7, 9);
    e.engine().input().FingerDown(0, from);
    e.Frames(1);
    for (int i = 1; i <= 8; ++i) {
        e.engine().input().FingerMove(0, from + (to - from) * (float(i) / 8.0f));
        e.Frames(1);
    }
    e.engine().input().FingerUp(0, to);
    e.Frames(1);
    states.push_back(snapshot());
    ASSERT_EQ(e.At(20, 45), Color32(0, 120, 255, 255)) << "one stroke painted the row";
    ASSERT_EQ(e.At(27, 45), Color32(0, 120, 255, 255));
    e.editor->SetTool(PaintTool::Fill);
    e.Tap(e.Face(2, 2));
    states.push_back(snapshot());
    e.editor->SetTool(PaintTool::Eraser);
    e.Tap(e.Chest(4, 8));
    states.push_back(snapshot());
    e.editor->SetTool(PaintTool::Brush);
    e.editor->SetMirror(true);
    e.Tap(e.RightArm(2, 2));
    states.push_back(snapshot());
    ASSERT_EQ(doc->UndoSteps(), 4u);
    for (size_t i = 1; i < states.size(); ++i)
        ASSERT_NE(states[i], states[i - 1]) << "step " << i << " changed texels";

    // Ctrl+Z three times, Ctrl+Shift+Z, the undo button, Ctrl+Y twice.
    for (int i = 0; i < 3; ++i)
        e.Press(engine::KeyCode::Z, true);
    EXPECT_EQ(snapshot(), states[1]);
    e.Press(engine::KeyCode::Z, true, true);
    EXPECT_EQ(snapshot(), states[2]);
    e.Tap("PaintCanvas/TopBar/Undo");
    EXPECT_EQ(snapshot(), states[1]);
    e.Press(engine::KeyCode::Y, true);
    e.Press(engine::KeyCode::Y, true);
    EXPECT_EQ(snapshot(), states[3]);
    // A new stroke drops what could have been redone.
    e.editor->SetMirror(false);
    e.Tap(e.Face(6, 6));
    EXPECT_FALSE(doc->CanRedo());
    // And the worn texture shows the document: spot checks of blocks.
    for (auto [x, y] : {std::pair{20, 45}, {10, 10}, {24, 44}, {46, 18}})
        EXPECT_EQ(engine::ToColor32(doc->texture()->GetPixel(x * 20 + 19, (63 - y) * 20)),
                  doc->Texel(x, 63 - y));
}

TEST(SkinEditor, RandomOffCentreClicksPaintExactlyTheTexelUnderEach) {
    Editor e;
    e.editor->SetLayerMode(LayerMode::Base);
    // Front faces square to the camera, on their own surface (no parallax): the corner of texel
    // (0, 0) in skin pixels from the feet, the face's size and its texel (0, 0) in the net.
    struct Face {
        const char* name;
        float left, top, z;
        int columns, rows;
        NetTexel first;
    };
    const Face faces[] = {
        {"chest", -4, 24, -2, 8, 12, {20, 20}},
        {"face", -4, 32, -4, 8, 8, {8, 8}},
        {"right arm", -8, 24, -2, 4, 12, {44, 20}},
        {"right leg", -4, 12, -2, 4, 12, {4, 20}},
    };
    std::mt19937 random(27);
    std::uniform_real_distribution<float> inside(0.01f, 0.99f);
    int wrong = 0;
    for (int i = 0; i < 200; ++i) {
        const Face& f = faces[i % 4];
        int column = int(random() % f.columns), row = int(random() % f.rows);
        float dx = inside(random), dy = inside(random);
        // A colour of its own for every click, so a stray texel is never mistaken for a hit.
        Color32 colour{uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 255};
        e.editor->SetColour(colour);
        e.Tap(e.Screen(f.left + float(column) + dx, f.top - float(row) - dy, f.z));
        if (e.At(f.first.x + column, f.first.y + row) != colour) {
            ++wrong;
            ADD_FAILURE() << f.name << " texel " << column << "," << row << " at " << dx << "," << dy;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(SkinEditor, StrokesReleasedWithinOneFramePaintEveryTexelOfTheSegment) {
    // The chest's row 5, texels (20..27, 25): pressed on the first, released on the last.
    struct Case {
        const char* what;
        int pressFrames; // frames between the press and the last move
        bool moveWithRelease;
    };
    const Case cases[] = {
        {"the last move and the release in one frame", 1, true},
        {"press, move and release queued in one frame", 0, true},
        {"a release away from the press, no move", 1, false},
    };
    for (const Case& c : cases) {
        Editor e;
        e.editor->SetLayerMode(LayerMode::Base);
        Vector2 from = e.Screen(-4 + 0.5f, 24 - 5.5f, -2), to = e.Screen(-4 + 7.5f, 24 - 5.5f, -2);
        auto& in = e.engine().input();
        in.FingerDown(0, from);
        e.Frames(c.pressFrames);
        if (c.moveWithRelease) in.FingerMove(0, (from + to) * 0.5f + Vector2(0, 0.3f));
        in.FingerUp(0, to);
        e.Frames(3);
        for (int x = 20; x < 28; ++x)
            EXPECT_EQ(e.At(x, 25), kBlack) << c.what << ": texel " << x;
        EXPECT_EQ(e.editor->document()->UndoSteps(), 1u) << c.what << ": one stroke";
    }
}

TEST(SkinEditor, ShiftClickDrawsAStraightLineFromTheLastTexelAsOneStep) {
    Editor e;
    e.editor->SetLayerMode(LayerMode::Base);
    e.Tap(e.Screen(-4 + 0.5f, 24 - 2.5f, -2)); // chest column 0, row 2: texel (20, 22)
    ASSERT_EQ(e.At(20, 22), kBlack);
    auto& in = e.engine().input();
    in.Key(engine::KeyCode::LeftShift, true);
    e.Frames(1);
    e.editor->SetColour({250, 250, 0, 255});
    e.Tap(e.Screen(-4 + 7.5f, 24 - 9.5f, -2)); // column 7, row 9: texel (27, 29)
    in.Key(engine::KeyCode::LeftShift, false);
    e.Frames(1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(e.At(20 + i, 22 + i), Color32(250, 250, 0, 255)) << "diagonal " << i;
    EXPECT_EQ(e.At(21, 22), Made(21, 22)) << "only the line";
    EXPECT_EQ(e.editor->document()->UndoSteps(), 2u);
    e.editor->Undo();
    EXPECT_EQ(e.At(24, 26), Made(24, 26));
    EXPECT_EQ(e.At(20, 22), kBlack) << "the first tap stays";

    // To another face there is no straight line on the skin: only the clicked texel is painted.
    in.Key(engine::KeyCode::LeftShift, true);
    e.Frames(1);
    e.Tap(e.Screen(-4 + 3.5f, 32 - 3.5f, -4)); // the face: texel (11, 11)
    in.Key(engine::KeyCode::LeftShift, false);
    e.Frames(1);
    EXPECT_EQ(e.At(11, 11), Color32(250, 250, 0, 255));
    EXPECT_EQ(e.At(20, 20), Made(20, 20));
}

TEST(SkinEditor, PanAndZoomTowardsThePointerKeepThePartInViewAndHomeFramesItAgain) {
    Editor e;
    e.editor->SetLayerMode(LayerMode::Base);
    auto& in = e.engine().input();
    engine::Transform* camera = engine::Camera::main()->transform();
    const Vector3 home = camera->position();
    // A pinch (the wheel) around an off-centre point of the face: that texel stays under it.
    Vector2 eye = e.Face(6, 4);
    for (int i = 0; i < 3; ++i) {
        in.FingerDown(0, eye - Vector2(80, 0));
        in.FingerDown(1, eye + Vector2(80, 0));
        e.Frames(1);
        in.FingerMove(0, eye - Vector2(140, 0));
        in.FingerMove(1, eye + Vector2(140, 0));
        e.Frames(1);
        in.FingerUp(0, eye - Vector2(140, 0));
        in.FingerUp(1, eye + Vector2(140, 0));
        e.Frames(2);
    }
    ASSERT_NE(camera->position(), home) << "the pinch zoomed";
    e.Tap(eye);
    EXPECT_EQ(e.At(14, 12), kBlack) << "the face's texel (14, 12) is still under the point";

    // Space + drag pans: the model follows the pointer and nothing is painted.
    Vector2 chest = e.Chest(3, 8);
    in.Key(engine::KeyCode::Space, true);
    e.Frames(1);
    in.FingerDown(0, chest);
    e.Frames(1);
    in.FingerMove(0, chest + Vector2(0, -60));
    e.Frames(1);
    in.FingerUp(0, chest + Vector2(0, -60));
    e.Frames(1);
    in.Key(engine::KeyCode::Space, false);
    e.Frames(1);
    EXPECT_EQ(e.editor->document()->UndoSteps(), 1u) << "only the tap on the face";
    Vector3 beforeMiddle = camera->position();
    EXPECT_NEAR(e.Chest(3, 8).y, chest.y - 60, 6) << "the chest followed the drag down";
    EXPECT_NEAR(e.Chest(3, 8).x, chest.x, 1);
    // And the middle button pans too.
    in.MouseMove({270, 480});
    in.MouseButton(2, true);
    e.Frames(1);
    in.MouseMove({330, 480});
    e.Frames(1);
    in.MouseButton(2, false);
    e.Frames(1);
    EXPECT_NE(camera->position(), beforeMiddle);

    e.Press(engine::KeyCode::Home, false);
    EXPECT_EQ(camera->position(), home) << "Home frames the whole model again";
}

TEST(SkinEditor, SaveAsPngWritesThePaintingAsItIsNow) {
    Editor e;
    e.editor->SetLayerMode(LayerMode::Base);
    e.Tap(e.Chest(3, 8));
    ASSERT_EQ(e.At(23, 28), kBlack);
    e.Tap("PaintCanvas/Options/SaveSkinFile");
    // No save dialog answers here: the path field asks, proposing the album's file.
    ASSERT_TRUE(e.Find("PaintOverlay/SavePathField")->activeSelf());
    e.Tap("PaintOverlay/SavePathField/Card/Buttons/Save");
    EXPECT_FALSE(e.Find("PaintOverlay/SavePathField")->activeSelf());
    std::string path;
    for (const std::string& line : engine::Debug::Lines())
        if (line.rfind("Save as PNG: ", 0) == 0) path = line.substr(13);
    ASSERT_FALSE(path.empty()) << "a file was written";
    EXPECT_NE(path.find("(classic).png"), std::string::npos) << path;
    engine::Texture2D saved(2, 2);
    saved.LoadImage(engine::File::ReadAllBytes(path));
    ASSERT_EQ(saved.width(), 64);
    EXPECT_EQ(engine::ToColor32(saved.GetPixel(23, 63 - 28)), kBlack) << "the painted texel";
    EXPECT_EQ(engine::ToColor32(saved.GetPixel(10, 63 - 10)), Made(10, 10)) << "an unpainted one";
}

TEST(SkinEditor, TheOutlineShowsTheBrushesFootprintOnTheFace) {
    Editor e;
    e.editor->SetLayerMode(LayerMode::Base);
    // Texels across and down the outline, in the model's texels (1/16 of a unit each).
    struct Case {
        int size, column, row;
        float across, down;
    };
    const Case cases[] = {
        {1, 3, 5, 1, 1},  {2, 3, 5, 2, 2},
        {3, 3, 5, 3, 3},  {3, 0, 5, 2, 3}, // at the face's side the brush keeps to the face
        {2, 7, 11, 1, 1}, // the lower right corner: size 2 reaches right and down, off the face
    };
    for (const Case& c : cases) {
        e.editor->SetBrushSize(c.size);
        auto hit = e.editor->PickAt(e.Screen(float(c.column - 4) + 0.5f, float(24 - c.row) - 0.5f, -2));
        ASSERT_TRUE(hit);
        const auto& k = hit->corners;
        EXPECT_NEAR(glm::length(k[1] - k[0]) * 16, c.across, 1e-3f) << c.size << " at " << c.column;
        EXPECT_NEAR(glm::length(k[3] - k[0]) * 16, c.down, 1e-3f) << c.size << " at " << c.row;
    }
}

TEST(SkinEditor, TheShadeBrushLightensOrDarkensAStepAStrokeAsOneUndoStep) {
    Editor e;
    e.editor->SetLayerMode(LayerMode::Base);
    e.Press(engine::KeyCode::D, false);
    ASSERT_EQ(e.editor->tool(), PaintTool::Shade);
    const Color32 before = e.At(23, 28);
    auto step = [&](int by) {
        auto c = [by](uint8_t v) { return uint8_t(std::clamp(int(v) + by, 0, 255)); };
        return Color32{c(before.r), c(before.g), c(before.b), before.a};
    };
    e.Tap(e.Chest(3, 8));
    EXPECT_EQ(e.At(23, 28), step(SkinEditor::kShadeStep)) << "a tap lightens one step";
    // A drag back and forth over the texel shades it once.
    auto& in = e.engine().input();
    in.FingerDown(0, e.Chest(3, 8));
    e.Frames(1);
    for (int i = 0; i < 4; ++i) {
        in.FingerMove(0, e.Chest(i % 2 ? 3 : 4, 8));
        e.Frames(1);
    }
    in.FingerUp(0, e.Chest(3, 8));
    e.Frames(1);
    EXPECT_EQ(e.At(23, 28), step(2 * SkinEditor::kShadeStep));
    // With Shift the other way.
    in.Key(engine::KeyCode::LeftShift, true);
    e.Frames(1);
    e.Tap(e.Chest(3, 8));
    in.Key(engine::KeyCode::LeftShift, false);
    e.Frames(1);
    EXPECT_EQ(e.At(23, 28), step(SkinEditor::kShadeStep));
    EXPECT_EQ(e.editor->document()->UndoSteps(), 3u);
    e.editor->Undo();
    e.editor->Undo();
    e.editor->Undo();
    EXPECT_EQ(e.At(23, 28), before);
}

TEST(SkinEditor, CtrlZUndoesWhenCtrlAndZArriveTogether) {
    Editor e;
    e.Tap(e.Chest(3, 8));
    ASSERT_EQ(e.editor->document()->UndoSteps(), 1u);
    auto& in = e.engine().input();
    // Ctrl pressed and let go around Z before the frame reads the keys.
    in.Key(engine::KeyCode::LeftControl, true);
    in.Key(engine::KeyCode::Z, true);
    in.Key(engine::KeyCode::LeftControl, false);
    e.Frames(1);
    in.Key(engine::KeyCode::Z, false);
    e.Frames(1);
    EXPECT_FALSE(e.editor->document()->CanUndo());
    EXPECT_TRUE(e.editor->document()->CanRedo());
}

TEST(SkinEditor, ToolButtonsShowTheirNameAndKeyWhileTheMouseRestsOnThem) {
    Editor e;
    auto tip = [&](const char* button) { return e.Find(std::string("PaintCanvas/") + button + "/Tip"); };
    const std::pair<const char*, const char*> cases[] = {{"Tools/Eraser", "Eraser  (E)"},
                                                         {"Options/Size2", "Brush size 2  (2)"},
                                                         {"TopBar/Undo", "Undo  (Ctrl+Z)"}};
    for (auto [button, text] : cases) {
        e.engine().input().MouseMove(e.Centre(std::string("PaintCanvas/") + button));
        e.Frames(1);
        engine::GameObject* shown = tip(button);
        ASSERT_NE(shown, nullptr) << button;
        EXPECT_TRUE(shown->activeSelf()) << button;
        EXPECT_EQ(shown->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->text(),
                  text);
    }
    // Off the buttons, over the model, no tip shows.
    e.engine().input().MouseMove(e.Chest(3, 8));
    e.Frames(1);
    for (auto [button, text] : cases)
        EXPECT_FALSE(tip(button)->activeSelf()) << button;
}

// The screen point of texel (x, y from the top) of a 64 x 64 skin on the model's box `part`, from
// the box's own mesh and texture coordinates; none when the box does not show that texel.
std::optional<Vector2> TexelOnScreen(engine::GameObject* part, int x, int yTop) {
    const engine::Mesh& mesh = *part->GetComponent<engine::MeshFilter>()->sharedMesh();
    const Vector2 want((float(x) + 0.5f) / 64, (float(64 - yTop) - 0.5f) / 64);
    const auto& tris = mesh.triangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector2 a = mesh.uv()[tris[i]], b = mesh.uv()[tris[i + 1]], c = mesh.uv()[tris[i + 2]];
        Vector2 d1 = b - a, d2 = c - a, q = want - a;
        float det = d1.x * d2.y - d2.x * d1.y;
        if (std::abs(det) < 1e-9f) continue;
        float s = (q.x * d2.y - d2.x * q.y) / det, t = (d1.x * q.y - q.x * d1.y) / det;
        if (s < 0 || t < 0 || s + t > 1) continue;
        Vector3 pa = mesh.vertices()[tris[i]];
        Vector3 local =
            pa + (mesh.vertices()[tris[i + 1]] - pa) * s + (mesh.vertices()[tris[i + 2]] - pa) * t;
        Vector3 world = Vector3(part->transform()->localToWorldMatrix() * engine::Vector4(local, 1));
        Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return Vector2(screen.x, screen.y);
    }
    return std::nullopt;
}

TEST(SkinEditor, HidingPartsReachesTheInnerFaceOfALeg) {
    Editor e;
    e.editor->SetLayerMode(LayerMode::Base);
    engine::GameObject* character = e.editor->_character.Get();
    ASSERT_NE(character, nullptr);
    engine::GameObject* leg = nullptr;
    for (auto* f : character->GetComponentsInChildren<engine::MeshFilter>(true))
        if (f->gameObject()->name() == "RightLeg") leg = f->gameObject();
    ASSERT_NE(leg, nullptr);
    // Turned so the character's left side faces the camera: the left leg stands in front of the
    // right leg's inner face (texels 8..11, 20..31 of the net).
    for (int i = 0; i < 6; ++i)
        e.Press(engine::KeyCode::LeftArrow, false);
    auto spot = TexelOnScreen(leg, 9, 26);
    ASSERT_TRUE(spot);
    e.Tap(*spot);
    EXPECT_NE(e.At(9, 26), kBlack) << "the left leg covers it";

    // Both layers of the left leg hidden (the panel's switches, as a user would).
    e.Press(engine::KeyCode::P, false);
    ASSERT_TRUE(e.Find("PaintCanvas/PartsPanel")->activeSelf());
    e.Tap("PaintCanvas/PartsPanel/LeftLeg");
    e.Tap("PaintCanvas/PartsPanel/LeftPants");
    EXPECT_FALSE(e.editor->PartShown("LeftLeg"));
    EXPECT_FALSE(e.editor->PartShown("LeftPants"));
    EXPECT_TRUE(e.editor->PartShown("RightLeg"));
    e.Press(engine::KeyCode::P, false);
    for (auto [x, y] : {std::pair{9, 26}, {8, 20}, {11, 31}}) {
        auto at = TexelOnScreen(leg, x, y);
        ASSERT_TRUE(at);
        e.Tap(*at);
        EXPECT_EQ(e.At(x, y), kBlack) << x << "," << y;
    }
    e.editor->ShowAllParts();
    EXPECT_TRUE(e.editor->PartShown("LeftLeg"));
}

// In a landscape window the net sits beside the model, clear of it and of the buttons, at the
// model's height; in a portrait one below the model's chest. A tap on it paints the texel under
// the pointer wherever it sits.
TEST(SkinEditor, TheTextureViewSitsBesideTheModelInALandscapeWindow) {
    struct Case {
        int width, height;
        bool beside;
    };
    for (const Case& c : {Case{1280, 720, true}, Case{540, 960, false}, Case{1000, 900, true}}) {
        Editor e;
        e.engine().app().screenWidth = c.width;
        e.engine().app().screenHeight = c.height;
        e.Frames(2);
        const Vector2 feet = e.Screen(0, 0, 0);
        e.Press(engine::KeyCode::V, false);
        e.Frames(1);
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        engine::Rect net = e.Find("PaintCanvas/TextureView/Image")->rectTransform()->WorldRect();
        engine::Rect panel = e.Find("PaintCanvas/TextureView")->rectTransform()->WorldRect();
        EXPECT_NEAR(net.width, net.height, 1) << size;
        EXPECT_GE(panel.x, 0) << size;
        EXPECT_LE(panel.x + panel.width, float(c.width)) << size;
        engine::Rect hint = e.Find("PaintCanvas/StatusBand")->rectTransform()->WorldRect();
        EXPECT_GE(panel.y, hint.y + hint.height) << size << ": clear of the hint above the palette";
        // The model's widest points: the arms' outer sides, at the shoulders and at the hands.
        float modelRight = 0;
        for (Vector2 p : {e.Screen(8, 24, 0), e.Screen(-8, 24, 0), e.Screen(8, 12, 0), e.Screen(-8, 12, 0)})
            modelRight = std::max(modelRight, p.x);
        Vector2 chest = e.Chest(4, 4);
        if (c.beside) {
            EXPECT_GT(panel.x, modelRight) << size << ": right of the model";
            EXPECT_LT(panel.y, chest.y) << size;
            EXPECT_GT(panel.y + panel.height, chest.y) << size << ": at the model's height";
            engine::Rect options = e.Find("PaintCanvas/Options/Size1")->rectTransform()->WorldRect();
            EXPECT_LT(panel.x + panel.width, options.x) << size << ": clear of the right column";
        } else {
            EXPECT_LT(panel.y + panel.height, chest.y) << size << ": below the chest";
            EXPECT_GT(e.Screen(0, 0, 0).y, panel.y + panel.height) << size << ": the whole model above it";
            EXPECT_LT(e.Screen(0, 32, 0).y, float(c.height)) << size;
        }
        // The face's texel (10, 12), from the top, through the net.
        e.editor->SetLayerMode(LayerMode::Base);
        e.Tap(Vector2(net.x + 10.5f / 64 * net.width, net.y + (64 - 12.5f) / 64 * net.height));
        EXPECT_EQ(e.At(10, 12), kBlack) << size;
        EXPECT_EQ(e.At(11, 12), Made(11, 12)) << size;
        e.Press(engine::KeyCode::V, false);
        e.Frames(1);
        EXPECT_NEAR(e.Screen(0, 0, 0).y, feet.y, 0.5f) << size << ": closed, the first view is back";
    }
}

TEST(SkinEditor, TheTextureViewPaintsTheRightLegsInnerFace) {
    Editor e;
    EXPECT_FALSE(e.Find("PaintCanvas/TextureView")->activeSelf());
    e.Press(engine::KeyCode::V, false);
    ASSERT_TRUE(e.Find("PaintCanvas/TextureView")->activeSelf()) << "V opens the view";
    engine::Rect net = e.Find("PaintCanvas/TextureView/Image")->rectTransform()->WorldRect();
    // Texel (x, y from the top) of the whole net, at a point off its centre.
    auto at = [&](float x, float yTop) {
        return Vector2(net.x + x / 64 * net.width, net.y + (64 - yTop) / 64 * net.height);
    };
    // The right leg's inner face is texels 8..11, 20..31: a tap and a stroke down its column 10.
    e.Tap(at(9.3f, 26.8f));
    EXPECT_EQ(e.At(9, 26), kBlack);
    EXPECT_EQ(e.At(8, 26), Made(8, 26));
    EXPECT_EQ(e.At(9, 27), Made(9, 27));
    auto& in = e.engine().input();
    in.FingerDown(0, at(10.5f, 20.5f));
    e.Frames(1);
    in.FingerMove(0, at(10.5f, 31.5f));
    in.FingerUp(0, at(10.5f, 31.5f));
    e.Frames(3);
    for (int y = 20; y < 32; ++y)
        EXPECT_EQ(e.At(10, y), kBlack) << "row " << y;
    EXPECT_EQ(e.editor->document()->UndoSteps(), 2u);
    // The brush stays on the face it touched, as on the model: size 3 at the face's edge.
    e.editor->SetBrushSize(3);
    e.editor->SetColour({0, 200, 0, 255});
    e.Tap(at(11.5f, 24.5f));
    EXPECT_EQ(e.At(11, 24), Color32(0, 200, 0, 255));
    EXPECT_EQ(e.At(12, 24), Made(12, 24)) << "the back face is left alone";

    // Zoomed in with the wheel, a texel is still the one under the pointer.
    Vector2 over = at(9.5f, 22.5f);
    in.MouseMove(over);
    in.Wheel({0, 3});
    e.Frames(1);
    EXPECT_GT(e.Get<engine::RawImage>("PaintCanvas/TextureView/Image")->uvRect().width, 0.0f);
    EXPECT_LT(e.Get<engine::RawImage>("PaintCanvas/TextureView/Image")->uvRect().width, 1.0f);
    e.editor->SetBrushSize(1);
    e.Tap(over);
    EXPECT_EQ(e.At(9, 22), Color32(0, 200, 0, 255)) << "zooming kept the texel under the pointer";

    e.Press(engine::KeyCode::V, false);
    EXPECT_FALSE(e.Find("PaintCanvas/TextureView")->activeSelf()) << "V closes it";
}

TEST(SkinEditor, ThePointersFootprintIsOutlinedOnTheNetFromEitherView) {
    Editor e;
    using Mark = TextureView::TexelRect;
    auto* view = engine::FindObjectOfType<TextureView>();
    ASSERT_NE(view, nullptr);
    e.Press(engine::KeyCode::V, false);
    engine::GameObject* frame = e.Find("PaintCanvas/TextureView/Image/Outline");
    engine::GameObject* modelFrame = e.Find("TexelOutline");
    engine::Rect net = e.Find("PaintCanvas/TextureView/Image")->rectTransform()->WorldRect();
    auto at = [&](float x, float yTop) {
        return Vector2(net.x + x / 64 * net.width, net.y + (64 - yTop) / 64 * net.height);
    };
    auto& in = e.engine().input();
    auto hover = [&](Vector2 p) {
        in.MouseMove(p);
        e.Frames(1);
    };
    // Rows of the marks run up from the net's bottom, as the document's do.
    struct Case {
        const char* where;
        Vector2 point;
        int brush;
        std::optional<Mark> mark;
    } cases[] = {
        {"net texel", at(9.3f, 26.8f), 1, Mark{9, 37, 1, 1}},
        // Size 3 at the right leg's inner face's edge (columns 8..11): kept on the face.
        {"net, size 3 at the edge", at(11.5f, 24.5f), 3, Mark{10, 38, 2, 3}},
        // On the model the jacket is what is seen (and painted) over the chest: texel (21, 41).
        {"model jacket texel", e.Chest(1, 5), 1, Mark{21, 22, 1, 1}},
        // The jacket's top left corner texel (20, 36), over the chest's: clipped on two sides.
        {"model, size 3 at the corner", e.Chest(0, 0), 3, Mark{20, 26, 2, 2}},
        {"empty space", Vector2(net.x + net.width + 200, net.y + net.height + 40), 1, std::nullopt},
    };
    for (const Case& c : cases) {
        e.editor->SetBrushSize(c.brush);
        hover(c.point);
        EXPECT_EQ(view->marked(), c.mark) << c.where;
        EXPECT_EQ(frame->activeSelf(), bool(c.mark)) << c.where;
        if (!c.mark) continue;
        // The frame covers exactly those texels of the net on screen.
        engine::Rect r = frame->rectTransform()->WorldRect();
        EXPECT_NEAR(r.x, net.x + float(c.mark->x) / 64.0f * net.width, 0.01f) << c.where;
        EXPECT_NEAR(r.y, net.y + float(c.mark->y) / 64.0f * net.height, 0.01f) << c.where;
        EXPECT_NEAR(r.width, float(c.mark->width) / 64.0f * net.width, 0.01f) << c.where;
        EXPECT_NEAR(r.height, float(c.mark->height) / 64.0f * net.height, 0.01f) << c.where;
    }
    // Over the model the model's own outline shows too.
    e.editor->SetBrushSize(1);
    hover(e.Chest(1, 5));
    EXPECT_TRUE(modelFrame->activeSelf());

    // Zoomed in, the frame follows the texel to where it is shown now.
    hover(at(9.5f, 22.5f));
    in.Wheel({0, 3});
    e.Frames(1);
    hover(at(9.5f, 22.5f));
    ASSERT_TRUE(view->marked());
    engine::Rect r = frame->rectTransform()->WorldRect();
    engine::Rect uv = e.Get<engine::RawImage>("PaintCanvas/TextureView/Image")->uvRect();
    EXPECT_NEAR(r.width, net.width / 64 / uv.width, 0.01f);
    EXPECT_TRUE(r.Contains(at(9.5f, 22.5f))) << "the frame sits under the pointer";
}

TEST(SkinEditor, ATexelOnTheNetIsOutlinedWhereTheModelWearsIt) {
    Editor e;
    e.Press(engine::KeyCode::V, false);
    engine::GameObject* modelFrame = e.Find("TexelOutline");
    engine::Rect net = e.Find("PaintCanvas/TextureView/Image")->rectTransform()->WorldRect();
    auto at = [&](float x, float yTop) {
        return Vector2(net.x + x / 64 * net.width, net.y + (64 - yTop) / 64 * net.height);
    };
    auto& in = e.engine().input();
    // The outline's middle on the screen.
    auto outlined = [&]() -> std::optional<Vector2> {
        if (!modelFrame->activeSelf()) return std::nullopt;
        const auto& v = modelFrame->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices();
        Vector3 sum(0, 0, 0);
        for (const Vector3& p : v)
            sum += p;
        Vector3 s = engine::Camera::main()->WorldToScreenPoint(sum / float(v.size()));
        return Vector2(s.x, s.y);
    };
    struct Case {
        const char* what;
        Vector2 net;
        std::optional<Vector2> model;
    } cases[] = {
        {"the chest's texel (21, 25)", at(21.4f, 25.7f), e.Chest(1, 5)},
        {"the face's texel (13, 12)", at(13.5f, 12.5f), e.Face(5, 4)},
        {"the right arm's front texel (45, 28)", at(45.5f, 28.5f), e.RightArm(1, 8)},
        {"a texel no part wears", at(1.5f, 1.5f), std::nullopt},
    };
    for (const Case& c : cases) {
        in.MouseMove(c.net);
        e.Frames(1);
        auto middle = outlined();
        ASSERT_EQ(bool(middle), bool(c.model)) << c.what;
        if (!middle) continue;
        // The base texel lies a little behind the spot the helpers aim at, so within a few pixels.
        EXPECT_NEAR(middle->x, c.model->x, 4.0f) << c.what;
        EXPECT_NEAR(middle->y, c.model->y, 4.0f) << c.what;
    }
    // A hidden part shows no outline for its texels.
    e.editor->SetPartShown("Body", false);
    in.MouseMove(at(21.4f, 25.7f));
    e.Frames(1);
    EXPECT_FALSE(modelFrame->activeSelf());
}

TEST(SkinEditor, DesktopKeysChooseToolsSizesAndLayersAndAltPicksAColour) {
    Editor e;
    using K = engine::KeyCode;
    e.Press(K::G, false);
    EXPECT_EQ(e.editor->tool(), PaintTool::Fill);
    e.Press(K::B, false);
    EXPECT_EQ(e.editor->tool(), PaintTool::Brush);
    auto typed = [&](const char* text) {
        e.engine().input().Text(text);
        e.Frames(1);
    };
    typed("]]]");
    EXPECT_EQ(e.editor->brushSize(), 3) << "bigger, up to three";
    typed("[");
    EXPECT_EQ(e.editor->brushSize(), 2);
    e.Press(K::Tab, false);
    EXPECT_EQ(e.editor->layerMode(), LayerMode::Base);
    e.Press(K::Tab, false);
    e.Press(K::Tab, false);
    EXPECT_EQ(e.editor->layerMode(), LayerMode::Auto) << "round the three layers";

    // Alt and a tap take the colour seen there, and paint nothing.
    e.engine().input().Key(K::LeftAlt, true);
    e.Tap(e.Face(2, 3));
    e.engine().input().Key(K::LeftAlt, false);
    EXPECT_EQ(e.editor->colour(), Made(10, 11));
    EXPECT_EQ(e.editor->tool(), PaintTool::Brush);
    EXPECT_FALSE(e.editor->HasUnsavedChanges());

    // Keys typed into the colour window's field stay there; Escape closes the window first.
    e.Tap("PaintCanvas/Palette/Current");
    e.Tap("PaintOverlay/ColourWindow/Card/Hex");
    typed("]");
    e.Press(K::E, false);
    EXPECT_EQ(e.editor->tool(), PaintTool::Brush);
    EXPECT_EQ(e.editor->brushSize(), 2);
    e.Press(K::Escape, false);
    EXPECT_FALSE(e.Find("PaintOverlay/ColourWindow")->activeSelf());
    EXPECT_EQ(e.Scene(), "Paint");
}

TEST(SkinEditor, TheDocumentKeepsMoreThanAHundredSteps) {
    auto texture = std::make_shared<engine::Texture2D>(64 * 4, 64 * 4);
    SkinDocument doc(texture, 4);
    for (int i = 0; i < 150; ++i) {
        doc.Set(i % 64, i / 64, {uint8_t(i), 1, 2, 255});
        doc.Set(i % 64, i / 64, {uint8_t(i), 9, 2, 255}); // the same texel twice: one change
        doc.EndStroke();
    }
    EXPECT_EQ(doc.UndoSteps(), 150u);
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.Undo());
    EXPECT_FALSE(doc.HasUnsavedChanges()) << "back to the skin as opened";
    doc.Redo();
    EXPECT_EQ(doc.Texel(0, 0), Color32(0, 9, 2, 255));
}

// Opened from the skin itself, the document's texels are the skin's pixels (no trip through the
// worn copy), and the copy the model wears has each texel as a whole block.
TEST(SkinEditor, ADocumentFromASkinHoldsItsPixelsAndWearsABlockCopy) {
    engine::Texture2D skin(64, 64);
    std::vector<Color32> pixels(64 * 64);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {uint8_t(i), uint8_t(i >> 4), uint8_t(i * 3), uint8_t(i % 7 ? 255 : 0)};
    skin.SetPixels32(pixels);
    auto doc = SkinDocument::FromSkin(skin, 20);
    EXPECT_EQ(doc->ToSkin()->GetPixels32(), pixels);
    EXPECT_FALSE(doc->HasUnsavedChanges());
    ASSERT_EQ(doc->texture()->width(), 1280);
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{19, 19}, std::pair{20, 0}, std::pair{1279, 1279}, std::pair{645, 77}})
        EXPECT_EQ(engine::ToColor32(doc->texture()->GetPixel(x, y)),
                  pixels[size_t(y / 20) * 64 + size_t(x / 20)])
            << x << ", " << y;
    doc->Set(3, 2, {9, 9, 9, 255});
    doc->Flush();
    EXPECT_EQ(engine::ToColor32(doc->texture()->GetPixel(3 * 20 + 10, 2 * 20 + 19)), Color32(9, 9, 9, 255));
}

TEST(SkinEditor, BackAsksOnlyWhenSomethingChanged) {
    {
        Editor e;
        e.Tap("PaintCanvas/TopBar/Back");
        EXPECT_EQ(e.Scene(), "SkinPreview") << "nothing painted: no question";
    }
    {
        Editor e;
        e.Tap(e.Face(3, 3));
        e.editor->Undo();
        e.Tap("PaintCanvas/TopBar/Back");
        EXPECT_EQ(e.Scene(), "SkinPreview") << "painted and undone: nothing to lose";
    }
    {
        Editor e;
        e.Tap(e.Face(3, 3));
        e.Tap("PaintCanvas/TopBar/Back");
        EXPECT_EQ(e.Scene(), "Paint");
        EXPECT_TRUE(e.Find("PaintOverlay/LeaveQuestion")->activeSelf());
        e.Tap("PaintOverlay/LeaveQuestion/Card/Keep");
        EXPECT_FALSE(e.Find("PaintOverlay/LeaveQuestion")->activeSelf());
        EXPECT_EQ(e.At(11, 11), kBlack) << "the painting is still there";
        e.Tap("PaintCanvas/TopBar/Back");
        e.Tap("PaintOverlay/LeaveQuestion/Card/Discard");
        EXPECT_EQ(e.Scene(), "SkinPreview");
    }
}

TEST(SkinEditor, TheColourIsBlackAtFirstAndRememberedAfterwards) {
    Editor e;
    EXPECT_EQ(e.editor->colour(), kBlack);
    e.Tap("PaintCanvas/Palette/Colour9");
    Color32 red = SkinEditor::DefaultPalette()[9];
    EXPECT_EQ(e.editor->colour(), red);
    e.Tap(e.Face(1, 1));
    EXPECT_EQ(e.editor->recentColours(), std::vector<Color32>{red});
    e.editor->document()->MarkSaved();
    e.Tap("PaintCanvas/TopBar/Back");
    ASSERT_EQ(e.Scene(), "SkinPreview");
    e.Tap("PreviewCanvas/ToolRow/Paint");
    e.Frames(1);
    ASSERT_EQ(e.Scene(), "Paint");
    auto* again = engine::FindObjectOfType<SkinEditor>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->colour(), red);
    EXPECT_EQ(again->recentColours(), std::vector<Color32>{red});
}

TEST(SkinNet, MirrorsLimbsOntoEachOtherAndHeadAndBodyOntoThemselves) {
    SkinNet net(NetLayout::Classic);
    struct Case {
        NetTexel from;
        std::optional<NetTexel> to;
    };
    const Case cases[] = {
        {{44, 20}, NetTexel{39, 52}}, // right arm front, outer column -> left arm front
        {{40, 21}, NetTexel{43, 53}}, // right arm's right side -> left arm's left side
        {{4, 30}, NetTexel{23, 62}},  // right leg front -> left leg front
        {{8, 8}, NetTexel{15, 8}},    // face, mirrored column
        {{1, 10}, NetTexel{22, 10}},  // head's right side -> its left side
        {{20, 36}, NetTexel{27, 36}}, // jacket front
        {{60, 0}, std::nullopt},      // no face there
    };
    for (const Case& c : cases)
        EXPECT_EQ(net.Mirror(c.from), c.to) << c.from.x << "," << c.from.y;
    for (const Case& c : cases)
        if (c.to) {
            EXPECT_EQ(net.Mirror(*c.to), c.from) << "both ways " << c.from.x << "," << c.from.y;
        }
    SkinNet legacy(NetLayout::Legacy);
    EXPECT_EQ(legacy.Mirror({44, 20}), std::nullopt) << "a legacy left arm repeats the right one already";
    EXPECT_EQ(legacy.Mirror({8, 8}), NetTexel(15, 8));
    SkinNet slim(NetLayout::Slim);
    EXPECT_EQ(slim.Mirror({44, 20}), NetTexel(38, 52)) << "slim arms are three texels wide";

    // An HD picture has the same net at twice the size, and its slim arms are found at twice
    // the columns: an HD arm whose outer columns 108..111 are clear, not 54..55.
    SkinNet hd(NetLayout::Classic, SkinNet::ScaleFor(128));
    EXPECT_EQ(hd.Mirror({88, 40}), NetTexel(79, 104));
    EXPECT_EQ(hd.Mirror({16, 16}), NetTexel(31, 16));
    EXPECT_FALSE(hd.FaceAt({127, 127 - 64})) << "beyond the HD net's boxes";
    auto clearFrom = [](int column) {
        return
            [column](int x, int y) { return x >= column && x < column + 4 && y >= 40 && y < 64 ? 0 : 255; };
    };
    EXPECT_EQ(SkinNet::Detect(128, 128, clearFrom(108)), NetLayout::Slim);
    EXPECT_EQ(SkinNet::Detect(128, 128, clearFrom(54)), NetLayout::Classic);
    EXPECT_EQ(SkinNet::Detect(128, 64, clearFrom(108)), NetLayout::Legacy);
}

TEST(ColourCodes, HexCodesReadTypedAndPastedFormsOnly) {
    const std::pair<const char*, std::optional<Color32>> cases[] = {
        {"#1A2b3C", Color32{0x1A, 0x2B, 0x3C, 255}},
        {"  ff8000\n", Color32{255, 128, 0, 255}},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"#12G456", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& [text, want] : cases)
        EXPECT_EQ(ParseHexColour(text), want) << text;
    EXPECT_EQ(HexColour({0x1A, 0x2B, 0x3C, 7}), "#1A2B3C");
    for (Color32 c : SkinEditor::DefaultPalette())
        EXPECT_EQ(HsvToColour(ColourToHsv(c)), c) << HexColour(c);
}

TEST(SkinEditor, DragsOffTheModelTwistsPinchesAndArrowsMoveTheViewWithoutPainting) {
    Editor e;
    auto* character = engine::FindWithTag("Player")->transform();
    auto* camera = engine::Camera::main()->transform();
    auto& in = e.engine().input();
    auto turned = [&](engine::Quaternion before) {
        return glm::dot(character->rotation() * Vector3(0, 0, 1), before * Vector3(0, 0, 1)) < 0.99f;
    };

    engine::Quaternion start = character->rotation();
    const engine::Quaternion home = start;
    const Vector3 homeCamera = camera->position();
    Vector2 empty = e.Screen(-20, 16, 0); // beside the model, under no control
    in.FingerDown(0, empty);
    e.Frames(1);
    for (int i = 1; i <= 5; ++i) {
        in.FingerMove(0, empty + Vector2(20.0f * float(i), 0));
        e.Frames(1);
    }
    in.FingerUp(0, empty + Vector2(100, 0));
    e.Frames(1);
    EXPECT_TRUE(turned(start)) << "a drag on empty space";

    // Two fingers over the model twist it; they paint nothing.
    start = character->rotation();
    Vector2 centre = e.Chest(4, 6);
    in.FingerDown(0, centre - Vector2(60, 0));
    in.FingerDown(1, centre + Vector2(60, 0));
    e.Frames(1);
    for (int i = 1; i <= 5; ++i) {
        float a = 0.1f * float(i);
        Vector2 d(60 * std::cos(a), 60 * std::sin(a));
        in.FingerMove(0, centre - d);
        in.FingerMove(1, centre + d);
        e.Frames(1);
    }
    in.FingerUp(0, centre);
    in.FingerUp(1, centre);
    e.Frames(2);
    EXPECT_TRUE(turned(start)) << "a twist";
    EXPECT_FALSE(e.editor->HasUnsavedChanges());

    // Fingers moving apart (the desktop's wheel) come closer, and only once per gesture.
    Vector3 before = camera->position();
    in.FingerDown(0, centre - Vector2(120, 0));
    in.FingerDown(1, centre + Vector2(120, 0));
    e.Frames(1);
    in.FingerMove(0, centre - Vector2(160, 0));
    in.FingerMove(1, centre + Vector2(160, 0));
    in.Wheel({0, 2});
    e.Frames(1);
    in.FingerUp(0, centre - Vector2(160, 0));
    in.FingerUp(1, centre + Vector2(160, 0));
    e.Frames(2);
    float closer = glm::dot(camera->position() - before, camera->forward());
    EXPECT_GT(closer, 0.1f) << "a pinch comes closer";
    EXPECT_LT(closer, 0.5f) << "the wheel that made the pinch does not zoom again";
    EXPECT_FALSE(e.editor->HasUnsavedChanges());

    // The arrows turn the model; Home puts it and the camera back where they started.
    start = character->rotation();
    e.Press(engine::KeyCode::RightArrow, false);
    EXPECT_TRUE(turned(start)) << "an arrow key";
    e.Press(engine::KeyCode::Home, false);
    EXPECT_NEAR(glm::dot(character->rotation() * Vector3(0, 0, 1), home * Vector3(0, 0, 1)), 1, 1e-4);
    EXPECT_NEAR(glm::length(camera->position() - homeCamera), 0, 1e-4);
}

namespace {

// An HD skin (128 x 128) laid out as the made skin, every base texel its own colour, so a texel
// taken from the wrong one of a 2 x 2 block shows.
Color32 MadeHd(int x, int yTop) {
    Color32 standard = Made(x / 2, yTop / 2);
    if (standard.a == 0 || standard == kJacket) return standard;
    return {uint8_t(x * 2), uint8_t(yTop * 2), uint8_t(150 + (x % 2) * 40 + (yTop % 2) * 20), 255};
}

struct HdEditor : previewtest::PreviewWorld {
    SkinEditor* editor = nullptr;
    HdEditor() {
        auto skin = std::make_shared<engine::Texture2D>(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                skin->SetPixel(x, 127 - y, engine::ToColor(MadeHd(x, y)));
        skin->Apply();
        SkinSelector::_instance->Select(skin, nullptr);
        Frames(2);
        Tap("PreviewCanvas/ToolRow/Paint");
        Frames(1);
        editor = engine::FindObjectOfType<SkinEditor>();
    }
    Color32 At(int x, int yTop) { return editor->document()->Texel(x, 127 - yTop); }
    // The centre of HD texel (column, row) of a front face whose top-left corner stands at (left,
    // top) in skin pixels from the feet, at depth z.
    Vector2 Front(float left, float top, float z, int column, int row) {
        Vector3 s = engine::Camera::main()->WorldToScreenPoint(
            Vector3(left + (float(column) + 0.5f) / 2, top - (float(row) + 0.5f) / 2, z) / 16.0f);
        return {s.x, s.y};
    }
    Vector2 Face(int column, int row) { return Front(-4, 32, -4.5f, column, row); }
    Vector2 RightArm(int column, int row) { return Front(-8, 24, -2.25f, column, row); }
    // Every texel that differs from the skin as opened, from the top-left.
    std::vector<NetTexel> Changed() {
        std::vector<NetTexel> changed;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                if (!(At(x, y) == MadeHd(x, y))) changed.push_back({x, y});
        return changed;
    }
};

} // namespace

// The editor works on an HD skin texel by texel: a brush texel is one HD texel, and the mirror,
// the fill's face and the eyedropper follow the net at twice the size.
TEST(SkinEditor, AnHdSkinIsPaintedAtItsOwnTexels) {
    {
        HdEditor e;
        ASSERT_EQ(e.editor->document()->width(), 128);
        ASSERT_EQ(e.editor->document()->height(), 128);
        EXPECT_EQ(e.Changed(), std::vector<NetTexel>{}) << "opening changes no texel";
    }

    // The face's front is (16..31, 16..31); the right arm's front (88..95, 40..63) mirrors onto
    // the left arm's (72..79, 104..127), columns the other way.
    std::vector<NetTexel> wholeFace;
    for (int y = 16; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            wholeFace.push_back({x, y});
    struct Case {
        const char* what;
        PaintTool tool;
        int size;
        bool mirror;
        bool arm; // else the face
        std::vector<NetTexel> painted;
    };
    const Case cases[] = {
        {"one texel", PaintTool::Brush, 1, false, false, {{21, 19}}},
        {"size two", PaintTool::Brush, 2, false, false, {{21, 19}, {22, 19}, {21, 20}, {22, 20}}},
        {"mirrored face", PaintTool::Brush, 1, true, false, {{21, 19}, {26, 19}}},
        {"mirrored arm", PaintTool::Brush, 1, true, true, {{88, 50}, {79, 114}}},
        {"fill of the face", PaintTool::Fill, 1, false, false, wholeFace},
    };
    for (const Case& c : cases) {
        HdEditor e;
        e.editor->SetTool(c.tool);
        e.editor->SetBrushSize(c.size);
        e.editor->SetMirror(c.mirror);
        auto* doc = e.editor->document();
        if (c.tool == PaintTool::Fill) {
            // One colour over the whole face, so the fill runs to the face's edge and no further.
            for (int y = 16; y < 32; ++y)
                for (int x = 16; x < 32; ++x)
                    doc->Set(x, 127 - y, {7, 7, 7, 255});
            doc->EndStroke();
        }
        e.Tap(c.arm ? e.RightArm(0, 10) : e.Face(5, 3));
        std::vector<NetTexel> painted = c.painted;
        std::sort(painted.begin(), painted.end(),
                  [](NetTexel a, NetTexel b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
        EXPECT_EQ(e.Changed(), painted) << c.what;
        for (NetTexel t : painted)
            EXPECT_EQ(e.At(t.x, t.y), kBlack) << c.what << " " << t.x << "," << t.y;
        // The worn texture shows it in blocks of 10, the neighbour's block untouched.
        auto worn = doc->texture();
        ASSERT_EQ(worn->width(), 1280) << c.what;
        NetTexel first = c.painted.front();
        EXPECT_EQ(worn->GetPixel(first.x * 10 + 9, (127 - first.y) * 10), engine::Color::Black()) << c.what;
        if (c.tool == PaintTool::Brush && c.size == 1) {
            EXPECT_NE(worn->GetPixel(first.x * 10 - 1, (127 - first.y) * 10), engine::Color::Black())
                << c.what;
        }
    }

    // The eyedropper takes the very texel, not its 2 x 2 block's neighbour.
    HdEditor e;
    e.editor->SetTool(PaintTool::Eyedropper);
    e.Tap(e.Face(5, 3));
    EXPECT_EQ(e.editor->colour(), MadeHd(21, 19));
    EXPECT_EQ(e.Changed(), std::vector<NetTexel>{});
}
