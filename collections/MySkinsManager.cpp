#include "collections/MySkinsManager.h"

#include "app/LocalizationManager.h"
#include "collections/CollectionStore.h"
#include "collections/Extensions.h"
#include "collections/LocalSkinPreview.h"
#include "collections/OwnSkinFiles.h"
#include "collections/SkinNaming.h"
#include "collections/SkinPictureLimit.h"
#include "menu/ScreenManager.h"
#include "platform/assets/File.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/settings/PlayerPrefs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool SameRecord(const LocalSkinModel& a, const LocalSkinModel& b) {
    return a.ID == b.ID && a.pathToSkin == b.pathToSkin && a.pathToPreview == b.pathToPreview &&
           a.name == b.name;
}

} // namespace

std::shared_ptr<engine::Texture2D> MySkinsManager::ReadPicture(const std::string& path) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // An own skin's picture may have been replaced since: one far too large is refused from its header.
    texture->LoadImage(
        engine::File::ReadAllBytes(OwnSkinFiles::ResolvePath(path), engine::File::PictureLimit),
        kSkinPictureMaxPixels);
    return texture;
}

// A preview at the size its cell shows it (fitted, as the cell keeps its aspect): a stored one is
// 384 x 384 (0.59 MB decoded) where a cell shows about 150 pixels across, and the list keeps a
// screenful of them; it is shrunk as it is decoded, so the whole picture is never held. The app
// stores previews without alpha (a camera's picture): those are kept as RGB, a quarter less.
std::shared_ptr<engine::Texture2D> MySkinsManager::ReadPreview(const std::string& path,
                                                               engine::Vector2 cell) {
    const std::vector<uint8_t> bytes =
        engine::File::ReadAllBytes(OwnSkinFiles::ResolvePath(path), engine::File::PictureLimit);
    const auto format =
        engine::ImageCodec::HasAlpha(bytes) ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24;
    auto texture = std::make_shared<engine::Texture2D>(1, 1, format, false);
    texture->LoadImageFitted(bytes, kSkinPictureMaxPixels, static_cast<int>(std::ceil(cell.x)),
                             static_cast<int>(std::ceil(cell.y)));
    return texture;
}

// The stored list's size and hash: what the list was built from, without keeping a copy of its
// text (a thousand records are some 170 KB) to compare with once a second, nor copying it.
std::pair<size_t, size_t> MySkinsManager::StoredFingerprint() {
    return engine::PlayerPrefs::StringFingerprint(kLocalSkinsKey);
}

void MySkinsManager::Awake() {
    _instance = this;
    _localSkinsBase = Load();
    _shown = StoredFingerprint();
    InstntiateSkins();
}

void MySkinsManager::Update() {
    ShowPreviewsInView();
    // Another copy of the app may change the collection: look once a second (a cheap query), but
    // not while the user is marking entries.
    float now = engine::Time::UnscaledTime();
    if (_deleteMode || now - _lastLook < 1.0f) return;
    _lastLook = now;
    engine::PlayerPrefs::Refresh();
    if (StoredFingerprint() == _shown) return;
    _localSkinsBase = Load();
    _shown = StoredFingerprint();
    InstntiateSkins();
}

size_t MySkinsManager::PreviewsShown() const {
    size_t n = 0;
    for (size_t i = 0; i < _entries.size() && i < _previewShown.size(); ++i)
        n += _previewShown[i] && _entries[i] && _entries[i]->_image && _entries[i]->_image->sprite() &&
             _entries[i]->_image->sprite() != _missingPreview;
    return n;
}

namespace {

// Where the list is seen: its viewport (the content's parent) and how far from it an entry is.
struct ListView {
    engine::RectTransform* viewport = nullptr;
    bool onScreen = true;
    engine::Rect view{};

    explicit ListView(engine::Transform* content) {
        engine::Transform* parent = content ? content->parent() : nullptr;
        viewport = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
        onScreen = !viewport || viewport->gameObject()->activeInHierarchy();
        if (viewport) view = viewport->WorldRect();
    }
    // In pixels along the list, 0 inside the view; without a viewport every entry is in view.
    float Distance(const LocalSkinPreview* entry) const {
        if (!onScreen) return std::numeric_limits<float>::infinity();
        engine::RectTransform* cell = entry && viewport ? entry->gameObject()->rectTransform() : nullptr;
        if (!cell) return 0.0f;
        engine::Rect r = cell->WorldRect();
        if (r.yMax() < view.y) return view.y - r.yMax();
        if (r.y > view.yMax()) return r.y - view.yMax();
        return 0.0f;
    }
};

} // namespace

