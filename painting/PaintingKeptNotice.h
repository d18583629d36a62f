#pragma once
#include "platform/engine/Component.h"

#include <string>

// Says once, when the menu starts, that a painting left open at the last quit was kept as an own
// skin (PaintedSkinSaver::KeepAsOwnSkin leaves its name in the settings store).
class PaintingKeptNotice : public engine::Component {
    SKINSHELF_COMPONENT(PaintingKeptNotice)
public:
    void Start() override;

    // The notice for a kept painting's name, in the display language.
    static std::string Text(const std::string& name);
};
