/*
 * Reads the text table and settles the language in Awake, then moves on to the "Menu" scene in
 * Start. Lookups search that table and pick the value of the chosen language, so they need Awake
 * to have run. The object outlives scene changes, which lets later scenes reach the same table
 * through `_instance`.
 */
#include "app/LocalizationManager.h"

#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/records/JsonUtility.h"

#include <exception>

std::optional<std::string> LocalizationManager::GetLocalizedValue(const std::string& key) const {
    const LocalizationUnitModel* unit = _localization.GetUnit(key);
    if (!unit) return std::nullopt;
    return _langauge == En ? unit->valueEn : unit->valueRU;
}

std::string LocalizationManager::TextOr(const std::string& key, const std::string& fallback) {
    // A key that exists with an empty value returns that empty text; `fallback` stands in only for
    // a missing manager or key.
    if (LocalizationManager* manager = _instance.Get())
        if (auto text = manager->GetLocalizedValue(key)) return *text;
    return fallback;
}

std::string LocalizationManager::LoadResourceTextfile(const std::string& path) {
    return engine::Resources::LoadText(path);
}

void LocalizationManager::Awake() {
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    engine::Application::SetTargetFrameRate(60);
    // The app ships "strings"; should it be missing or broken, every label stays empty rather
    // than the boot stopping here.
    try {
        _localization = engine::JsonUtility::FromJson<LocalizationLanguage>(LoadResourceTextfile("strings"));
    } catch (const std::exception& e) {
        // With an empty table each lookup finds no key, so TextOr returns its fallback.
        _localization = {};
        engine::Debug::LogWarning(
            std::string("The text table \"strings\" could not be read, labels stay empty: ") + e.what());
    }
    // Any system language other than Russian gives English.
    _langauge = engine::Application::systemLanguage() == engine::SystemLanguage::Russian ? Ru : En;
}

void LocalizationManager::Start() {
    engine::SceneManager::LoadSceneAsync("Menu");
}