void MySkinsManager::FillList() {
    const auto& records = _localSkinsBase.LocalSkins;
    if (_entries.size() >= records.size()) return;
    if (_entries.size() >= _entriesAtOnce) {
        ListView list(_mySkinParrent);
        // Placed by the last layout: the entries made this frame are not (the first Update runs
        // in the frame of Awake), nor those made while the list was hidden. Unplaced, they all sit
        // in one spot and would count as in view: wait for a layout to set the last apart.
        if (engine::Time::FrameCount() == _filledInFrame || !list.onScreen || _entries.empty()) return;
        if (_entries.size() > 1 && _entries.front() && _entries.back()) {
            const engine::Rect first = _entries.front()->gameObject()->rectTransform()->WorldRect();
            const engine::Rect last = _entries.back()->gameObject()->rectTransform()->WorldRect();
            if (first.x == last.x && first.y == last.y) return;
        }
        if (list.Distance(_entries.back().Get()) > list.view.height * _previewReach) return;
    }
    const size_t end = std::min(records.size(), _entries.size() + _entriesAtOnce);
    for (size_t i = _entries.size(); i < end; ++i)
        AppendEntry(records[i]);
    _filledInFrame = engine::Time::FrameCount();
}

void MySkinsManager::ShowPreviewsInView() {
    FillList();
    if (_entries.empty()) return;
    ListView list(_mySkinParrent);
    const float reach = list.view.height * _previewReach;
    auto distance = [&](size_t i) { return list.Distance(_entries[i].Get()); };
    std::vector<std::pair<float, size_t>> wanted;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (!_entries[i] || !_entries[i]->_image) continue;
        float d = distance(i);
        if (_previewShown[i] && d > 2 * reach && _entries[i]->_image->sprite() != _missingPreview) {
            // Far out of view: its picture goes (the GPU copy with it).
            _entries[i]->_image->SetSprite(nullptr);
            _entries[i]->_image->SetEnabled(false);
            _previewShown[i] = false;
        } else if (!_previewShown[i] && d <= reach) {
            wanted.push_back({d, i});
        }
    }
    if (wanted.empty()) return;
    std::sort(wanted.begin(), wanted.end());
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<float>(_previewBudget));
    size_t decoded = 0;
    for (size_t k = 0; k < wanted.size() && (decoded == 0 || Clock::now() < until); ++k) {
        const size_t i = wanted[k].second;
        const LocalSkinModel& record = _localSkinsBase.LocalSkins[i];
        // An entry made this frame is placed by the next layout: its preview waits for its size.
        const engine::Rect cell = _entries[i]->_image->gameObject()->rectTransform()->WorldRect();
        if (list.viewport && (cell.width < 1 || cell.height < 1)) continue;
        ++decoded;
        std::shared_ptr<engine::Sprite> sprite = _missingPreview;
        try {
            sprite =
                Extensions::ConvertToSprite(ReadPreview(record.pathToPreview, {cell.width, cell.height}));
            ++_previewsDecoded;
        } catch (const std::exception& e) {
            engine::Debug::LogWarning("The preview of the own skin " + std::to_string(record.ID) +
                                      " cannot be shown: " + e.what());
        }
        _entries[i]->_image->SetSprite(sprite);
        _entries[i]->_image->SetEnabled(true);
        _previewShown[i] = true;
    }
}

LocalSkinsBase MySkinsManager::Load() const {
    return CollectionStore::LoadLocalSkins();
}

void MySkinsManager::Add(const LocalSkinModel& skin) {
    // The picture is copied in first: the record never names a file the user may move or delete.
    const OwnSkinFiles::Kept kept = OwnSkinFiles::KeepPicture(skin);
    LocalSkinModel record = skin;
    record.pathToSkin = kept.path;
    try {
        // Appended to the collection stored now: another copy may have added skins since this one read it.
        _localSkinsBase = CollectionStore::ChangeLocalSkins(
            [&](LocalSkinsBase& stored) { stored.LocalSkins.push_back(record); });
    } catch (...) {
        OwnSkinFiles::Discard(kept);
        throw;
    }
    _shown = StoredFingerprint();
    InstntiateSkins();
}

