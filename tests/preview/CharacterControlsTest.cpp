/*
 * Checks the gestures that scale, move and turn the previewed character, and the camera's own zoom
 * and drag-to-turn, in a bare engine world without the app's scenes. Stage sets up a viewer
 * camera, an optional TouchDetector and the InstatiateCharacter under test; the character is added
 * later, and a frame has to run before the component holds it. The formula test calls Scale, Move
 * and Rotate directly, while the other character tests send finger input. The CameraInfoControls
 * tests use World alone.
 */
#include "platform/engine/Time.h"
#include "platform/scene3d/Camera.h"
#include "preview/CameraInfoControls.h"
#include "preview/InstatiateCharacter.h"
#include "preview/TouchDetector.h"
#include "tests/preview/PreviewTestSupport.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using previewtest::kFrame;
using previewtest::World;

namespace {

// A viewer at the origin's front, looking along +z at a character whose own forward points back
// at it: the character faces the viewer. The viewer's right is +x.
struct Stage : World {
    GameObject* viewer = GameObject::Create("Viewer");
    GameObject* character = nullptr;
    InstatiateCharacter* handling = nullptr;

    // Leaves the character out, so a test can set the handling's fields first or run frames with
    // nothing to find. Passing false drops the TouchDetector and keeps the rest.
    explicit Stage(bool detector = true) {
        viewer->transform()->SetPosition({0, 1, -4});
        viewer->AddComponent<engine::Camera>();
        if (detector) GameObject::Create("Touch")->AddComponent<TouchDetector>();
        handling = GameObject::Create("Handling")->AddComponent<InstatiateCharacter>();
    }
    // The tag is what the handling finds the character by, so it must be set before the next
    // frame. The half turn about y makes forward point along -z, towards the viewer. No frame runs
    // here; the caller decides when the lookup happens.
    GameObject* AddCharacter() {
        character = GameObject::Create("Player");
        character->SetTag("Player");
        character->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
        return character;
    }
    Vector3 ViewerRight() const { return viewer->transform()->right(); }
    // A one-finger drag of `delta` pixels in one frame (after the finger went down).
    void Drag(engine::Vector2 delta) {
        // Press, move and release each get a frame of their own, so the press is seen before there
        // is any movement to measure.
        Down(0, {200, 200});
        Frame();
        Move(0, engine::Vector2(200, 200) + delta);
        Frame();
        Up(0, engine::Vector2(200, 200) + delta);
        Frame();
    }
};

} // namespace

