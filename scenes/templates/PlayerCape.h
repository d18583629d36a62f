#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <memory>

namespace engine {
class Texture2D;
}

namespace scenes {

// The cape and the elytra of the player model, read from one cape picture in the game's layout
// (64 x 32, or a multiple of it: 128 x 64, ...).
//
// Both hang from the top of the back, under Body, so they follow every lean of the body:
// - "Body/Cape": a 10 x 16 x 1 pixel cloth, turned about its top edge (the animations sway it);
//   its outer face (seen from behind) shows the picture's (1, 1)-(11, 17), the face against the
//   back (12, 1)-(22, 17), the edges the rest of the net at (0, 0).
// - "Body/Elytra/LeftWing", ".../RightWing": two 10 x 20 x 2 wings from the net at (22, 0), the
//   right one mirrored; the animations fold them along the back and spread them in flight.
// The cloth objects (IsPlayerCapeCloth) have renderers and materials of their own, no colliders.
void BuildPlayerCape(engine::GameObject& model);
bool IsPlayerCapeCloth(const engine::GameObject& object);

// On the model's root: which cape the model wears and whether as elytra. Checked every
// LateUpdate, before drawing, so a skin put on every renderer of the model never stays on the cape.
class PlayerCape : public engine::Component {
    SKINSHELF_COMPONENT(PlayerCape)
public:
    // None takes the cape off.
    void Wear(std::shared_ptr<engine::Texture2D> cape, bool asElytra);
    const std::shared_ptr<engine::Texture2D>& cape() const { return _cape; }
    bool asElytra() const { return _asElytra; }

    void LateUpdate() override;

private:
    std::shared_ptr<engine::Texture2D> _cape;
    bool _asElytra = false;
};

} // namespace scenes
