#pragma once
#include "platform/engine/Component.h"

#include <string>

// Fills the text label on its own object with the text of `_key` when it starts (once: the
// language never changes during a run).
class LocalizationUnit : public engine::Component {
    SKINSHELF_COMPONENT(LocalizationUnit)
public:
    std::string _key;

    void Start() override;
};