TEST(InstatiateCharacter, FormulasScaleMoveAndTurnTheCharacter) {
    Stage s;
    s.AddCharacter();
    s.Frame();
    ASSERT_EQ(s.handling->_character.Get(), s.character);
    engine::Transform* t = s.character->transform();

    // Closing the fingers by 15 pixels with rate 1 takes 0.01 off every axis, within a quarter
    // and four times the scale the character was found at (the defaults): never through zero.
    s.handling->_scaleKoff = 1;
    // Each axis loses delta * _scaleKoff / 1500: 1 - 15 * 1 / 1500 = 0.99. With rate 2 and the
    // sign reversed, 0.99 + 15 * 2 / 1500 = 1.01.
    s.handling->Scale({15, 15, 15});
    EXPECT_NEAR(t->localScale().x, 0.99f, 1e-6);
    s.handling->_scaleKoff = 2;
    s.handling->Scale({-15, -15, -15});
    EXPECT_NEAR(t->localScale().y, 1.01f, 1e-6);
    // Unclamped this would give 1.01 - 1515 * 2 / 1500 = -1.01, a mirrored character; the lower
    // bound holds it at 0.25.
    s.handling->Scale({1515, 1515, 1515});
    EXPECT_EQ(t->localScale(), Vector3(0.25f, 0.25f, 0.25f));
    s.handling->Scale({-1e6f, -1e6f, -1e6f});
    EXPECT_EQ(t->localScale(), Vector3(4, 4, 4));
    s.handling->Scale({-1e6f, -1e6f, -1e6f});
    EXPECT_EQ(t->localScale(), Vector3(4, 4, 4)) << "held at the top, not wrapped";
    t->SetLocalScale({1, 1, 1});

    // position -= right * dx * speed / 1000 + forward * dz * speed / 1000, whatever the frame time.
    s.handling->_speed = 1000.0f / 64;
    Vector3 before = t->position();
    // 64 * (1000 / 64) / 1000 is exactly one unit. The character's right is the viewer's left
    // because it faces the viewer, so subtracting along it moves the character to the viewer's
    // right.
    s.handling->Move(64, 0);
    EXPECT_NEAR(glm::length(t->position() - before), 1.0f, 1e-5);
    EXPECT_NEAR(glm::dot(t->position() - before, s.ViewerRight()), 1.0f, 1e-5)
        << "a drag right goes the viewer's right";
    Vector3 side = t->position();
    s.handling->Move(0, 32);
    EXPECT_NEAR(glm::dot(t->position() - side, s.viewer->transform()->forward()), 0.5f, 1e-5)
        << "a drag up goes away from the viewer";
    EXPECT_NEAR(glm::length(t->position() - side), 0.5f, 1e-5);
    EXPECT_NEAR(t->position().y, before.y, 1e-6) << "an upright character keeps its height";
    s.handling->_speed = 0;
    Vector3 still = t->position();
    s.handling->Move(500, 500);
    EXPECT_EQ(t->position(), still);

    // -(rate * dx) degrees about the character's own up axis; the front comes round to the
    // viewer's right on a drag to the right. The two-argument form ignores the vertical delta.
    s.handling->_rotateSpeed = 30.0f / 64;
    Vector3 front = t->forward();
    EXPECT_LT(glm::dot(front, s.viewer->transform()->forward()), -0.999f) << "it starts facing the viewer";
    // 64 * 30 / 64 = 30 degrees, applied as -30: the heading goes from 180 to 150 degrees, and the
    // forward's x becomes sin 150 = 0.5, hence the bound of 0.49 below.
    s.handling->Rotate(64);
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(front, t->forward()))), 30, 1e-3);
    EXPECT_GT(glm::dot(t->forward(), s.ViewerRight()), 0.49f);
    s.handling->Rotate(-64, 999);
    EXPECT_NEAR(glm::dot(t->forward(), front), 1, 1e-5);
    s.handling->Rotate(0, 999);
    EXPECT_NEAR(glm::dot(t->forward(), front), 1, 1e-5);
}

TEST(InstatiateCharacter, SceneSwitchesChooseWhatTheGesturesDo) {
    struct Case {
        bool needMove;
        engine::Vector2 drag;
        bool moves, turns;
    } cases[] = {
        {true, {40, 0}, true, false},
        {false, {40, 0}, false, true},
        {false, {0, 40}, false, false}, // turning ignores the vertical drag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "needMove " << c.needMove << " drag " << c.drag.x << "," << c.drag.y);
        Stage s;
        s.handling->_speed = 500;
        s.handling->_rotateSpeed = 30;
        s.handling->_needMove = c.needMove;
        // Drag's own frames are the only ones that run after this, so the character is picked up
        // while the gesture is already under way.
        s.AddCharacter();
        Quaternion rotation = s.character->transform()->rotation();
        s.Drag(c.drag);
        // A new character stands at the origin, so any other position means it was moved. Both
        // checks compare exactly: the gesture that is switched off must leave no trace at all.
        EXPECT_EQ(s.character->transform()->position() != Vector3(0, 0, 0), c.moves);
        EXPECT_EQ(!(s.character->transform()->rotation() == rotation), c.turns);
    }
}

TEST(InstatiateCharacter, TwistTurnsOnlyWhenAskedWhileThePinchStillScales) {
    for (bool needToRotate : {false, true}) {
        SCOPED_TRACE(needToRotate);
        Stage s;
        s.handling->_rotateSpeed = 30;
        s.handling->_needToRotate = needToRotate;
        s.AddCharacter();
        Quaternion rotation = s.character->transform()->rotation();
        s.Down(0, {100, 400});
        s.Down(1, {300, 400});
        s.Frame();
        // The second finger's offset from the first goes from (200, 0) to (180, 80): atan(80 /
        // 180) is about 24 degrees, and the distance drops from 200 to about 197 pixels, enough to
        // change the scale.
        s.Move(1, {280, 480}); // turns by about 24 degrees and closes the fingers
        s.Frame();
        EXPECT_EQ(!(s.character->transform()->rotation() == rotation), needToRotate);
        EXPECT_NE(s.character->transform()->localScale(), Vector3(1, 1, 1));
    }
}

