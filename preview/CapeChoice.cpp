/*
 * Keeps the cape on the model in step with the skin on show. Update compares the skin's name with
 * _shownSkin and, on a change, loads that skin's cape; the keys and Import change _chosen or
 * _asElytra instead. These paths meet in Apply, which finds the picture, passes it to _wear,
 * stores the choice if asked and refreshes the controls through Show. A key's prefix tells Picture
 * where to look: in _shipped, which Start fills, or among the own capes, cached in _read.
 */
#include "preview/CapeChoice.h"

#include "app/LocalizationManager.h"
#include "collections/OwnCapes.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/services/Gallery.h"
#include "platform/services/Toast.h"

#include <algorithm>
#include <cctype>

namespace {

const auto Localized = &LocalizationManager::TextOr;
constexpr const char* kOwn = "own:";
constexpr const char* kShipped = "shipped:";

// Looks up Cape_ plus the raw name, with the capitalised name as the fallback: "blue" asks for
// Cape_blue and falls back to Blue. The cast to unsigned char matters because toupper is undefined
// for most negative values.
std::string ShippedName(const std::string& name) {
    std::string shown = name;
    if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
    return Localized("Cape_" + name, shown);
}

} // namespace

void CapeChoice::Start() {
    try {
        _shipped = engine::Resources::LoadAll(kShippedFolder);
    } catch (const std::exception& e) {
        // Not fatal: _shipped stays empty and the list offers no cape and the own ones.
        engine::Debug::LogWarning(std::string("The packaged capes were not found: ") + e.what());
    }
    Show();
}

void CapeChoice::Update() {
    std::string skin = _skin ? _skin() : std::string();
    // _skinRead makes the first frame count as a change even when the skin's name is empty and so
    // equals the initial _shownSkin.
    if (!_skinRead || skin != _shownSkin) {
        // Another skin on show: it wears the cape it remembers, or none.
        _skinRead = true;
        _shownSkin = skin;
        _chosen.clear();
        _asElytra = false;
        if (!skin.empty()) {
            try {
                if (auto worn = OwnCapes::CapeOf(skin)) {
                    _chosen = worn->cape;
                    _asElytra = worn->elytra;
                }
            } catch (const std::exception& e) {
                engine::Debug::LogWarning(std::string("The skin's cape was not read: ") + e.what());
            }
        }
        // False because the choice was just read from the skin; after a failed read it also keeps
        // the stored cape from being overwritten with none.
        Apply(false);
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) Next();
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) ToggleElytra();
}

std::vector<CapeChoice::Option> CapeChoice::Options() const {
    std::vector<Option> options{{"", Localized("CapeNone", "No cape")}};
    try {
        for (const LocalCapeModel& cape : OwnCapes::List())
            options.push_back({kOwn + std::to_string(cape.ID), cape.name});
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("The own capes were not read: ") + e.what());
    }
    for (const auto& cape : _shipped)
        options.push_back({kShipped + cape->name(), ShippedName(cape->name())});
    return options;
}

void CapeChoice::Next() {
    std::vector<Option> options = Options();
    auto it =
        std::find_if(options.begin(), options.end(), [this](const Option& o) { return o.key == _chosen; });
    // One past the current option, wrapped by the modulo below: with 4 options, index 3 gives 4 %
    // 4 = 0, no cape. An unknown key also starts at 0. Options holds at least the no-cape entry,
    // so the divisor is not zero.
    size_t at = it == options.end() ? 0 : static_cast<size_t>(it - options.begin()) + 1;
    Choose(options[at % options.size()].key);
}

void CapeChoice::Choose(const std::string& key) {
    _chosen = key;
    Apply(true);
}

void CapeChoice::ToggleElytra() {
    _asElytra = !_asElytra;
    Apply(true);
}

void CapeChoice::AddCape() {
    try {
        services::Gallery::Instance().GetImageFromGallery(
            [self = engine::Ref<CapeChoice>(this)](const std::optional<std::string>& path) {
                // The Ref covers an answer that comes after this component is gone; without a path
                // the cape worn stays.
                if (self && path) self->Import(*path);
            },
            Localized("CapePick", "Pick a cape picture"), "image/*");
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("The cape picker did not open: ") + e.what());
        services::Toast::Instance().Show(Localized("CapeNotKept", "The cape could not be saved"));
    }
}

