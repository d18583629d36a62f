#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

// The preview's skin name and its next/previous buttons (hidden for own skins, which cannot be
// stepped).
class SkinChangeInPreview : public engine::Component {
    SKINSHELF_COMPONENT(SkinChangeInPreview)
public:
    engine::Ref<engine::GameObject> _changeUI;
    engine::Ref<engine::Text> _skinName;

    void Next();
    void Previous();

    void Start() override;

private:
    void ShowTitle();
};
