#pragma once
#include "collections/OwnSkinArms.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

#include <functional>

// The arm model of an own skin in the preview: auto (as detected), classic or slim, kept with the
// skin's record. Its control shows only while an own skin is on display. Key M switches.
class ArmModelChoice : public engine::Component {
    SKINSHELF_COMPONENT(ArmModelChoice)
public:
    // Applies the choice to the character (the scene wires it to the model).
    std::function<void(OwnSkinArms::Choice)> _apply;
    engine::Ref<engine::GameObject> _control;
    engine::Ref<engine::Text> _caption;

    void Start() override;
    void Update() override;
    // Auto, classic, slim, auto, ...
    void Switch();

    bool ownSkin() const { return _own; }
    OwnSkinArms::Choice choice() const { return _choice; }

private:
    void Choose(OwnSkinArms::Choice choice);
    void Show();
    bool _own = false;
    OwnSkinArms::Choice _choice = OwnSkinArms::Choice::Auto;
};
