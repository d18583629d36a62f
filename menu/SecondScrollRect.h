#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scroller.h"

// Sits on a scroll rect nested in the carousel (a category strip). A drag that begins mostly
// across the scroll rect's own direction is handed, for its whole duration, to the carousel's
// scroller (the object tagged "Vertical"), so the carousel scrolls while the finger is on a row.
// The wheel's axis across the strip goes to the carousel the same way (the strip's scroll rect
// leaves that axis alone).
class SecondScrollRect : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IScrollHandler {
    SKINSHELF_COMPONENT(SecondScrollRect)
public:
    static constexpr const char* kOuterTag = "Vertical";

    engine::Ref<engine::Scroller> OtherScrollRect;

    void Awake() override;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnScroll(engine::Vector2 delta) override;

    bool ScrollOther() const { return scrollOther; }
    bool ScrollOtherHorizontally() const { return scrollOtherHorizontally; }

private:
    engine::Ref<engine::ScrollRect> _myScrollRect;
    bool scrollOther = false;
    bool scrollOtherHorizontally = false;
};
