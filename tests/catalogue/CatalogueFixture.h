#pragma once
// An engine with the holders a skin tap goes through (sender, current skin, menu manager and its
// memory) and a registered "SkinPreview", plus skins painted in one colour each.
#include "app/AnalyticsEventSender.h"
#include "catalogue/Skin.h"
#include "catalogue/SkinSelector.h"
#include "menu/PreviewScreenManager.h"
#include "menu/ScreenManager.h"
#include "platform/assets/Base64.h"
#include "platform/assets/Texture2D.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Base64 of a 64 x 64 PNG filled with one colour.
inline std::string SkinPng(engine::Color32 color) {
    engine::Texture2D texture(64, 64);
    std::vector<engine::Color32> pixels(64 * 64, color);
    texture.SetPixels32(pixels);
    return engine::Base64::Encode(texture.EncodeToPNG());
}

// A skin whose picture is grey level `shade` (so a test can tell the decoded skins apart).
inline Skin MakeSkin(int64_t id, std::string title, uint8_t shade = 100) {
    return Skin{id, std::move(title), SkinPng({shade, shade, shade, 255}),
                "thumb" + std::to_string(id) + ".png"};
}

inline uint8_t ShadeOf(const engine::Texture2D& texture) {
    return texture.GetPixels32().front().r;
}

struct CatalogueFixture : ::testing::Test {
    testsupport::TestServices testServices;
    TestEngine t;
    services::RecordingAnalyticsClient& analytics = testServices.Analytics();
    SkinSelector* selector = nullptr;
    ScreenManager* screens = nullptr;

    CatalogueFixture() {
        t.engine.RegisterScene("SkinPreview", [] {});
        // What the boot scene leaves for the whole run...
        t.Boot("Boot", [this] {
            engine::GameObject* sender = engine::GameObject::Create("Sender");
            engine::DontDestroyOnLoad(sender);
            sender->AddComponent<AnalyticsEventSender>();
            engine::GameObject::Create("PreviewScreenManager")->AddComponent<PreviewScreenManager>();
            selector = engine::GameObject::Create("SkinSelector")->AddComponent<SkinSelector>();
        });
        // ...and the menu's manager, made anew with each menu.
        t.engine.RegisterScene("Menu", [this] {
            screens = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
            screens->_sideMenu = engine::GameObject::Create("SideMenu");
        });
        LoadMenu();
        analytics.ClearReported();
        engine::Debug::ClearLines();
    }
    void LoadMenu() {
        t.engine.LoadScene("Menu");
        t.Frames(1);
    }

    std::string ActiveScene() const { return t.engine.ActiveScene().name; }
};
