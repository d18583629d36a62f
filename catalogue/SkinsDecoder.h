#pragma once
#include "catalogue/Skin.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>

class CategoriesScrollView;

// The catalogue of the menu scene. At creation it hands the carousel its rows (the banner, then
// one row per category); the skin cells get a category's skins by title from it. Parse, SortNew
// and SortDelete rewrite the catalogue in place; nothing in the app starts them (maintenance).
class SkinsDecoder : public engine::Component {
    SKINSHELF_COMPONENT(SkinsDecoder)
public:
    // The catalogue, complete when the component is created.
    std::shared_ptr<AllSkins> _skins = std::make_shared<AllSkins>();
    engine::Ref<CategoriesScrollView> _categoriesScrollView;

    void SetUpCategories();
    // The skins of the first category titled exactly `title` (the catalogue's own array); throws
    // std::out_of_range when there is none.
    SkinArray ReturnCategory(const std::string& title);
    // Removes repeated skins (same id) from every category, keeping the first of each.
    void SortNew();
    // Removes the skins listed by title for each of the first six positions (SortDeleteTitles).
    void SortDelete();
    // Scrolls the carousel as the scene's controls ask.
    void SelectCell();
    // Replaces the catalogue with the one in the text resource "data", a frame later.
    engine::Routine Parse();

    static std::string LoadResourceTextfile(const std::string& path);

    void Awake() override { SetUpCategories(); }
};
