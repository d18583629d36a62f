#pragma once
#include <memory>

namespace engine {
class Texture2D;
}

// An old 64 x 32 skin on the 64 x 64 net the editor paints: the top half as it was, the left arm
// and leg (which the old net lacks; the game wears the right ones mirrored) drawn as those mirror
// images, the outer layers of body, arms and legs clear. A hat that is opaque all over (old
// painters filled the unused area) is cleared too, as the game shows it. Throws
// std::invalid_argument for any other size.
std::shared_ptr<engine::Texture2D> UpgradeLegacySkin(const engine::Texture2D& legacy);
