#pragma once
#include "platform/engine/Component.h"

#include <string>

// A button's action: opens `_levelToLoad` at once.
class GoToScene : public engine::Component {
    SKINSHELF_COMPONENT(GoToScene)
public:
    std::string _levelToLoad;

    void Load();
};
