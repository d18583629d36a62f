#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

#include <functional>

struct Skin;

// The preview's skin name and its next/previous buttons (hidden for own skins, which cannot be
// stepped). After a step that shows another skin it tells `_skinShown` (the star follows it).
class SkinChangeInPreview : public engine::Component {
    SKINSHELF_COMPONENT(SkinChangeInPreview)
public:
    engine::Ref<engine::GameObject> _changeUI;
    engine::Ref<engine::Text> _skinName;
    // Called with the record of the skin stepped to, once it is on display.
    std::function<void(const Skin&)> _skinShown;

    void Next();
    void Previous();

    void Start() override;

private:
    void ShowStepped();
};