bool CapeChoice::Import(const std::string& path) {
    OwnCapes::Imported imported = OwnCapes::ImportForUser(path);
    services::Toast::Instance().Show(imported.message);
    if (!imported.cape) return false;
    Choose(kOwn + std::to_string(imported.cape->ID));
    return true;
}

void CapeChoice::DeleteCape() {
    if (!_chosen.starts_with(kOwn)) return;
    try {
        int id = std::stoi(_chosen.substr(std::string(kOwn).size()));
        OwnCapes::Delete(id);
        // Erased while _chosen still names the picture, since the clear below loses the key.
        _read.erase(_chosen);
        services::Toast::Instance().Show(Localized("CapeDeleted", "Cape deleted"));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("The cape was not deleted: ") + e.what());
        services::Toast::Instance().Show(Localized("CapeNotDeleted", "The cape could not be deleted"));
        // The failed cape stays chosen and worn.
        return;
    }
    _chosen.clear();
    Apply(false);
}

std::shared_ptr<engine::Texture2D> CapeChoice::Picture(const std::string& key) {
    if (key.starts_with(kShipped)) {
        std::string name = key.substr(std::string(kShipped).size());
        for (const auto& cape : _shipped)
            if (cape->name() == name) return cape;
        return nullptr;
    }
    if (!key.starts_with(kOwn)) return nullptr;
    if (auto it = _read.find(key); it != _read.end()) return it->second;
    int id = 0;
    try {
        id = std::stoi(key.substr(std::string(kOwn).size()));
    } catch (const std::exception&) {
        return nullptr;
    }
    for (const LocalCapeModel& cape : OwnCapes::List()) {
        if (cape.ID != id) continue;
        try {
            return _read[key] = OwnCapes::LoadPicture(cape);
        } catch (const CapeRefused& e) {
            engine::Debug::LogWarning(std::string("The cape's picture did not read: ") + e.what());
            services::Toast::Instance().Show(Localized("CapeGone", "The cape's picture is gone"));
            // Caching null keeps the failed read and its toast from repeating each time the strip
            // is rebuilt.
            return _read[key] = nullptr;
        }
    }
    return nullptr;
}

void CapeChoice::Apply(bool remember) {
    std::shared_ptr<engine::Texture2D> picture;
    try {
        picture = _chosen.empty() ? nullptr : Picture(_chosen);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("The cape was not read: ") + e.what());
    }
    // A key without a picture becomes no cape here, before _wear, the store and Show, so all three
    // are given the same choice.
    if (!picture) _chosen.clear();
    if (_wear) _wear(picture, _asElytra);
    if (remember && !_shownSkin.empty()) {
        try {
            OwnCapes::SetCapeOf(_shownSkin, _chosen, _asElytra);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("The skin's cape was not stored: ") + e.what());
            services::Toast::Instance().Show(
                Localized("CapeNotRemembered", "The skin's cape could not be saved"));
        }
    }
    Show();
}

void CapeChoice::Show() {
    std::vector<Option> options = Options();
    if (_caption) {
        std::string name = Localized("CapeNone", "No cape");
        for (const Option& o : options)
            if (o.key == _chosen) name = o.name;
        _caption->SetText(name);
    }
    if (_showList) {
        // Flattens the choice and the options into one string to compare with the last one shown.
        // Wearing another cape, or adding, deleting or renaming one, changes the string; otherwise
        // the strip is not rebuilt and no pictures are looked up.
        std::string shown = _chosen;
        for (const Option& o : options)
            shown += "\n" + o.key + "\t" + o.name;
        if (shown != _listShown) {
            _listShown = shown;
            std::vector<Entry> entries;
            for (const Option& o : options)
                entries.push_back({o, o.key.empty() ? nullptr : Picture(o.key), o.key == _chosen});
            _showList(entries);
        }
    }
    if (_elytraGlyph) _elytraGlyph->SetColor(_asElytra ? _onColor : _offColor);
    bool own = _chosen.starts_with(kOwn);
    if (_deleteControl && _deleteControl->activeSelf() != own) _deleteControl->SetActive(own);
}
