/*
 * Gives each drag either to the scroll rect on the same object or to the tagged outer scroller.
 * Awake resolves both and derives which direction counts as across. OnBeginDrag then sets
 * scrollOther, which OnDrag and OnEndDrag obey until the drag ends. The wheel is judged event by
 * event and leaves that flag alone.
 */
#include "menu/SecondScrollRect.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <cmath>
#include <stdexcept>

using namespace engine;

void SecondScrollRect::Awake() {
    GameObject* outer = FindWithTag(kOuterTag);
    Scroller* scroller = outer ? outer->GetComponent<Scroller>() : nullptr;
    OtherScrollRect = Ref<Scroller>(scroller);
    _myScrollRect = Ref<ScrollRect>(GetComponent<ScrollRect>());
    if (!scroller)
        throw std::logic_error("SecondScrollRect needs a Scroller on an object tagged \"Vertical\"");
    if (!_myScrollRect) throw std::logic_error("SecondScrollRect needs a ScrollRect on its own object");
    // A rect with both directions on counts as vertical here, so only mostly horizontal movement
    // leaves it.
    scrollOtherHorizontally = _myScrollRect->vertical();
    if (_myScrollRect->vertical() && _myScrollRect->horizontal())
        Debug::Log(
            "You have added the SecondScrollRect to a scroll view that already has both directions selected");
}

void SecondScrollRect::OnBeginDrag(PointerEventData& data) {
    float dx = std::fabs(data.position.x - data.pressPosition.x);
    float dy = std::fabs(data.position.y - data.pressPosition.y);
    // Decided once per drag; exactly diagonal stays with the own scroll rect.
    bool handOver = scrollOtherHorizontally ? dx > dy : dy > dx;
    // For a horizontal strip, a move of 4 across and 9 down since the press is handed over, while
    // 9 across and 4 down is not.
    if (!handOver) return;
    scrollOther = true;
    // Stays disabled until OnEndDrag, which enables it again only when scrollOther was set here.
    _myScrollRect->SetEnabled(false);
    OtherScrollRect->OnBeginDrag(data);
}

void SecondScrollRect::OnDrag(PointerEventData& data) {
    if (scrollOther) OtherScrollRect->OnDrag(data);
}

void SecondScrollRect::OnEndDrag(PointerEventData& data) {
    if (!scrollOther) return;
    scrollOther = false;
    _myScrollRect->SetEnabled(true);
    OtherScrollRect->OnEndDrag(data);
}

void SecondScrollRect::OnScroll(Vector2 delta) {
    bool across = scrollOtherHorizontally ? std::fabs(delta.x) > std::fabs(delta.y)
                                          : std::fabs(delta.y) > std::fabs(delta.x);
    if (across && OtherScrollRect) OtherScrollRect->OnScroll(delta);
}
