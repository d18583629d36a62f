#pragma once
// A headless engine with the run's services and the menu's own pieces (no catalogue or collection
// parts), and small catalogues to fill them with.
#include "app/AnalyticsEventSender.h"
#include "catalogue/PreviewContainer.h"
#include "catalogue/Skin.h"
#include "catalogue/SkinSelector.h"
#include "menu/CategoriesScrollView.h"
#include "menu/CategoryCell.h"
#include "menu/FullCategory.h"
#include "menu/PreviewScreenManager.h"
#include "menu/ScreenManager.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/EventSystem.h"
#include "scenes/menu/MenuBuild.h"
#include "tests/support/AppWorld.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace menutest {

// A 64 x 64 skin picture as the catalogue stores it (Base64 of a PNG), made once.
const std::string& SkinBase64();

// `count` skins with ids first, first + 1, ...; titles `prefix` + number; thumbnails
// "<prefix><number>.png".
SkinArray MakeSkins(int count, const std::string& prefix = "skin", int64_t first = 1);

// Sprites named for every thumbnail of `skins`, `width` pixels wide, over one shared page.
std::vector<std::shared_ptr<engine::Sprite>> ThumbnailsFor(const std::vector<SkinArray>& categories,
                                                           int width = 128);

int CountReported(const std::string& event);

class MenuWorld : public testsupport::AppWorld {
public:
    MenuWorld();

    void Seconds(double s) { player.Frames(static_cast<int>(s * 60 + 0.5)); }

    // Loads the menu's pieces (again); the services of the run are made once and survive.
    void LoadMenu();

    // Finger 0, in screen pixels.
    void Down(engine::Vector2 p) { engine().input().FingerDown(0, p); }
    void Move(engine::Vector2 p) { engine().input().FingerMove(0, p); }
    void Up(engine::Vector2 p) { engine().input().FingerUp(0, p); }
    // A finger put down, moved to `to` in one step, held a frame and lifted.
    void Drag(engine::Vector2 from, engine::Vector2 to);

    ScreenManager& Manager() { return *ScreenManager::_instnce; }
    engine::GameObject* Panel(ScreenType type) const;
    CategoriesScrollView& Carousel() { return *parts.carousel; }
    // The carousel row showing item `index`, or nullptr.
    CategoryCell* Row(int index);

    scenes::MenuParts parts;
    // Pictures the next LoadMenu puts into the scene's PreviewContainer.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    // Called at the end of each menu build.
    std::function<void()> extra;
};

} // namespace menutest
