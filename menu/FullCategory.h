#pragma once
#include "catalogue/Skin.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

#include <string>

class FullCategoryScrollView;

// The grid panel: every skin of one category in rows of three under a header with its title.
// Filling it also makes the category the browsing category and remembers it for the return
// from the preview.
class FullCategory : public engine::Component {
    SKINSHELF_COMPONENT(FullCategory)
public:
    static inline engine::Ref<FullCategory> _instance;

    // Set with the scene.
    engine::Ref<FullCategoryScrollView> _fullCategoryScrollView;
    engine::Ref<engine::Text> _categoryTitle;

    void OpenCategory(SkinArray skins, const std::string& categoryTitle);
    // Fills the grid, the browsing category and the remembered category as OpenCategory does, but
    // reports nothing: the search refills it on every keystroke.
    void ShowSkins(SkinArray skins, const std::string& title);
    // Scrolls the grid to its first row.
    void SelectCell();

    const SkinArray& CategorySkins() const { return _categorySckins; }

    static constexpr int kRowLength = 3;

    void Awake() override { _instance = this; }

private:
    SkinArray _categorySckins;
};
