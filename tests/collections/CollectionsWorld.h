/*
 * Gives each test a running app with its own settings, catalogue and desktop services.
 * Constructing a CollectionsWorld points the app at a data folder, opens the settings there, fills
 * the catalogue, registers the scenes and loads "Boot", whose objects survive later scene loads. A
 * test then calls OpenMenu, and from the menu OpenSkin or OpenOwnSkin, which go through the
 * SkinSelector made in "Boot". The menu is built from copies of `catalogue` and `thumbnails`, so a
 * test changes these, or the stored settings, before the OpenMenu that should show the change.
 */
#pragma once
// A small app on the shared test world (testsupport::AppWorld) for the collection and export
// tests: the surviving boot objects, and test forms of the "Menu" and "SkinPreview" scenes built
// from the same parts the real scenes use.
#include "app/AnalyticsEventSender.h"
#include "app/LocalizationManager.h"
#include "app/WaitPopUpHandler.h"
#include "catalogue/PreviewContainer.h"
#include "catalogue/SkinSelector.h"
#include "catalogue/SkinTexture.h"
#include "catalogue/SkinsDecoder.h"
#include "menu/PreviewScreenManager.h"
#include "menu/ScreenManager.h"
#include "platform/assets/Base64.h"
#include "platform/assets/File.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/services/StorageVolumes.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/preview/PreviewParts.h"
#include "tests/support/AppWorld.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testworld {

namespace fs = std::filesystem;

// A 64 x 64 skin picture whose pixels tell skins apart.
inline std::shared_ptr<engine::Texture2D> SkinPicture(int seed, int width = 64, int height = 64) {
    // Red and green repeat every 64 pixels and only blue depends on the seed: seed 1 gives 37/255,
    // seed 7 gives 259 % 256 = 3, so 3/255. As 37 is odd, the seeds 0 to 255 all give different
    // blues.
    auto t = std::make_shared<engine::Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            t->SetPixel(x, y,
                        engine::Color((x % 64) / 64.0f, (y % 64) / 64.0f, (seed * 37 % 256) / 255.0f, 1));
    t->Apply();
    return t;
}

// The picture is stored as Base64 of a PNG, the form OpenSkin hands to DecodeSkinTexture. The
// thumbnail is only a name, such as "thumb_7.png"; no such file is written here.
inline Skin MakeSkin(int64_t id, std::string title, int seed) {
    Skin s;
    s.id = id;
    s.title = std::move(title);
    s.skin_base64 = engine::Base64::Encode(SkinPicture(seed)->EncodeToPNG());
    s.thumbnail = "thumb_" + std::to_string(id) + ".png";
    return s;
}

// Pixels of a PNG file, bottom row first.
inline std::vector<engine::Color32> PixelsOfFile(const fs::path& file) {
    // The 2 x 2 size is only a start: LoadImage gives the texture the size of the picture in the
    // file.
    engine::Texture2D t(2, 2);
    t.LoadImage(engine::File::ReadAllBytes(file));
    return t.GetPixels32();
}