void MySkinsManager::AddAll(const std::vector<Imported>& skins) {
    if (skins.empty()) return;
    const std::size_t before = _localSkinsBase.LocalSkins.size();
    // The entries made so far show the first records, in order.
    const bool listed = _entries.size() <= before;
    // Appended, in one change, to the collection stored now: another copy may have added skins.
    LocalSkinsBase stored = CollectionStore::ChangeLocalSkins([&](LocalSkinsBase& s) {
        for (const Imported& imported : skins)
            s.LocalSkins.push_back(imported.record);
    });
    // Only the new entries when the rest is what the list shows: it may already hold hundreds.
    const bool same = listed && stored.LocalSkins.size() == before + skins.size() &&
                      std::equal(_localSkinsBase.LocalSkins.begin(), _localSkinsBase.LocalSkins.end(),
                                 stored.LocalSkins.begin(), SameRecord);
    _localSkinsBase = std::move(stored);
    _shown = StoredFingerprint();
    if (!same) return InstntiateSkins();
    // The new entries join as the list is filled (at once when it is short or its end in view).
    ShowPreviewsInView();
}

const LocalSkinModel* MySkinsManager::RecordOf(const LocalSkinPreview* entry) const {
    for (size_t i = 0; i < _entries.size() && i < _localSkinsBase.LocalSkins.size(); ++i)
        if (entry && _entries[i].Get() == entry) return &_localSkinsBase.LocalSkins[i];
    return nullptr;
}

bool MySkinsManager::Rename(const LocalSkinModel& record, const std::string& name) {
    bool found = false;
    // In the collection stored now, which another copy may have changed since this one read it.
    _localSkinsBase = CollectionStore::ChangeLocalSkins([&](LocalSkinsBase& stored) {
        auto& records = stored.LocalSkins;
        auto it = std::find_if(records.begin(), records.end(),
                               [&](const LocalSkinModel& r) { return SameRecord(r, record); });
        found = it != records.end();
        if (found) it->name = name;
    });
    _shown = StoredFingerprint();
    InstntiateSkins();
    return found;
}

void MySkinsManager::StartRename(LocalSkinPreview* entry) {
    const LocalSkinModel* record = RecordOf(entry);
    if (!record || !SkinNaming::_instance) return;
    SkinNaming::_instance->SetForRename(*record, entry);
    if (ScreenManager* screens = ScreenManager::_instnce.Get()) screens->OpenSkinNamer();
}

void MySkinsManager::InstntiateSkins() {
    // As many entries as before, so a list scrolled far down stays where it was.
    const size_t had = _entries.size();
    for (auto& entry : _instantiatedSkins)
        if (entry) engine::Destroy(entry.Get());
    _instantiatedSkins.clear();
    _entries.clear();
    _previewShown.clear();
    _previewsDecoded = 0;
    FillList();
    const auto& records = _localSkinsBase.LocalSkins;
    while (_entries.size() < std::min(had, records.size()))
        AppendEntry(records[_entries.size()]);
}

void MySkinsManager::AppendEntry(const LocalSkinModel& record) {
    engine::GameObject* entry = engine::Instantiate(_mySkinTemplate, _mySkinParrent);
    auto* preview = entry->GetComponentInChildren<LocalSkinPreview>(true);
    if (!preview) throw std::logic_error("MySkinsManager: the entry template has no LocalSkinPreview");

    // Only whether the picture is there: it is decoded when the skin is opened.
    std::error_code ec;
    const std::string skinPath = OwnSkinFiles::ResolvePath(record.pathToSkin);
    const bool present = !skinPath.empty() && fs::is_regular_file(skinPath, ec);
    if (!present)
        // The picture it was made from is gone: keep the record, show that it is missing.
        engine::Debug::LogWarning("The own skin " + std::to_string(record.ID) +
                                  " cannot be shown: its picture " + record.pathToSkin + " is gone");
    preview->SetUp(present ? nullptr : _missingPreview, nullptr, record.ID, record.name);
    preview->_skinPath = present ? skinPath : std::string();
    // The placeholder stays; a preview is read once the entry comes into view.
    if (preview->_image) preview->_image->SetEnabled(!present);
    if (_deleteMode) preview->StartSelectToDeleteMode();
    _instantiatedSkins.emplace_back(entry);
    _entries.emplace_back(preview);
    _previewShown.push_back(!present);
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

    // The collection first: should a file removal fail, no record points at a removed file. The
    // records go from the collection stored now, which another copy may have added to.
    _localSkinsBase = CollectionStore::ChangeLocalSkins([&](LocalSkinsBase& stored) {
        std::erase_if(stored.LocalSkins, [&](const LocalSkinModel& r) {
            return std::any_of(removed.begin(), removed.end(),
                               [&](const LocalSkinModel& g) { return SameRecord(r, g); });
        });
    });
    _shown = StoredFingerprint();
    // Their previews and kept pictures go too, unless a remaining record shows the same file.
    OwnSkinFiles::RemoveFilesOf(removed, _localSkinsBase.LocalSkins);
    _selectedSkins.clear();
    InstntiateSkins();
    EndDeleteMode();
}
