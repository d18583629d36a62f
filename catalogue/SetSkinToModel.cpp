#include "catalogue/SetSkinToModel.h"

#include "catalogue/SkinSelector.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/scene3d/Renderer.h"

#include <exception>

void SetSkinToModel::Start() {
    _skinTexture = SkinSelector::_instance->SelectedSkinImage();
}

void SetSkinToModel::Update() {
    if (_player) return;
    engine::GameObject* player = engine::FindWithTag("Player");
    if (!player) return;
    _player = player;
    ApplyTexture();
}

void SetSkinToModel::TryUpdate() {
    try {
        _skinTexture = SkinSelector::_instance->SelectedSkinImage();
        if (_player) ApplyTexture();
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("SetSkinToModel.TryUpdate: ") + e.what());
    } catch (...) {
        engine::Debug::LogWarning("SetSkinToModel.TryUpdate failed");
    }
}

// Every active renderer gets its own material's main texture set to the holder's texture object
// itself, so later pixel changes (painting) show on the model.
void SetSkinToModel::ApplyTexture() {
    for (engine::Renderer* renderer : _player->GetComponentsInChildren<engine::Renderer>())
        renderer->material()->SetMainTexture(_skinTexture);
}
