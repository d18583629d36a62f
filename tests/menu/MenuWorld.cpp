/*
 * Sets up a headless menu for tests and makes small catalogues to fill it. The "Menu" builder runs
 * at each load and reads `sprites` and `extra` at that moment, so a test sets them before
 * LoadMenu(). Each build also refills `parts`, from which Panel and Row answer, so fetch their
 * pointers again after a reload.
 */
#include "tests/menu/MenuWorld.h"

#include "platform/assets/Base64.h"
#include "platform/assets/Texture2D.h"

namespace menutest {

using namespace engine;

const std::string& SkinBase64() {
    static const std::string text = [] {
        Texture2D texture(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                texture.SetPixel(x, y, {x / 63.0f, y / 63.0f, 0.5f, 1});
        std::vector<uint8_t> png = texture.EncodeToPNG();
        return Base64::Encode(png);
    }();
    return text;
}

// Ids count from `first` but titles from 1: MakeSkins(2, "skin", 10) gives ids 10 and 11 titled
// skin1 and skin2.
SkinArray MakeSkins(int count, const std::string& prefix, int64_t first) {
    std::vector<Skin> skins;
    for (int i = 0; i < count; ++i) {
        std::string name = prefix + std::to_string(i + 1);
        skins.push_back({first + i, name, SkinBase64(), name + ".png"});
    }
    return MakeSkinArray(std::move(skins));
}

std::vector<std::shared_ptr<Sprite>> ThumbnailsFor(const std::vector<SkinArray>& categories, int width) {
    auto page = std::make_shared<Texture2D>(width, 160);
    std::vector<std::shared_ptr<Sprite>> out;
    for (const SkinArray& skins : categories)
        for (const Skin& skin : *skins) {
            auto sprite = Sprite::Create(page, {0, 0, static_cast<float>(width), 160}, {0.5f, 0.5f});
            // Cuts the four characters of ".png", so "skin1.png" names the sprite "skin1". The
            // thumbnail name needs at least four characters, as the subtraction is unsigned.
            sprite->SetName(skin.thumbnail.substr(0, skin.thumbnail.size() - 4));
            out.push_back(sprite);
        }
    return out;
}

int CountReported(const std::string& event) {
    int n = 0;
    for (const auto& e : services::AnalyticsClient::Instance().Reported())
        n += e == event;
    return n;
}

MenuWorld::MenuWorld() {
    EventSystem::Install(engine());
    engine().RegisterScene("SkinPreview", [] {});
    engine().RegisterScene("Menu", [this] {
        // True only until the first build has made the services. DontDestroyOnLoad then carries
        // them through later loads, so no second set is created.
        if (!PreviewScreenManager::_instance) {
            for (GameObject* g :
                 {GameObject::Create("PreviewScreenManager"), GameObject::Create("SkinSelector"),
                  GameObject::Create("AnalyticsEventSender")})
                DontDestroyOnLoad(g);
            FindObjectByPath("PreviewScreenManager")->AddComponent<PreviewScreenManager>();
            FindObjectByPath("SkinSelector")->AddComponent<SkinSelector>();
            FindObjectByPath("AnalyticsEventSender")->AddComponent<AnalyticsEventSender>();
        }
        parts = scenes::menu::BuildMenuSkeleton();
        auto* container = GameObject::Create("PreviewContainer")->AddComponent<PreviewContainer>();
        container->_spretes = sprites;
        // The skeleton and the filled container exist by now, but the screen manager is added only
        // afterwards.
        if (extra) extra();
        scenes::menu::AddScreenManager(parts);
    });
}

void MenuWorld::LoadMenu() {
    engine().LoadScene("Menu");
    Frames(1);
}

void MenuWorld::Drag(Vector2 from, Vector2 to) {
    Down(from);
    Frames(1);
    Move(to);
    Frames(1);
    // A second frame passes without movement, so the finger is at rest when it lifts.
    Frames(1);
    Up(to);
    Frames(1);
}

GameObject* MenuWorld::Panel(ScreenType type) const {
    switch (type) {
    case ScreenType::MySkins:
        return parts.mySkins;
    case ScreenType::AllSkins:
        return parts.allSkins;
    case ScreenType::SideMenu:
        return parts.sideMenu;
    case ScreenType::Favorites:
        return parts.favorites;
    case ScreenType::FAQ:
        return parts.faq;
    case ScreenType::AboutApp:
        return parts.aboutApp;
    case ScreenType::FullCategory:
        return parts.fullCategory;
    case ScreenType::SkingName:
        return parts.skinName;
    }
    return nullptr;
}

CategoryCell* MenuWorld::Row(int index) {
    // Cells that are not visible are skipped even if their index matches. The cast also gives
    // nullptr when the item is shown by a cell of another type.
    for (auto* cell : parts.carousel->Cells())
        if (cell->IsVisible() && cell->Index() == index) return dynamic_cast<CategoryCell*>(cell);
    return nullptr;
}

} // namespace menutest
