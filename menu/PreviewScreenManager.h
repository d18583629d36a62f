#pragma once
#include "catalogue/Skin.h"
#include "menu/ScreenType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <functional>
#include <string>

// Remembers, across a visit to the preview, which menu panel was shown and which category the
// grid showed, so the menu reopens where the user left it. Its object survives scene changes;
// the boot scene creates the one of the run.
class PreviewScreenManager : public engine::Component {
    SKINSHELF_COMPONENT(PreviewScreenManager)
public:
    static inline engine::Ref<PreviewScreenManager> _instance;

    ::ScreenType ScreenType() const { return _screenType; }
    void SetScreen(::ScreenType screenType) { _screenType = screenType; }
    // Remembers the grid's category; it replaces a remembered search.
    void SetCategory(SkinArray skins, const std::string& title);
    // Remembers that the grid shows the skins found for `query` (after SetCategory).
    void SetSearch(std::string query) { _searchQuery = std::move(query); }
    const std::string& SearchQuery() const { return _searchQuery; }
    // Fills the grid again with the remembered category, or runs the remembered search again
    // through the restorer the menu's search panel sets while it lives.
    void OpenCategory();
    static inline std::function<void(const std::string& query)> _restoreSearch;

    const SkinArray& Skins() const { return _skins; }
    const std::string& Title() const { return _title; }

    void Awake() override;

private:
    ::ScreenType _screenType = ::ScreenType::AllSkins;
    SkinArray _skins;
    std::string _title;
    std::string _searchQuery;
};
