#pragma once
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

// An engine with an event system and a screen of a chosen size, stepped at 60 frames per second.
struct UiTest {
    engine::Engine engine;
    engine::EventSystem* events = nullptr;

    explicit UiTest(int width = 540, int height = 960) {
        engine::Debug::SetEcho(false);
        engine::Debug::ClearLines();
        engine.app().screenWidth = width;
        engine.app().screenHeight = height;
        events = engine::EventSystem::Install(engine);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0 / 60);
    }

    // A root canvas whose units are screen pixels unless a reference resolution is given.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", engine::Vector2 reference = {0, 0}) {
        auto* g = engine::GameObject::CreateUI(name, nullptr);
        auto* canvas = g->AddComponent<engine::Canvas>();
        if (reference.x <= 0)
            reference = {static_cast<float>(engine.app().screenWidth),
                         static_cast<float>(engine.app().screenHeight)};
        canvas->SetReferenceResolution(reference);
        return canvas;
    }

    // A rectangle placed by its lower-left corner in its parent's rectangle; with an image that
    // catches pointer events unless `image` is false.
    static engine::GameObject* Box(const std::string& name, engine::Transform* parent, float x, float y,
                                   float w, float h, bool image = true) {
        auto* g = engine::GameObject::CreateUI(name, parent);
        auto* rt = g->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        if (image) g->AddComponent<engine::Image>();
        return g;
    }

    // Finger gestures, one event per frame.
    void Down(engine::Vector2 p, int finger = 0) {
        engine.input().FingerDown(finger, p);
        Frames(1);
    }
    void Move(engine::Vector2 p, int finger = 0) {
        engine.input().FingerMove(finger, p);
        Frames(1);
    }
    void Up(engine::Vector2 p, int finger = 0) {
        engine.input().FingerUp(finger, p);
        Frames(1);
    }
    void Tap(engine::Vector2 p, int finger = 0) {
        Down(p, finger);
        Up(p, finger);
    }
    // Down at `from`, `steps` moves in equal parts to `to`, up there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 5, int finger = 0) {
        Down(from, finger);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / steps), finger);
        Up(to, finger);
    }
};
