#pragma once
// Lays children out from left to right.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    SKINSHELF_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace engine
