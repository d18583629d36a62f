#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventHandlers.h"

class LocalSkinPreview;

// The rename gestures of an own skin's entry: a press held still for kHoldSeconds (the phone's
// long press) or a right click on the entry opens the naming screen for it. The naming screen
// hides the list, so the held press never ends in the entry's tap as well.
class RenameGesture : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
    SKINSHELF_COMPONENT(RenameGesture)
public:
    static constexpr float kHoldSeconds = 0.6f;

    engine::Ref<LocalSkinPreview> _entry;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override { _holding = false; }

private:
    void Rename();

    bool _holding = false;
    int _pointerId = 0;
    float _pressTime = 0;
};
