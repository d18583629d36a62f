#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

// Meant to switch off a legacy immediate-mode layout pass on a set of scroll rects. Our engine
// has no such pass (layout runs once per frame, in LateUpdate), so there is nothing to switch
// off: the component keeps its place and its list, and changes nothing.
// No scene of this app creates it; it stays for scenes that list it.
class ScrollsSetUp : public engine::Component {
    SKINSHELF_COMPONENT(ScrollsSetUp)
public:
    std::vector<engine::Ref<engine::ScrollRect>> _scrollRects;

    void Awake() override {}
};
