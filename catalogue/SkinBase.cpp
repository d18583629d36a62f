/*
 * Keeps one instance with its numbered textures, and turns a number into the selected texture
 * before loading the preview scene.
 */
#include "catalogue/SkinBase.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <string>

void SkinBase::Awake() {
    if (_instance && _instance.Get() != this)
        engine::Destroy(gameObject());
    else
        _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void SkinBase::SkinSet(int32_t id) {
    std::vector<const SkinData*> found;
    for (const SkinData& entry : _skins)
        if (entry.Id() == id) found.push_back(&entry);
    engine::Debug::Log("SkinSet " + std::to_string(id) + ": " + std::to_string(found.size()) + " of " +
                       std::to_string(_skins.size()) + " skins");
    // With duplicate numbers the first entry wins; an unknown number falls back to the first skin
    // in the list.
    if (!found.empty()) {
        engine::Debug::Log("SkinData " + std::to_string(found.front()->Id()));
        _selectedSkin = found.front()->Skin();
    } else if (!_skins.empty()) {
        _selectedSkin = _skins.front().Skin();
    } else {
        // The earlier selection stays, and the scene still loads.
        engine::Debug::Log("No skins in db");
    }
    engine::SceneManager::LoadScene("SkinPreview");
}
