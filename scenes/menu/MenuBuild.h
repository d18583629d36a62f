#pragma once
// The pieces the "Menu" scene builder puts together (scenes/menu/*.cpp). Sizes are canvas units of
// the 1080 x 1920 reference canvas.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuParts.h"

#include <string>

class CategoriesScrollView;
class FullCategory;
class ScreenManager;
class SkinSearchPanel;
class LocalSkinPreview;
class SkinPackPanel;

namespace scenes::menu {

// Everything of the menu scene but the parts of the catalogue and of the collections and the
// screen manager: the canvases, the eight panels, the side menu, the carousel and the grid.
MenuParts BuildMenuSkeleton();
// The screen manager over the skeleton's panels. It is made after every other part of the scene:
// components start in creation order, and its start (which reopens the remembered panel and fills
// the grid again) must come after the others' starts, which may set the browsing category.
ScreenManager* AddScreenManager(const MenuParts& parts);

// A click listener that calls an operation of the menu's screen manager, found through
// ScreenManager._instnce when the control is pressed; named "ScreenManager.<operation>".
void CallManager(engine::Button* button, void (ScreenManager::*operation)(), const std::string& name);
#define MANAGER_OPERATION(Operation) &ScreenManager::Operation, "ScreenManager." #Operation

// Carousel rows and grid rows, in canvas units.
inline constexpr float kCarouselRowHeight = 520;
inline constexpr float kGridRowHeight = 420;

// Gives a label the text of `key` in the display language (a LocalizationUnit on its object).
engine::Text* Localize(engine::Text* label, const std::string& key);

// A full-screen panel with a header titled by `titleKey` (child "Header", its "Title"; no key: the
// panel sets its title itself) and an empty child "Body" below it. With `back`, the header has a
// back control (ScreenManager.Back).
engine::GameObject* MakeMenuPanel(const std::string& name, engine::Transform* canvas,
                                  const std::string& titleKey, bool back = true);
engine::GameObject* Body(engine::GameObject* panel);
// Puts the side-menu button at the right end of a panel's header, so every panel leads to
// the other panels.
void AddSideMenuButton(engine::GameObject* panel);
engine::GameObject* Header(engine::GameObject* panel);

// The side menu: a drawer at the left edge (its open place) with the entries and a dimmed scrim
// beside it; both slide together.
engine::GameObject* BuildSideMenu(engine::Transform* canvas);
void FillFaq(engine::GameObject* faqPanel);
// The in-app privacy policy over the menu (scenes/menu/PrivacyPage.cpp); the consent's link and
// the side menu open it.
class PrivacyPage;
PrivacyPage* BuildPrivacyPage(engine::Transform* overlay);
// Side-menu entries that lead outside the panels: the privacy policy.
void AddSideMenuExtras(engine::GameObject* sideMenu, PrivacyPage* page);
// The skin pack page over the menu (scenes/menu/SkinPackDialog.cpp) and its side-menu entry.
SkinPackPanel* BuildSkinPackDialog(engine::Transform* overlay);
void AddSkinPackEntry(engine::GameObject* sideMenu, SkinPackPanel* dialog);
// The search bar's button that makes a pack of the search results.
void AddSearchPackButton(engine::GameObject* gridPanel, SkinPackPanel* dialog);
// The "Skin pack…" buttons of the selection modes of Favourites and My skins: the marked skins.
void AddMarkedPackButtons(FavoriteSystem* favorites, MySkinsManager* mySkins, SkinPackPanel* dialog);
void FillAbout(engine::GameObject* aboutPanel);

// The carousel in the body of the "all skins" panel; its scroller's object is tagged "Vertical".
CategoriesScrollView* BuildCarousel(engine::GameObject* allSkinsPanel);
engine::GameObject* BuildCarouselRow(engine::Transform* parent);
engine::GameObject* BuildStripItem(engine::Transform* parent);
engine::GameObject* BuildBanner(engine::Transform* row);

// The grid panel's content: the grid list, its header title and the FullCategory component.
FullCategory* BuildGrid(engine::GameObject* gridPanel);
engine::GameObject* BuildGridRow(engine::Transform* parent);
// The search: its button in the carousel's header, its field and count in the grid's header.
SkinSearchPanel* BuildSearch(engine::GameObject* allSkinsPanel, engine::GameObject* gridPanel);

// An own skin's rename controls: the long press and right click on its card, and a pencil button
// in its delete-mode overlay.
void AddRenameControls(engine::GameObject* card, engine::Transform* overlay, LocalSkinPreview* entry);

// Takes the drags that begin on it and does nothing with them, so a swipe over the side menu's
// entries is never mistaken for a tap on one of them.
class DragSink : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
    SKINSHELF_COMPONENT(DragSink)
public:
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
};

} // namespace scenes::menu
