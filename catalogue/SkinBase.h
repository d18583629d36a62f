#pragma once
#include "catalogue/SkinData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

// The older selection path: a list of numbered textures set with the scene; SkinSet picks one and
// opens the preview. One per run; its object survives scene changes.
// No scene of this app creates it; it stays for scenes that list it.
class SkinBase : public engine::Component {
    SKINSHELF_COMPONENT(SkinBase)
public:
    static inline engine::Ref<SkinBase> _instance;

    std::vector<SkinData> _skins;

    const std::shared_ptr<engine::Texture2D>& SelectedSkin() const { return _selectedSkin; }
    void SkinSet(int32_t id);

    void Awake() override;

private:
    std::shared_ptr<engine::Texture2D> _selectedSkin;
};
