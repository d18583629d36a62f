/*
 * Drives the skin preview scene with touches, keys and taps on named buttons, then checks the
 * camera, character, outer layers, name tag, arm model and saved picture. A View opens the scene
 * with one skin, feeds input, steps frames and looks objects up; PoseOf takes snapshots that
 * ExpectSamePose compares later. Input needs frames stepped after it before its effect can be
 * read. Settings that outlast a visit are tested through Reopen, which loads the menu and the
 * preview again within the same View, so what PlayerPrefs holds carries over.
 */
#include "preview/ViewControls.h"
#include "collections/OwnSkinArms.h"
#include "platform/assets/File.h"
#include "platform/assets/RenderTexture.h"
#include "platform/records/JsonUtility.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Renderer.h"
#include "platform/services/Toast.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "preview/CameraInfoControls.h"
#include "preview/NameTag.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/preview/PreviewSceneSupport.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

namespace {

// A snapshot by value, so it stays as it was while the object moves on. Position and rotation are
// in world space, the scale is the object's local one.
struct Pose {
    Vector3 position, scale;
    engine::Quaternion rotation;
};
// 1 for the same rotation, less the more they differ.
float Alike(const engine::Quaternion& a, const engine::Quaternion& b) {
    // The dot product of two unit quaternions is the cosine of half the angle between them. q and
    // -q are the same rotation, hence the absolute value.
    return std::abs(glm::dot(a.q, b.q));
}
Pose PoseOf(GameObject* g) {
    return {g->transform()->position(), g->transform()->localScale(), g->transform()->rotation()};
}
void ExpectSamePose(const Pose& a, const Pose& b, const char* what) {
    EXPECT_LT(glm::length(a.position - b.position), 1e-4f) << what;
    EXPECT_LT(glm::length(a.scale - b.scale), 1e-4f) << what;
    EXPECT_GT(Alike(a.rotation, b.rotation), 1 - 1e-5f) << what;
}

struct View : previewtest::PreviewWorld {
    // Toasts are only recorded; saved pictures go to the test services' pictures folder.
    testsupport::TempDir& pictures = testServices.pictures;
    services::Toast& toast = testServices.bundle.Toasts();

