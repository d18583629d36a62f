#pragma once
// Lays children out from top to bottom.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    SKINSHELF_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine
