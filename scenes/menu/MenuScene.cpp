// The "Menu" scene: the panels of the menu, one shown at a time by ScreenManager, the side menu,
// the carousel and the grid; then the parts of the catalogue and of the personal collections.
#include "menu/CategoriesScrollView.h"
#include "menu/ScreenManager.h"
#include "painting/PaintingKeptNotice.h"
#include "platform/ui/Button.h"
#include "scenes/Scenes.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/menu/PrivacyPage.h"

namespace scenes {

using namespace engine;
namespace style = kit::style;

MenuParts menu::BuildMenuSkeleton() {
    MenuParts parts;
    parts.canvas = kit::MakeCanvas("Canvas", 0);
    Transform* canvas = parts.canvas->transform();
    Image* backdrop = kit::MakePanel("Backdrop", canvas, style::Background, 0);
    kit::Fill(backdrop->rectTransform());

    // Every panel is active while the scene is built, so each component wakes with the scene;
    // the screen manager shows the remembered one when it starts.
    parts.allSkins = menu::MakeMenuPanel("AllSkins", canvas, "MenuAllSkins", false);
    GameObject* header = menu::Header(parts.allSkins);
    Button* openMenu = kit::MakeIconButton("Menu", header->transform(), kit::Icon::Menu);
    kit::At(openMenu->rectTransform(), {0, 0.5f}, {style::Margin, 0}, {style::IconButton, style::IconButton},
            {0, 0.5f});
    menu::CallManager(openMenu, MANAGER_OPERATION(OpenSideMenu));
    Button* openFaq = kit::MakeIconButton("Faq", header->transform(), kit::Icon::Question);
    kit::At(openFaq->rectTransform(), {1, 0.5f}, {-style::Margin, 0}, {style::IconButton, style::IconButton},
            {1, 0.5f});
    menu::CallManager(openFaq, MANAGER_OPERATION(OpenFAQ));
    parts.carousel = menu::BuildCarousel(parts.allSkins);

    parts.fullCategory = menu::MakeMenuPanel("FullCategory", canvas, "");
    menu::BuildGrid(parts.fullCategory);
    menu::BuildSearch(parts.allSkins, parts.fullCategory);
    parts.mySkins = menu::MakeMenuPanel("MySkins", canvas, "MenuMySkins");
    parts.favorites = menu::MakeMenuPanel("Favorites", canvas, "MenuFavorites");
    parts.skinName = menu::MakeMenuPanel("SkinName", canvas, "MenuNaming");
    parts.faq = menu::MakeMenuPanel("FAQ", canvas, "MenuFaq");
    menu::FillFaq(parts.faq);
    parts.aboutApp = menu::MakeMenuPanel("AboutApp", canvas, "MenuAbout");
    menu::FillAbout(parts.aboutApp);
    for (GameObject* panel : {parts.mySkins, parts.favorites, parts.faq, parts.aboutApp})
        menu::AddSideMenuButton(panel);
    // Over every panel.
    parts.sideMenu = menu::BuildSideMenu(canvas);

    parts.overlayCanvas = kit::MakeCanvas("OverlayCanvas", 10);
    return parts;
}

ScreenManager* menu::AddScreenManager(const MenuParts& parts) {
    auto* manager = kit::MakeRect("ScreenManager", parts.canvas->transform())->AddComponent<ScreenManager>();
    manager->_allSkins = parts.allSkins;
    manager->_mySkins = parts.mySkins;
    manager->_favorites = parts.favorites;
    manager->_sideMenu = parts.sideMenu;
    manager->_faq = parts.faq;
    manager->_aboutApp = parts.aboutApp;
    manager->_fullCategory = parts.fullCategory;
    manager->_skinName = parts.skinName;
    return manager;
}

void BuildMenuScene() {
    MenuParts parts = menu::BuildMenuSkeleton();
    AddCatalogueParts(parts);
    AddCollectionsPanels(parts);
    // Under the permission dialog, which its install may call up.
    SkinPackPanel* skinPack = menu::BuildSkinPackDialog(parts.overlayCanvas->transform());
    // The first-launch permission request is made here; its dialog waits for the consent.
    BuildPermissionDialog(parts.overlayCanvas->transform(), parts.consentWindow);
    // Over everything, the consent included: its link opens the policy.
    menu::PrivacyPage* privacy = menu::BuildPrivacyPage(parts.overlayCanvas->transform());
    menu::AddSideMenuExtras(parts.sideMenu, privacy);
    menu::AddSkinPackEntry(parts.sideMenu, skinPack);
    menu::AddSearchPackButton(parts.fullCategory, skinPack);
    menu::AddMarkedPackButtons(parts.favoriteSystem, parts.mySkinsManager, skinPack);
    menu::AddScreenManager(parts);
    GameObject::Create("PaintingKeptNotice")->AddComponent<PaintingKeptNotice>();
    BuildSaveFailurePopUp(parts.overlayCanvas->transform());
}

} // namespace scenes
