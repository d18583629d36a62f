#include "menu/SkinSearchPanel.h"

#include "app/LocalizationManager.h"
#include "catalogue/SkinsDecoder.h"
#include "menu/FullCategory.h"
#include "menu/PreviewScreenManager.h"
#include "menu/ScreenManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

using namespace engine;

namespace {

// The text of `key` with "{0}" replaced by `value`; `fallback` when the table has no such key.
std::string Format(const char* key, const char* fallback, const std::string& value) {
    std::string text = LocalizationManager::TextOr(key, fallback);
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

} // namespace

void SkinSearchPanel::Awake() {
    _instance = this;
    // The survivor that remembers the menu's panels knows nothing of the search: it is told how
    // to bring a remembered search back.
    PreviewScreenManager::_restoreSearch = [this](const std::string& query) { Restore(query); };
    Wire();
    ShowLook(false);
}

void SkinSearchPanel::OnDestroy() {
    if (!_instance || _instance.Get() == this) PreviewScreenManager::_restoreSearch = nullptr;
}

void SkinSearchPanel::Wire() {
    if (_wired || !_field) return;
    _wired = true;
    _field->onValueChanged.AddListener("SkinSearchPanel.Search",
                                       [this](std::string query) { Search(query); });
}

void SkinSearchPanel::SetCatalogue(std::shared_ptr<const AllSkins> catalogue) {
    _catalogue = std::move(catalogue);
    _search = SkinSearch(_catalogue);
}

void SkinSearchPanel::Open() {
    Show("");
}

void SkinSearchPanel::Restore(std::string query) {
    Show(std::move(query));
}

void SkinSearchPanel::Show(std::string query) {
    Wire();
    // The catalogue may have been replaced since the last search: index the one there is now.
    if (!_catalogue || _search.SkinCount() == 0)
        if (auto* decoder = FindObjectOfType<SkinsDecoder>()) _search = SkinSearch(decoder->_skins);
    if (ScreenManager* manager = ScreenManager::_instnce.Get())
        if (manager->CurrentScreen() != ScreenType::FullCategory) manager->OpenFullCategory();
    _open = true;
    ShowLook(true);
    if (_field) {
        _field->SetTextWithoutNotify(query);
        _field->ActivateInputField();
    }
    Search(query);
}

void SkinSearchPanel::Close() {
    if (!_open) return;
    _open = false;
    ShowLook(false);
    PreviewScreenManager::_instance->SetSearch("");
    if (ScreenManager* manager = ScreenManager::_instnce.Get()) manager->OpenMainScreen();
}

void SkinSearchPanel::Search(std::string query) {
    if (!_open) return;
    _results = _search.FindSkins(query);
    FullCategory::_instance->ShowSkins(_results, query);
    PreviewScreenManager::_instance->SetSearch(query);
    bool typed = query.find_first_not_of(" \t") != std::string::npos;
    if (_count) {
        _count->gameObject()->SetActive(typed);
        _count->SetText(Format("SearchFound", "Found: {0}", std::to_string(_results->size())));
    }
    if (_nothingFound) {
        // Before the first letter the empty grid says what can be typed.
        _nothingFound->SetActive(!typed || _results->empty());
        if (auto* label = _nothingFound->GetComponentInChildren<Text>(true))
            label->SetText(typed ? Format("SearchNothing", "No skins found for \u201c{0}\u201d", query)
                                 : Format("SearchHint", "Type a skin's or a category's name", ""));
    }
}

void SkinSearchPanel::Update() {
    if (_open && Input::GetKeyDown(KeyCode::Escape)) Close();
}

void SkinSearchPanel::OnDisable() {
    // The grid panel was left (back, the side menu, the preview): the next category it shows
    // gets its own header. The remembered query stays for the return from the preview.
    _open = false;
    ShowLook(false);
}

void SkinSearchPanel::ShowLook(bool searching) {
    if (_searchBar) _searchBar->SetActive(searching);
    if (_title) _title->SetActive(!searching);
    if (_nothingFound && !searching) _nothingFound->SetActive(false);
    if (_field && !searching) _field->DeactivateInputField();
}