TEST(InstatiateCharacter, FindsTheCharacterLateAndAgainAfterItIsDestroyed) {
    Stage s;
    s.handling->_needMove = false;
    s.handling->_rotateSpeed = 30;
    s.Drag({50, 0}); // nothing to turn yet: not buffered either
    EXPECT_FALSE(s.handling->_character);

    GameObject* first = s.AddCharacter();
    Quaternion start = first->transform()->rotation();
    s.Frame();
    EXPECT_EQ(s.handling->_character.Get(), first);
    EXPECT_TRUE(first->transform()->rotation() == start) << "earlier drags were not kept";
    s.Drag({50, 0});
    EXPECT_FALSE(first->transform()->rotation() == start);

    // The raw pointer must not be used from here on. The handling's own reference reads as empty
    // once the object is gone, which lets it look for a new character.
    engine::Destroy(first);
    s.Frame();
    EXPECT_FALSE(s.handling->_character);
    s.Drag({50, 0}); // inert while missing

    GameObject* second = s.AddCharacter();
    s.Frame();
    EXPECT_EQ(s.handling->_character.Get(), second);
    s.Drag({50, 0});
    // The first character's start rotation serves for the second too, since AddCharacter gives
    // both the same half turn.
    EXPECT_FALSE(second->transform()->rotation() == start);
}

// Finding the character and receiving gestures are separate: the handling looks for the tag by
// itself, but drags reach it only through a TouchDetector.
TEST(InstatiateCharacter, WithoutADetectorNoGestureReachesTheCharacter) {
    Stage s(false);
    s.handling->_needMove = false;
    s.handling->_rotateSpeed = 30;
    s.AddCharacter();
    Quaternion start = s.character->transform()->rotation();
    s.Drag({80, 0});
    EXPECT_EQ(s.handling->_character.Get(), s.character) << "the lookup still runs";
    EXPECT_TRUE(s.character->transform()->rotation() == start);
}

TEST(CameraInfoControls, ZoomStopsOnceItHasPassedALimit) {
    World w;
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetPosition({0, 1, -5});
    auto* zoom = camera->AddComponent<CameraInfoControls>();
    zoom->_zoomSpeed = 16; // a quarter unit per 1/64 s frame
    zoom->_minZoomDistance = 0.6f;
    zoom->_maxZoomDistance = -0.6f;
    // One frame has to pass so that DeltaTime holds the frame time the zoom steps are scaled by.
    // No frame runs in the loop below, so each call moves by the same 16 / 64 = 0.25.
    w.Frame();
    ASSERT_EQ(engine::Time::DeltaTime(), float(kFrame));

    struct Step {
        bool in;
        float nowZoom;
    } steps[] = {
        {true, 0.25f},
        {true, 0.5f},
        {true, 0.75f},
        {true, 0.75f},
        {true, 0.75f}, // refused once past
                       // 0.6
        {false, 0.5f},
        {false, 0.25f},
        {false, 0},
        {false, -0.25f},
        {false, -0.5f},
        {false, -0.75f},
        {false, -0.75f}, // refused once below -0.6
        {true, -0.5f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << (step.in ? "in" : "out") << " to " << step.nowZoom);
        step.in ? zoom->ZoomIn() : zoom->ZoomOut();
        EXPECT_FLOAT_EQ(zoom->_nowZoom, step.nowZoom);
        EXPECT_NEAR(camera->transform()->position().z, -5 + step.nowZoom, 1e-5) << "along its own forward";
    }
}

TEST(CameraInfoControls, SidewaysDragTurnsTheChosenObjectWhileHeld) {
    World w;
    auto* controls = GameObject::Create("Camera")->AddComponent<CameraInfoControls>();
    controls->_rotateSpeed = 2;
    GameObject* target = GameObject::Create("Target");
    // The controls sit on the camera but turn this separate object: 5 * _rotateSpeed 2 gives the
    // 10 degrees checked below.
    controls->_objectToRotate = target;
    w.Down(0, {100, 100});
    w.Frame();
    w.Move(0, {150, 100}); // "Mouse X" 5: -10 degrees, counter-clockwise seen from above
    w.Frame();
    EXPECT_NEAR(target->transform()->forward().x, std::sin(glm::radians(-10.0f)), 1e-5);
    w.Up(0, {150, 100});
    w.Frame();
    w.engine.input().MouseMove({400, 100}); // moving without a press turns nothing
    w.Frame();
    EXPECT_NEAR(target->transform()->forward().x, std::sin(glm::radians(-10.0f)), 1e-5);
}
