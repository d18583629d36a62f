#include "collections/MySkinsManager.h"

#include "app/LocalizationManager.h"
#include "collections/Extensions.h"
#include "collections/LocalSkinPreview.h"
#include "collections/SkinNaming.h"
#include "menu/ScreenManager.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::shared_ptr<engine::Texture2D> ReadPicture(const std::string& path) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->LoadImage(engine::File::ReadAllBytes(path));
    return texture;
}

// Only previews the app made (directly in its data folder) are ever removed.
bool IsOwnPreviewFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(engine::Application::PersistentDataPath(), ec);
    if (ec) return false;
    fs::path file = fs::weakly_canonical(path, ec);
    return !ec && file.parent_path() == folder && fs::is_regular_file(file, ec);
}

} // namespace

void MySkinsManager::Awake() {
    _instance = this;
    _localSkinsBase = Load();
    InstntiateSkins();
}

LocalSkinsBase MySkinsManager::Load() const {
    std::string stored = engine::PlayerPrefs::GetString(kLocalSkinsKey, "");
    if (stored.empty()) return {};
    return engine::JsonUtility::FromJson<LocalSkinsBase>(stored);
}

void MySkinsManager::Store() {
    engine::PlayerPrefs::SetString(kLocalSkinsKey, engine::JsonUtility::ToJson(_localSkinsBase));
    engine::PlayerPrefs::Save();
}

void MySkinsManager::Add(const LocalSkinModel& skin) {
    _localSkinsBase.LocalSkins.push_back(skin);
    Store();
    InstntiateSkins();
}

void MySkinsManager::AddAll(const std::vector<Imported>& skins) {
    if (skins.empty()) return;
    auto& records = _localSkinsBase.LocalSkins;
    bool listed = _entries.size() == records.size();
    for (const Imported& s : skins)
        records.push_back(s.record);
    Store();
    // Only the new entries: the list may already hold hundreds.
    if (!listed) return InstntiateSkins();
    for (const Imported& s : skins)
        AppendEntry(s.record, s.preview, s.skin);
}

const LocalSkinModel* MySkinsManager::RecordOf(const LocalSkinPreview* entry) const {
    for (size_t i = 0; i < _entries.size() && i < _localSkinsBase.LocalSkins.size(); ++i)
        if (entry && _entries[i].Get() == entry) return &_localSkinsBase.LocalSkins[i];
    return nullptr;
}

bool MySkinsManager::Rename(const LocalSkinModel& record, const std::string& name) {
    auto& records = _localSkinsBase.LocalSkins;
    auto it = std::find_if(records.begin(), records.end(), [&](const LocalSkinModel& r) {
        return r.ID == record.ID && r.pathToSkin == record.pathToSkin &&
               r.pathToPreview == record.pathToPreview && r.name == record.name;
    });
    if (it == records.end()) return false;
    it->name = name;
    Store();
    InstntiateSkins();
    return true;
}

void MySkinsManager::StartRename(LocalSkinPreview* entry) {
    const LocalSkinModel* record = RecordOf(entry);
    if (!record || !SkinNaming::_instance) return;
    SkinNaming::_instance->SetForRename(*record, entry);
    if (ScreenManager* screens = ScreenManager::_instnce.Get()) screens->OpenSkinNamer();
}

void MySkinsManager::InstntiateSkins() {
    for (auto& entry : _instantiatedSkins)
        if (entry) engine::Destroy(entry.Get());
    _instantiatedSkins.clear();
    _entries.clear();
    for (const LocalSkinModel& record : _localSkinsBase.LocalSkins)
        AppendEntry(record);
}