class CollectionsWorld : public testsupport::AppWorld {
public:
    // With `reuseData` the world opens an existing data folder instead of a new one under `temp`.
    // Two worlds, one after the other, on the same folder act as a restart of the app; the folder
    // must belong to the test, since `temp` belongs to one world.
    explicit CollectionsWorld(std::set<std::string> deniedPermissions = {}, const fs::path& reuseData = {})
        : AppWorld(
              [this, denied = std::move(deniedPermissions)](services::DesktopServices::Options& o) mutable {
                  // The set is moved out of the lambda, so the options can be filled in this way
                  // once only; a second call would find it empty.
                  o.deniedPermissions = std::move(denied);
                  o.gallery.picturesDir = temp.Path() / "Pictures";
              }),
          data(reuseData.empty() ? temp.Path() / "data" : reuseData) {
        // The folder has to be there before the settings file is opened in it.
        fs::create_directories(data);
        auto& app = player.engine().app();
        app.persistentDataPath = data.string();
        app.dataPath = data.string();
        app.screenWidth = 1080;
        app.screenHeight = 1920;
        // The settings are reached through static functions, so they belong to the whole process:
        // one world has to end, and close them, before the next one opens its own.
        engine::PlayerPrefs::Open(data / "settings.sqlite");
        testServices.bundle.Attach(player.engine());
        engine::EventSystem::Install(player.engine());

        // The ids are deliberately out of numeric order (120, 7, 3051), so a list sorted by id
        // cannot pass for one in the catalogue's order or in the order of adding.
        catalogue.skins = {
            {"Popular", {MakeSkin(120, "Alex", 1), MakeSkin(7, "Bob", 2), MakeSkin(3051, "Cat", 3)}},
            {"New", {MakeSkin(5, "Dan", 4), MakeSkin(6, "Eve", 5)}}};
        // The scenes must be registered before "Boot" can be loaded by its name.
        RegisterScenes();
        player.engine().LoadScene("Boot");
        Frame();
    }

    ~CollectionsWorld() override { engine::PlayerPrefs::Close(); }

    // Each call builds the menu anew from the catalogue and the stored settings, so objects found
    // in an earlier menu have to be looked up again.
    void OpenMenu() {
        player.engine().LoadScene("Menu");
        Frame();
    }
    // From the menu: the skin becomes current (browsing `category`) and the preview opens.
    void OpenSkin(const Skin& skin, const std::vector<Skin>& category) {
        SkinSelector::_instance->SetCategory(category);
        SkinSelector::_instance->Select(DecodeSkinTexture(skin.skin_base64), &skin);
        Frame();
    }
    // The null skin says that the picture has no catalogue entry; the favourites star, which needs
    // an id, is hidden for it.
    void OpenOwnSkin(std::shared_ptr<engine::Texture2D> texture) {
        SkinSelector::_instance->Select(std::move(texture), nullptr);
        Frame();
    }

    // This and SkinById return references into `catalogue`; adding skins to a category can
    // invalidate them.
    const std::vector<Skin>& Category(size_t i) const { return catalogue.skins.at(i).skins; }
    // The first match in catalogue order wins: if id 5 is also added to "Popular", that entry is
    // returned and not the one in "New". An unknown id throws, so a mistyped id fails the test at
    // once.
    const Skin& SkinById(int64_t id) const {
        for (auto& c : catalogue.skins)
            for (auto& s : c.skins)
                if (s.id == id) return s;
        throw std::out_of_range("no test skin " + std::to_string(id));
    }

    template <class T> T* Find() const { return engine::FindObjectOfType<T>(); }

    // Writes a picture file and returns its path.
    fs::path WritePicture(const std::string& name, const engine::Texture2D& texture) const {
        // Pictures go into `temp` itself and not into `data`, so tests that count the files in the
        // data folder do not count their own sources. The content is PNG whatever the name's
        // extension.
        fs::path file = temp.Path() / name;
        engine::File::WriteAllBytes(file, texture.EncodeToPNG());
        return file;
    }

