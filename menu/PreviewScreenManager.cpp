/*
 * Holds the grid's category and search query in an object that survives scene changes, and refills
 * the grid from them.
 */
#include "menu/PreviewScreenManager.h"

#include "menu/FullCategory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

void PreviewScreenManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    engine::Application::SetTargetFrameRate(60);
    _instance = this;
}

void PreviewScreenManager::SetCategory(SkinArray skins, const std::string& title) {
    _skins = std::move(skins);
    _title = title;
    _searchQuery.clear();
}

void PreviewScreenManager::OpenCategory() {
    // While no restorer is set, a remembered query falls through to the stored skins and title.
    if (!_searchQuery.empty() && _restoreSearch) {
        _restoreSearch(_searchQuery);
        return;
    }
    FullCategory::_instance->OpenCategory(_skins, _title);
}