void MySkinsManager::AppendEntry(const LocalSkinModel& record,
                                 std::shared_ptr<engine::Texture2D> previewPicture,
                                 std::shared_ptr<engine::Texture2D> skin) {
    engine::GameObject* entry = engine::Instantiate(_mySkinTemplate, _mySkinParrent);
    auto* preview = entry->GetComponentInChildren<LocalSkinPreview>(true);
    if (!preview) throw std::logic_error("MySkinsManager: the entry template has no LocalSkinPreview");

    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite =
            Extensions::ConvertToSprite(previewPicture ? previewPicture : ReadPicture(record.pathToPreview));
        if (!skin) skin = ReadPicture(record.pathToSkin);
    } catch (const std::exception& e) {
        // The user may have deleted the picture: keep the record, show that it is missing.
        engine::Debug::LogWarning("The own skin " + std::to_string(record.ID) +
                                  " cannot be shown: " + e.what());
        sprite = _missingPreview;
        skin = nullptr;
    }
    preview->SetUp(sprite, skin, record.ID, record.name);
    if (_deleteMode) preview->StartSelectToDeleteMode();
    _instantiatedSkins.emplace_back(entry);
    _entries.emplace_back(preview);
}

void MySkinsManager::StartSelect() {
    _selectedSkins.clear();
}

void MySkinsManager::AddToSelected(LocalSkinPreview* localSkinPreview) {
    _selectedSkins.emplace_back(localSkinPreview);
}

void MySkinsManager::RemoveToSelected(LocalSkinPreview* localSkinPreview) {
    std::erase_if(_selectedSkins,
                  [&](const engine::Ref<LocalSkinPreview>& s) { return s.Get() == localSkinPreview; });
}

void MySkinsManager::StartDeleteMode() {
    StartSelect();
    _deleteMode = true;
    for (auto& e : _entries)
        if (e) e->StartSelectToDeleteMode();
    if (_deleteModeBar) _deleteModeBar->SetActive(true);
    if (_normalTools) _normalTools->SetActive(false);
}

void MySkinsManager::EndDeleteMode() {
    _deleteMode = false;
    for (auto& e : _entries)
        if (e) e->OffSelectToDeleteMode();
    StartSelect();
    if (_deleteModeBar) _deleteModeBar->SetActive(false);
    if (_normalTools) _normalTools->SetActive(true);
    if (_deleteConfirm) _deleteConfirm->SetActive(false);
}

void MySkinsManager::AskDelete() {
    size_t marked =
        std::count_if(_selectedSkins.begin(), _selectedSkins.end(), [](auto& s) { return bool(s); });
    if (marked == 0) return;
    if (_deleteConfirmText) {
        std::string text = "Delete the marked skins: {0}?";
        if (LocalizationManager::_instance)
            if (auto v = LocalizationManager::_instance->GetLocalizedValue("MySkinsDeleteConfirm")) text = *v;
        if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(marked));
        _deleteConfirmText->SetText(text);
    }
    _deleteConfirm->SetActive(true);
}

void MySkinsManager::CancelDelete() {
    if (_deleteConfirm) _deleteConfirm->SetActive(false);
}

void MySkinsManager::ConfirmDelete() {
    if (_deleteConfirm) _deleteConfirm->SetActive(false);
    auto& records = _localSkinsBase.LocalSkins;
    std::vector<bool> doomed(records.size(), false);
    for (auto& marked : _selectedSkins) {
        if (!marked) continue;
        for (size_t i = 0; i < _entries.size() && i < records.size(); ++i)
            if (_entries[i] == marked) doomed[i] = true;
    }
    std::vector<LocalSkinModel> kept, removed;
    for (size_t i = 0; i < records.size(); ++i)
        (doomed[i] ? removed : kept).push_back(records[i]);
    if (removed.empty()) {
        EndDeleteMode();
        return;
    }

    // The collection first: should a file removal fail, no record points at a removed file.
    records = std::move(kept);
    Store();
    for (const LocalSkinModel& gone : removed) {
        // Two records may share one preview (same number): keep it while another shows it.
        bool shared = std::any_of(records.begin(), records.end(), [&](const LocalSkinModel& r) {
            return r.pathToPreview == gone.pathToPreview;
        });
        if (shared || !IsOwnPreviewFile(gone.pathToPreview)) continue;
        std::error_code ec;
        fs::remove(gone.pathToPreview, ec);
        if (ec)
            engine::Debug::Log("The preview " + gone.pathToPreview +
                               " could not be removed: " + ec.message());
    }
    _selectedSkins.clear();
    InstntiateSkins();
    EndDeleteMode();
}