    // Without the screen toast the messages stay in the list that Shown() returns. Skin 1 is the
    // one titled "Knight", which the name tag and picture tests rely on.
    explicit View(int skin = 1)
        : PreviewWorld([](services::DesktopServices::Options& o) { o.screenToast.reset(); }) {
        OpenSkin(skin);
    }
    // These accessors search at every call instead of keeping a pointer, so they also find the
    // objects of the new scene after Reopen.
    GameObject* Player() { return engine::FindWithTag("Player"); }
    GameObject* Camera() { return engine::Camera::main()->gameObject(); }
    ViewControls* Controls() { return engine::FindObjectOfType<ViewControls>(); }
    CameraInfoControls* Zoom() { return engine::FindObjectOfType<CameraInfoControls>(); }
    engine::Renderer* Outer(const char* path) {
        return Find("Player/Model/" + std::string(path))->GetComponent<engine::Renderer>();
    }
    // Pressed for one frame and released for the next, so a second Key with the same code counts
    // as a new press. An animation the key starts has already run for a frame or two when this
    // returns.
    void Key(KeyCode key) {
        engine().input().Key(key, true);
        Frames(1);
        engine().input().Key(key, false);
        Frames(1);
    }
    void Drag(Vector2 from, Vector2 by, int frames) {
        engine().input().FingerDown(0, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // The cast keeps the division from being a whole-number one, which would give 0 until
            // the last step. A drag by {200, 0} in 10 frames moves 20 pixels a frame and ends
            // exactly at from + by, where the finger is then lifted without a further jump.
            engine().input().FingerMove(0, from + by * (float(i) / frames));
            Frames(1);
        }
        engine().input().FingerUp(0, from + by);
        Frames(1);
    }
    // Back to the menu and into the preview again: a new visit of the scene.
    void Reopen(int skin) {
        // The frame in the menu lets the old preview go before the new one opens. Stored settings
        // are left alone, which is what the "remembered" tests depend on.
        engine().LoadScene("Menu");
        Frames(1);
        OpenSkin(skin);
    }
    void OpenViewPanel() {
        Tap("PreviewCanvas/ToolRow/View");
        // An ASSERT in a helper leaves the helper but not the test that called it; the calling
        // test goes on, already marked as failed.
        ASSERT_TRUE(Find("PreviewCanvas/ViewPanel")->activeSelf());
    }
    // The middle of the screen, where the character stands (the interface leaves it clear).
    Vector2 Middle() { return {engine::Screen::Width() / 2.0f, engine::Screen::Height() * 0.55f}; }
};

TEST(ViewControls, ResetRestoresTheStartAfterDragsPinchesZoomsTiltAndCloseUp) {
    View v;
    // Taken before the first input: this is the start that the reset has to bring back.
    Pose character = PoseOf(v.Player()), camera = PoseOf(v.Camera());
    v.Drag(v.Middle(), {200, 0}, 10);
    v.engine().input().FingerDown(0, v.Middle() - Vector2(100, 0));
    v.engine().input().FingerDown(1, v.Middle() + Vector2(100, 0));
    // This frame lets the two touches land, 200 pixels apart, before they move. The move then puts
    // them about 404 pixels apart around the same middle, so the pinch asks for roughly double the
    // size.
    v.Frames(1);
    v.engine().input().FingerMove(0, v.Middle() - Vector2(200, 30));
    v.engine().input().FingerMove(1, v.Middle() + Vector2(200, 30));
    v.Frames(1);
    v.engine().input().FingerUp(0, v.Middle() - Vector2(200, 30));
    v.engine().input().FingerUp(1, v.Middle() + Vector2(200, 30));
    v.Frames(1);
    for (int i = 0; i < 20; ++i) {
        v.Zoom()->ZoomIn();
        v.Frames(1);
    }
    v.Controls()->Tilt(30);
    v.Key(KeyCode::F);
    v.Frames(40);
    // These two ASSERTs make the test mean something: had the gestures changed nothing, the
    // comparison after the reset would pass by itself.
    ASSERT_GT(glm::length(PoseOf(v.Player()).scale - character.scale), 0.05f) << "the pinch scaled it";
    ASSERT_GT(glm::length(PoseOf(v.Camera()).position - camera.position), 0.5f) << "the camera moved";

    v.OpenViewPanel();
    v.Tap("PreviewCanvas/ViewPanel/Camera/ResetView");
    // No frames are stepped between the tap and the checks, so the reset must be complete when Tap
    // returns, not run as an animation.
    ExpectSamePose(PoseOf(v.Player()), character, "the character");
    ExpectSamePose(PoseOf(v.Camera()), camera, "the camera");
    EXPECT_EQ(v.Zoom()->_nowZoom, 0);
    EXPECT_FALSE(v.Controls()->closeUp());

    // The key does the same.
    v.Controls()->Tilt(-20);
    // Lets the tilt reach the camera first, so that R has something to undo.
    v.Frames(1);
    v.Key(KeyCode::R);
    ExpectSamePose(PoseOf(v.Camera()), camera, "after R");
}

TEST(ViewControls, TiltLooksFromAboveOrBelowWithinSixtyDegreesAndLeavesThePlainDragAsItWas) {
    View v;
    Vector3 start = v.Camera()->transform()->position();

    // A plain upward drag: no tilt, and (the drag turns by its sideways part only) no turn.
    v.Drag(v.Middle(), {0, 150}, 10);
    EXPECT_EQ(v.Controls()->tilt(), 0);
    EXPECT_LT(glm::length(v.Camera()->transform()->position() - start), 1e-4f);

    // With Shift held, a downward drag brings the camera up, and it keeps looking at the chest.
    v.engine().input().Key(KeyCode::LeftShift, true);
    // Screen y grows upwards, so -100 is a downward drag. Shift stays down for the whole drag and
    // is released afterwards.
    v.Drag(v.Middle(), {0, -100}, 10);
    v.engine().input().Key(KeyCode::LeftShift, false);
    v.Frames(1);
    float tilt = v.Controls()->tilt();
    EXPECT_NEAR(tilt, 100 * ViewControls::kTiltPerPixel, 1e-3f);
    engine::Transform* eye = v.Camera()->transform();
    EXPECT_GT(eye->position().y, start.y + 0.5f);
    // The point (0, 1, 0) is the chest the camera circles. A dot product above 0.9999 means the
    // view direction misses it by less than about 0.8 degrees.
    Vector3 toChest = glm::normalize(Vector3(0, 1.0f, 0) - eye->position());
    EXPECT_GT(glm::dot(eye->forward(), toChest), 0.9999f);
    // The tilt moves the camera along a circle around the chest, so its distance from there must
    // equal the one at the start.
    EXPECT_NEAR(glm::length(eye->position() - Vector3(0, 1.0f, 0)), glm::length(start - Vector3(0, 1.0f, 0)),
                1e-3f)
        << "the distance stays";

    // The arrow keys, held, go no further than 60 degrees either way.
    v.engine().input().Key(KeyCode::DownArrow, true);
    // More frames than the turn needs, so the key is still held when the limit is reached and the
    // clamp is what stops the tilt.
    v.Frames(200);
    v.engine().input().Key(KeyCode::DownArrow, false);
    v.Frames(1);
    EXPECT_FLOAT_EQ(v.Controls()->tilt(), -ViewControls::kMaxTilt);
    EXPECT_LT(eye->position().y, 1.0f);
    v.engine().input().Key(KeyCode::UpArrow, true);
    // Longer than the 200 frames before, since this turn goes from one limit to the other, 120
    // degrees, instead of starting between them.
    v.Frames(300);
    v.engine().input().Key(KeyCode::UpArrow, false);
    EXPECT_FLOAT_EQ(v.Controls()->tilt(), ViewControls::kMaxTilt);
}

TEST(ViewControls, CloseUpMovesTheTargetToTheHeadAndBackWithinTheZoomLimits) {
    View v;
    Vector3 start = v.Camera()->transform()->position();
    CameraInfoControls* zoom = v.Zoom();
    v.Key(KeyCode::F);
    // Key has stepped just two frames, so the camera should be on its way between its starting
    // height and the head at 1.75.
    float halfway = v.Camera()->transform()->position().y;
    v.Frames(60);
    engine::Transform* eye = v.Camera()->transform();
    EXPECT_GT(halfway, start.y);
    EXPECT_LT(halfway, 1.75f) << "animated, not a jump";
    EXPECT_NEAR(eye->position().y, 1.75f, 1e-3f);
    EXPECT_FLOAT_EQ(zoom->_nowZoom, ViewControls::kCloseUpZoom * zoom->_minZoomDistance);
    // The zoom's own limit still holds: one more step at most.
    for (int i = 0; i < 30; ++i)
        zoom->ZoomIn();
    // _minZoomDistance is an upper bound for _nowZoom, which grows as the camera comes closer. The
    // check allows one step of _zoomSpeed / 60 beyond it, and 1e-4 for rounding.
    EXPECT_LE(zoom->_nowZoom, zoom->_minZoomDistance + zoom->_zoomSpeed / 60 + 1e-4f);

    v.Key(KeyCode::F);
    v.Frames(60);
    // Leaving the close-up also drops the extra ZoomIn steps made during it: both the position and
    // the zoom are back at the start.
    EXPECT_LT(glm::length(eye->position() - start), 1e-4f);
    EXPECT_EQ(zoom->_nowZoom, 0);
}

TEST(ViewControls, TheTurntableTurnsUntilADragAndIsRemembered) {
    View v;
    v.Key(KeyCode::T);
    engine::Quaternion before = v.Player()->transform()->rotation();
    v.Frames(30);
    // Below 0.9999 the character has turned by more than about 1.6 degrees, well beyond rounding.
    EXPECT_LT(Alike(before, v.Player()->transform()->rotation()), 0.9999f) << "it turns";
    v.Drag(v.Middle(), {30, 0}, 3);
    EXPECT_FALSE(v.Controls()->turntable());
    engine::Quaternion stopped = v.Player()->transform()->rotation();
    v.Frames(30);
    // Compared exactly, without a tolerance: once the drag has stopped the turntable, thirty
    // frames may not turn the character at all.
    EXPECT_EQ(v.Player()->transform()->rotation(), stopped);
    // The choice, not the drag, is what the next visit starts with.
    v.Reopen(2);
    EXPECT_TRUE(v.Controls()->turntable());
}

TEST(ViewControls, OuterLayerWholeAndPerPartIsRemembered) {
    View v;
    v.OpenViewPanel();
    // The head is switched by its button and the legs by their key, so both ways in are covered by
    // the checks that follow.
    v.Tap("PreviewCanvas/ViewPanel/Layers/OuterHead");
    v.Key(KeyCode::Alpha4); // legs
    EXPECT_FALSE(v.Outer("Head/Hat")->enabled());
    EXPECT_TRUE(v.Outer("Body/Jacket")->enabled());
    EXPECT_TRUE(v.Outer("RightArm/RightSleeve")->enabled());
    EXPECT_FALSE(v.Outer("LeftLeg/LeftPants")->enabled());
    v.Key(KeyCode::O);
    EXPECT_FALSE(v.Outer("Body/Jacket")->enabled());

    // Another skin is opened on purpose: the choice belongs to the viewer, not to one skin.
    v.Reopen(2);
    EXPECT_FALSE(v.Outer("Body/Jacket")->enabled()) << "off as a whole";
    // The switch for the whole layer and the choices per part are kept apart. Turning the whole
    // back on shows the jacket again but leaves the hat off.
    v.Key(KeyCode::O);
    EXPECT_FALSE(v.Outer("Head/Hat")->enabled()) << "the parts as they were chosen";
    EXPECT_TRUE(v.Outer("Body/Jacket")->enabled());
}

TEST(ViewControls, TheNameTagShowsTheTitleAboveTheHead) {
    View v;
    GameObject* tag = v.Find("PreviewCanvas/NameTag");
    EXPECT_FALSE(tag->activeSelf());
    v.Key(KeyCode::N);
    ASSERT_TRUE(tag->activeInHierarchy());
    EXPECT_EQ(v.Get<engine::Text>("PreviewCanvas/NameTag/Tag/Text")->text(), "Knight");
    // The point is the position of the Head object projected to the screen. It can be compared
    // with WorldRect because the canvas's world units are taken as screen pixels here.
    float headTop =
        engine::Camera::main()->WorldToScreenPoint(v.Find("Player/Model/Head")->transform()->position()).y;
    EXPECT_GT(v.Find("PreviewCanvas/NameTag/Tag")->rectTransform()->WorldRect().yMin(), headTop);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ViewNameTag", 0), 1);
}

TEST(ViewControls, TheNameTagIsAsWideAsTheName) {
    View v;
    v.Key(KeyCode::N);
    auto* tag = engine::FindObjectOfType<NameTag>();
    ASSERT_NE(tag, nullptr);
    auto* label = v.Get<engine::Text>("PreviewCanvas/NameTag/Tag/Text");
    engine::RectTransform* pill = v.Find("PreviewCanvas/NameTag/Tag")->rectTransform();
    float scale = label->canvas()->rootCanvas()->scaleFactor();
    float previous = 0;
    for (std::string title : {"Knight", "A very long skin name for testing the tag above the head"}) {
        // The lambda holds its own copy of the title, because the loop variable is gone after the
        // round while the tag may still call _title. The frame after it lets the tag pick the new
        // name up.
        tag->_title = [title] { return title; };
        v.Frames(1);
        // The text is measured at the pixel size it is drawn at, then divided by the scale to get
        // canvas units like those of the pill. With a font size of 30 and a scale of 1.5 it is
        // measured at 45, and 150 pixels count as 100 units.
        float needed = engine::TextMetrics::Width(
                           title, static_cast<int>(std::lround(label->fontSize() * scale)), label->bold()) /
                       scale;
        EXPECT_GE(pill->rect().width, needed) << title;
        EXPECT_GT(pill->rect().width, previous) << "the pill follows the name: " << title;
        previous = pill->rect().width;
    }
}

TEST(ViewControls, TheSideButtonsMoveAboveTheOpenViewPanel) {
    View v;
    const char* columns[] = {"PreviewCanvas/BackdropControls", "PreviewCanvas/ZoomControls"};
    // Filled in the order of columns, so that before[i] belongs to columns[i] in the last loop.
    std::vector<engine::Rect> before;
    for (const char* c : columns)
        before.push_back(v.Find(c)->rectTransform()->WorldRect());
    v.OpenViewPanel();
    v.Frames(1);
    engine::Rect sheet = v.Find("PreviewCanvas/ViewPanel")->rectTransform()->WorldRect();
    for (const char* c : columns) {
        engine::Rect column = v.Find(c)->rectTransform()->WorldRect();
        // A rectangle's y is its lower edge. The column must start above the top of the sheet and
        // end below the lower edge of the name row.
        EXPECT_GT(column.y, sheet.y + sheet.height) << c << " is hidden in part by the panel";
        EXPECT_LT(column.y + column.height, v.Find("PreviewCanvas/NameRow")->rectTransform()->WorldRect().y)
            << c << " runs into the name row";
    }
    v.Key(KeyCode::V);
    for (size_t i = 0; i < std::size(columns); ++i)
        EXPECT_FLOAT_EQ(v.Find(columns[i])->rectTransform()->WorldRect().y, before[i].y) << "back in place";
}

TEST(ViewControls, AnOwnSkinKeepsItsArmModelInItsRecord) {
    View v;
    EXPECT_FALSE(v.Find("PreviewCanvas/ViewPanel/Layers/ArmModel")->activeSelf()) << "a catalogue skin";
    // An older record, without the member.
    const std::string older =
        R"({"LocalSkins":[{"ID":7,"pathToSkin":"/a","pathToPreview":"/b","name":"Mine"}]})";
    // The record and the opened ID have to be in place before the scene is opened. The 7 given to
    // SetOpened matches the record's ID, and -1 opens an own skin instead of one from the
    // catalogue.
    engine::PlayerPrefs::SetString("LocalSkinBase", older);
    OwnSkinArms::SetOpened(7);
    v.Reopen(-1);
    ASSERT_TRUE(v.Find("PreviewCanvas/ViewPanel/Layers/ArmModel")->activeSelf());
    // Looks the model up at each call, so the same lambda serves after the second Reopen too.
    auto layout = [&] { return v.Find("Player/Model")->GetComponent<scenes::PlayerSkinLayout>()->layout(); };
    EXPECT_EQ(layout(), scenes::SkinLayout::Classic) << "auto: as detected";
    v.OpenViewPanel();
    // The choice goes from auto to classic to slim and round to auto. Classic looks the same as
    // the detected layout here, so slim is the first step that shows.
    v.Tap("PreviewCanvas/ViewPanel/Layers/ArmModel"); // classic
    v.Key(KeyCode::M);                                // slim
    EXPECT_EQ(layout(), scenes::SkinLayout::Slim);
    // The whole text is compared: the choice is added after the existing members, which keep their
    // order and values.
    EXPECT_EQ(
        engine::PlayerPrefs::GetString("LocalSkinBase"),
        R"({"LocalSkins":[{"ID":7,"pathToSkin":"/a","pathToPreview":"/b","name":"Mine","armModel":"slim"}]})");

    v.Reopen(-1);
    EXPECT_EQ(layout(), scenes::SkinLayout::Slim);
    v.Key(KeyCode::M); // back to auto: the record is as it was
    EXPECT_EQ(layout(), scenes::SkinLayout::Classic);
    // Auto is stored by leaving the member out, so the text matches the older record to the last
    // character.
    EXPECT_EQ(engine::PlayerPrefs::GetString("LocalSkinBase"), older);
}

TEST(ViewControls, SavePictureWritesTwiceTheScreenIntoTheAlbumAndNamesTheFile) {
    View v;
    v.OpenViewPanel();
    v.Tap("PreviewCanvas/ViewPanel/Camera/SavePicture");
    // An ASSERT, because the next line reads the first toast.
    ASSERT_EQ(v.toast.Shown().size(), 1u);
    const std::string& said = v.toast.Shown()[0];
    // rfind with position 0 looks at the very start of the text only, so this tests for a prefix.
    EXPECT_EQ(said.rfind("Picture saved: Knight-", 0), 0u) << said;
    auto folder = v.pictures.Path() / "Skinshelf";
    std::vector<std::filesystem::path> files;
    for (auto& f : std::filesystem::directory_iterator(folder))
        files.push_back(f.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(said.find(files[0].filename().string()), std::string::npos);
    // The 2 x 2 size is just a start; LoadImage gives the texture the size of the picture it
    // reads.
    engine::Texture2D picture(2, 2);
    picture.LoadImage(engine::File::ReadAllBytes(files[0]));
    EXPECT_EQ(picture.width(), 2 * engine::Screen::Width());
    // Saving draws at twice the screen's size, so the main camera must have its screen-sized
    // target again afterwards.
    EXPECT_EQ(picture.height(), 2 * engine::Screen::Height());
    // The preview's own view is left as it was.
    EXPECT_EQ(engine::Camera::main()->targetTexture()->width(), engine::Screen::Width());
}

} // namespace

// Escape closes an open sheet (the view sheet, the animation list) first; the next one leaves.
TEST(ViewControls, EscapeClosesAnOpenSheetBeforeItLeavesThePreview) {
    for (const char* sheet : {"PreviewCanvas/ViewPanel", "PreviewCanvas/AnimationsPanel"}) {
        SCOPED_TRACE(sheet);
        // A new world for each sheet, since the second Escape has left the preview by the end of a
        // round.
        View v;
        v.Tap(std::string(sheet) == "PreviewCanvas/ViewPanel" ? "PreviewCanvas/ToolRow/View"
                                                              : "PreviewCanvas/ToolRow/Animations");
        v.Frames(2);
        ASSERT_TRUE(v.Find(sheet)->activeSelf());
        v.Key(KeyCode::Escape);
        v.Frames(2);
        // Checked before the sheet is looked up: if Escape had already left the scene, the sheet
        // would not be there to find.
        ASSERT_EQ(v.Scene(), "SkinPreview");
        EXPECT_FALSE(v.Find(sheet)->activeSelf());
        v.Key(KeyCode::Escape);
        // Leaving may take several frames. Any scene other than the preview is accepted.
        v.Frames(30);
        EXPECT_NE(v.Scene(), "SkinPreview");
    }
}