    fs::path data;
    // These references point into `testServices` of the base class, which is constructed before
    // them and destroyed after them.
    services::DesktopPermissions& permissions = testServices.Permissions();
    services::DesktopGallery& gallery = testServices.Gallery();
    std::vector<std::string>& clipboard = testServices.clipboard;
    std::vector<std::string>& openedFolders = testServices.openedFolders;
    services::DesktopShareSheet& sheet = testServices.ShareSheet();
    services::StorageVolumes& volumes = testServices.bundle.Volumes();
    // What the next OpenMenu will show; a menu that is already open keeps its own copy.
    AllSkins catalogue;
    std::vector<std::shared_ptr<engine::Sprite>> thumbnails;
    // The parts of the menu and the preview built last; their pointers are set only once that
    // scene has been loaded.
    scenes::MenuParts menu;
    scenes::PreviewParts preview;

private:
    void RegisterScenes() {
        auto& e = player.engine();
        // Tests use SkinSelector::_instance before any menu is open, so these objects are made
        // here and kept through scene loads.
        e.RegisterScene("Boot", [] {
            using namespace engine;
            auto service = [](const char* name) {
                GameObject* g = GameObject::Create(name);
                DontDestroyOnLoad(g);
                return g;
            };
            service("AnalyticsEventSender")->AddComponent<AnalyticsEventSender>();
            // Only its table: its start would load the real menu.
            service("LocalizationManager")->AddComponent<LocalizationManager>()->SetEnabled(false);
            service("SkinSelector")->AddComponent<SkinSelector>();
            service("PreviewScreenManager")->AddComponent<PreviewScreenManager>();
        });
        // The builders capture `this`, so the world has to stay where it is for as long as the
        // engine can load scenes.
        e.RegisterScene("Menu", [this] { BuildMenu(); });
        e.RegisterScene("SkinPreview", [this] { BuildPreview(); });
    }

    void BuildMenu() {
        using namespace engine;
        scenes::MenuParts p;
        p.canvas = kit::MakeCanvas("Canvas");
        p.overlayCanvas = kit::MakeCanvas("Overlay", 10);
        // A panel fills the canvas and has a "Body" child that leaves the height of the header
        // free.
        auto panel = [&](const char* name) {
            GameObject* g = kit::MakeRect(name, p.canvas->transform());
            kit::Fill(g->rectTransform());
            kit::Fill(kit::MakeRect("Body", g->transform())->rectTransform(), 0, 0, kit::style::HeaderHeight,
                      0);
            return g;
        };
        p.allSkins = panel("AllSkins");
        p.mySkins = panel("MySkins");
        p.favorites = panel("Favorites");
        p.sideMenu = panel("SideMenu");
        p.faq = panel("FAQ");
        p.aboutApp = panel("AboutApp");
        p.fullCategory = panel("FullCategory");
        p.skinName = panel("SkinName");
        auto* screens = GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
        screens->_allSkins = p.allSkins;
        screens->_mySkins = p.mySkins;
        screens->_favorites = p.favorites;
        screens->_sideMenu = p.sideMenu;
        screens->_faq = p.faq;
        screens->_aboutApp = p.aboutApp;
        screens->_fullCategory = p.fullCategory;
        screens->_skinName = p.skinName;
        // The decoder gets a copy of the catalogue, so later changes to `catalogue` do not reach
        // this menu.
        GameObject::Create("SkinsDecoder")->AddComponent<SkinsDecoder>()->_skins =
            std::make_shared<AllSkins>(catalogue);
        GameObject::Create("PreviewContainer")->AddComponent<PreviewContainer>()->_spretes = thumbnails;
        scenes::AddCollectionsPanels(p);
        // Stored last, when the panels have been added, so that `menu` describes the finished
        // scene.
        menu = p;
    }

    void BuildPreview() {
        using namespace engine;
        scenes::PreviewParts p;
        p.canvas = kit::MakeCanvas("Canvas");
        p.overlayCanvas = kit::MakeCanvas("Overlay", 10);
        p.actionBar = kit::MakeRect("ActionBar", p.canvas->transform());
        kit::Bottom(p.actionBar->rectTransform(), kit::style::ButtonHeight, 40);
        p.actionBar->AddComponent<HorizontalLayoutGroup>()->SetSpacing(kit::style::Gap);
        p.starSlot = kit::MakeRect("StarSlot", p.canvas->transform());
        kit::At(p.starSlot->rectTransform(), {1, 1}, {-40, -40}, {128, 128}, {1, 1});
        scenes::BuildWaitPopUp(p.overlayCanvas->transform());
        scenes::AddPreviewActions(p);
        scenes::BuildPermissionDialog(p.overlayCanvas->transform());
        // As in BuildMenu, the parts are published only when the whole scene stands.
        preview = p;
    }
};

} // namespace testworld
