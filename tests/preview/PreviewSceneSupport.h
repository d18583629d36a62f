#pragma once
// The app around the preview scenes, for scene tests: the headless player with the interface's
// event system, the surviving holders a menu visit leaves behind (analytics sender, current skin,
// remembered menu panel), a small stand-in menu, the real loading scenes, and a browsing category
// of three skins with distinct faces.
#include "catalogue/Skin.h"
#include "catalogue/SkinSelector.h"
#include "catalogue/SkinTexture.h"
#include "menu/PreviewScreenManager.h"
#include "menu/ScreenManager.h"
#include "platform/assets/Base64.h"
#include "platform/assets/Texture2D.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "scenes/Scenes.h"
#include "tests/preview/PreviewTestSupport.h"
#include "tests/support/AppWorld.h"

#include <string>
#include <vector>

namespace previewtest {

// A 64 x 64 skin: `body` everywhere, `face` on the front of the head (skin pixels 8..15 x 8..15
// from the top).
inline std::string SkinBase64(engine::Color32 body, engine::Color32 face) {
    engine::Texture2D t(64, 64);
    std::vector<engine::Color32> pixels(64 * 64, body);
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            pixels[size_t(63 - y) * 64 + x] = face;
    t.SetPixels32(pixels);
    return engine::Base64::Encode(t.EncodeToPNG());
}

struct PreviewWorld : testsupport::AppWorld {
    std::vector<Skin> category;

    // `adjustServices` changes the test services before they are made.
    explicit PreviewWorld(const testsupport::TestServices::Adjust& adjustServices = {})
        : AppWorld(adjustServices) {
        // A tap waits a frame more, as a scripted tap does, for what it showed to lay itself out.
        framesAfterTap = 2;
        engine::PlayerPrefs::DeleteAll();
        engine::EventSystem::Install(player.engine());
        player.SetFrameTime(kFrame);

        engine::Engine& e = player.engine();
        e.RegisterScene("SkinPreview", scenes::BuildSkinPreviewScene);
        e.RegisterScene("Paint", scenes::BuildPaintScene);
        e.RegisterScene("LoadingScreen", scenes::BuildLoadingScreen);
        e.RegisterScene("LoadingScreenToMenu", scenes::BuildLoadingScreenToMenu);
        e.RegisterScene("MainScene", [] {});
        // The menu as far as the preview needs it: the screen manager that remembers the panel.
        e.RegisterScene("Menu", [] {
            auto* screens = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
            screens->_sideMenu = engine::GameObject::Create("SideMenu");
        });

        engine::GameObject* holders = engine::GameObject::Create("Holders");
        holders->AddComponent<AnalyticsEventSender>();
        holders->AddComponent<SkinSelector>();
        holders->AddComponent<PreviewScreenManager>();

        category = {{101, "Creeper Kid", SkinBase64({60, 160, 60, 255}, {20, 20, 20, 255}), "a.png"},
                    {102, "Knight", SkinBase64({150, 150, 160, 255}, {240, 200, 160, 255}), "b.png"},
                    {103, "Ninja", SkinBase64({30, 30, 40, 255}, {200, 40, 40, 255}), "c.png"}};
        e.LoadScene("Menu");
        player.Frame();
        analytics.ClearReported();
    }

    // What a tap on a skin cell of the menu does; `index` -1 opens an own skin (no record).
    void OpenSkin(int index) {
        SkinSelector::_instance->SetCategory(category);
        if (index < 0)
            SkinSelector::_instance->Select(DecodeSkinTexture(category[0].skin_base64), nullptr);
        else
            SkinSelector::_instance->Select(DecodeSkinTexture(category[size_t(index)].skin_base64),
                                            &category[size_t(index)]);
        Frames(2);
        analytics.ClearReported();
    }

    using AppWorld::Tap;
    void Tap(const std::string& path) { TapObject(path); }
};

} // namespace previewtest
