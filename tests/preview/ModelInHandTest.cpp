// The character stays in hand: the interface keeps its own drags, the scale stays within the view,
// and a drag turns it by its length, not by how long the frames took.
#include "platform/engine/Application.h"
#include "platform/player/ScriptRunner.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Renderer.h"
#include "platform/ui/ScrollRect.h"
#include "tests/preview/PreviewSceneSupport.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>
#include <sstream>

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using previewtest::PreviewWorld;

namespace {

struct Preview : PreviewWorld {
    Preview() { OpenSkin(1); }
    GameObject* Player() { return engine::FindWithTag("Player"); }
    // The turn of the character about the vertical, in degrees, from facing the camera.
    float Turn() {
        Vector3 f = Player()->transform()->forward();
        return glm::degrees(std::atan2(f.x, -f.z));
    }
    void Run(const std::string& script) {
        player::ScriptRunner runner(script);
        ASSERT_TRUE(player.Run(runner, 100000)) << runner.Error();
    }
    // One finger from `from` moved by `dx` pixels across `frames` frames.
    void Drag(Vector2 from, float dx, float dy, int frames) {
        engine().input().FingerDown(0, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            engine().input().FingerMove(0, from + Vector2(dx * i / frames, dy * i / frames));
            Frames(1);
        }
        engine().input().FingerUp(0, from + Vector2(dx, dy));
        Frames(1);
    }
};

} // namespace

TEST(ModelInHand, ADragOnTheAnimationListScrollsItAndLeavesTheCharacter) {
    Preview p;
    p.Tap("PreviewCanvas/ToolRow/Animations");
    p.Frames(40);
    ASSERT_TRUE(p.Find("PreviewCanvas/AnimationsPanel")->activeInHierarchy());
    auto* list = p.Get<engine::ScrollRect>("PreviewCanvas/AnimationsPanel/List");
    ASSERT_NE(list, nullptr);
    float turn = p.Turn();
    Vector2 content = list->content()->anchoredPosition();

    // Sideways across the list, as the user scrolls to reach swim, fly, hit and sit.
    p.Drag(p.Centre("PreviewCanvas/AnimationsPanel/List"), -420, 0, 12);
    p.Frames(10);
    EXPECT_NE(list->content()->anchoredPosition(), content) << "the drag reached the list";
    EXPECT_NEAR(p.Turn(), turn, 1e-3) << "the list's drag is not the character's";
    // Nor is a pinch (or the twist of a right-drag) that lands on the list.
    Vector2 onList = p.Centre("PreviewCanvas/AnimationsPanel/List");
    Vector3 scale = p.Player()->transform()->localScale();
    std::ostringstream pinch;
    pinch << "pinch " << onList.x << " " << onList.y << " 100 300 8\nframes 2\n";
    p.Run(pinch.str());
    EXPECT_EQ(p.Player()->transform()->localScale(), scale);
    EXPECT_NEAR(p.Turn(), turn, 1e-3);

    // The same drag beside the interface still turns it.
    Vector2 screen(static_cast<float>(p.engine().app().screenWidth),
                   static_cast<float>(p.engine().app().screenHeight));
    p.Drag(screen * 0.5f, -200, 0, 12);
    EXPECT_NEAR(std::fabs(p.Turn() - turn), 100, 0.5);
}

TEST(ModelInHand, SixtyWheelNotchesEitherWayKeepItUprightAndInsideTheView) {
    // A wheel notch over the character is a one-frame pinch of 24 pixels a finger (the window's
    // wheel handling), as played here.
    for (int notch : {+1, -1}) {
        SCOPED_TRACE(notch > 0 ? "growing" : "shrinking");
        Preview p;
        int w = p.engine().app().screenWidth, h = p.engine().app().screenHeight;
        std::ostringstream script;
        for (int i = 0; i < 60; ++i)
            script << "pinch " << w / 2 << " " << h / 2 << " 240 " << 240 + notch * 48 << " 1\nframes 1\n";
        p.Run(script.str());
        GameObject* player = p.Player();
        Vector3 scale = player->transform()->localScale();
        EXPECT_GT(scale.y, 0.2f) << "never shrunk to nothing or through zero";
        EXPECT_EQ(scale.x, scale.y);
        EXPECT_GT(glm::dot(player->transform()->up(), Vector3(0, 1, 0)), 0.999f) << "upright";

        engine::Camera* camera = engine::Camera::main();
        float top = 0, bottom = float(h), left = float(w), right = 0;
        for (engine::Renderer* r : player->GetComponentsInChildren<engine::Renderer>()) {
            engine::Bounds b = r->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                Vector3 c(corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                          corner & 4 ? b.max().z : b.min().z);
                Vector3 s = camera->WorldToScreenPoint(c);
                top = std::max(top, s.y), bottom = std::min(bottom, s.y);
                left = std::min(left, s.x), right = std::max(right, s.x);
            }
        }
        EXPECT_LE(top, h);
        EXPECT_GE(bottom, 0);
        EXPECT_GE(left, 0);
        EXPECT_LE(right, w);
        EXPECT_GT(top - bottom, h * (notch > 0 ? 0.6f : 0.05f)) << "still a visible size";
    }
}

TEST(ModelInHand, TheSameDragTurnsAsFarAtThirtyAndSixtyFramesASecond) {
    float turns[2];
    int i = 0;
    for (double frame : {1.0 / 30, 1.0 / 60}) {
        Preview p;
        p.player.SetFrameTime(frame);
        Vector2 screen(static_cast<float>(p.engine().app().screenWidth),
                       static_cast<float>(p.engine().app().screenHeight));
        float start = p.Turn();
        p.Drag(screen * 0.5f, 100, 30, frame > 1.0 / 45 ? 5 : 10);
        turns[i++] = p.Turn() - start;
    }
    EXPECT_NEAR(turns[0], turns[1], 1e-3);
    EXPECT_NEAR(std::fabs(turns[1]), 50, 0.5) << "half a degree a pixel, as it felt at 60 fps";
}
