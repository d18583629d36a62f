#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// A hint object that the scene's controls show and hide; while locked it cannot be shown.
class Tutorial : public engine::Component {
    SKINSHELF_COMPONENT(Tutorial)
public:
    static inline engine::Ref<Tutorial> _instance;

    engine::Ref<engine::GameObject> _tapObject;
    bool _locked = false;

    void Awake() override { _instance = this; }

    void Activate();
    void DeActivate();
    // Allows the hint again; it stays hidden until the next Activate().
    void UnLock() { _locked = false; }
    void Lock();
};
