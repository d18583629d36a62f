/*
 * Gives the render tests a window, a renderer and an engine, with helpers to place objects in
 * screen pixels, step a frame, read a pixel and compare colours. A derived fixture calls this
 * SetUp first and stops if the test was skipped. It then builds its scene, calls Frame and reads
 * the result.
 */
#pragma once
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/GlWindow.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// An offscreen GL context, a GL renderer and an engine whose screen is `kSize` pixels square.
// Tests skip (with the reason) only when no OpenGL context can be made at all.
class GlTest : public ::testing::Test {
public:
    static constexpr int kSize = 200;

protected:
    void SetUp() override {
        try {
            window = std::make_unique<windowing::GlWindow>(windowing::WindowOptions{64, 64, "test", true});
        } catch (const std::exception& e) {
            // Returns with renderer and engine still null, so derived fixtures must check
            // IsSkipped before they use them.
            GTEST_SKIP() << "no OpenGL context: " << e.what();
        }
        // Made after the window, because GL calls need the window's context.
        renderer = std::make_unique<render::GlRenderer>();
        engine = std::make_unique<engine::Engine>();
        engine::Debug::SetEcho(false);
        engine->SetRenderer(renderer.get());
        engine->app().screenWidth = kSize;
        engine->app().screenHeight = kSize;
    }
    void TearDown() override {
        // The engine is null after a skip. Otherwise it lets go of the renderer before either is
        // destroyed, and the window goes last so that the context outlives the renderer.
        if (engine) engine->SetRenderer(nullptr);
        engine.reset();
        renderer.reset();
        window.reset();
    }

    // A fixed step keeps timed behaviour independent of the real clock: 30 calls are half a
    // second.
    void Frame() { engine->Step(1.0 / 60); }

    // Captures the whole screen on every call. To read many points, capture once and use that
    // picture.
    engine::Color32 ScreenPixel(int x, int y) {
        auto shot = renderer->CaptureScreen();
        return engine::ToColor32(shot->GetPixel(x, y));
    }

    // A root canvas whose units are screen pixels.
    engine::GameObject* MakeCanvas(int sortingOrder = 0) {
        engine::GameObject* g = engine::GameObject::CreateUI("Canvas", nullptr);
        auto* canvas = g->AddComponent<engine::Canvas>();
        // Equal to the screen's size, so one canvas unit is one pixel.
        canvas->SetReferenceResolution({static_cast<float>(kSize), static_cast<float>(kSize)});
        canvas->SetSortingOrder(sortingOrder);
        return g;
    }
    // An interface object at (x, y) (lower-left corner, screen pixels) of width w and height h.
    engine::GameObject* MakeRect(engine::Transform* parent, float x, float y, float w, float h,
                                 const std::string& name = "Rect") {
        engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
        auto* rt = g->rectTransform();
        // With anchors and pivot all in the lower-left corner, the anchored position is that
        // corner's offset and the size delta is the size itself.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        return g;
    }

    std::unique_ptr<windowing::GlWindow> window;
    std::unique_ptr<render::GlRenderer> renderer;
    std::unique_ptr<engine::Engine> engine;
};

inline ::testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 3) {
    // Works in int, so a difference may be negative without wrapping. The tolerance is inclusive:
    // by default 3 passes and 4 fails, for each channel including alpha.
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
               << int(actual.a) << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
               << int(expected.b) << ", " << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}
