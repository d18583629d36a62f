#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

#include <memory>
#include <string>

namespace engine {
class Mesh;
class Texture2D;
} // namespace engine

namespace scenes {

// The character model of the preview and AR scenes, in the standard skin layout.
//
// The object "Player" (tagged "Player", its origin between the feet) has the children Head,
// Body, RightArm, LeftArm, RightLeg and LeftLeg, each placed at its joint (neck, hips, shoulders,
// hips) so that rotating it turns the limb naturally. Each part draws the base layer of the skin
// (opaque) and has a MeshCollider on that mesh; its child draws the outer layer (Hat, Jacket,
// RightSleeve, LeftSleeve, RightPants, LeftPants), a little larger, blended and double-sided.
// Every renderer has its own material. One skin pixel is 1/16 of a unit: the model is 2 units
// tall. It faces -z, towards a default camera standing in front of it.

// Which net of the skin texture the model reads.
enum class SkinLayout {
    Classic, // 64 x 64 (or any square size), arms 4 pixels wide
    Slim,    // 64 x 64, arms 3 pixels wide
    Legacy,  // 64 x 32: no outer layer but the hat; the left arm and leg mirror the right ones
};

inline constexpr float kPlayerPixel = 1.0f / 16.0f;
inline constexpr const char* kPlayerParts[] = {"Head", "Body", "RightArm", "LeftArm", "RightLeg", "LeftLeg"};

// The joint of a part relative to the model's origin, in units; (0, 0, 0) for an unknown name.
engine::Vector3 PlayerPartPivot(const std::string& part);
// The name of a part's outer-layer child ("Head" -> "Hat"); "" for an unknown name.
const char* PlayerOverlayName(const std::string& part);

// Legacy when the texture is twice as wide as high; otherwise Slim when the fourth pixel column of
// the right arm (skin pixels x 54..55, y 20..31 counted from the top, scaled to the texture's
// size) is fully transparent, or when every texel a slim net leaves unused on both arms (that
// column, x 50..51 on rows 16..19, and their left-arm twins x 46..47 on rows 52..63 and x 42..43 on
// rows 48..51) is one opaque colour, black or white, as skin painters fill them; Classic otherwise
// and without a texture.
SkinLayout DetectSkinLayout(const engine::Texture2D* skin);
// Whether a 64 x 32 skin's hat (x 32..63, y 0..15 from the top) is opaque all over; the model then
// leaves the hat off, as the game does, instead of drawing a box around the head.
bool LegacyHatIsOpaque(const engine::Texture2D* skin);

// Builds the model under `parent` (an Animator playing PlayerAnimatorController when `animated`).
engine::GameObject* BuildPlayerModel(engine::Transform* parent, bool animated = true);
engine::Template PlayerModelTemplate(bool animated = true);

// Rebuilds the part meshes of a model made by BuildPlayerModel for a layout (arm widths, texture
// coordinates, which outer layers show). `outerParts` (bits of PlayerOuterPartBit) are the parts
// whose outer layer may show; the layout may hide more. Parts it cannot find are skipped.
inline constexpr unsigned kAllOuterParts = 0x3F;
void ApplySkinLayout(engine::GameObject& model, SkinLayout layout, unsigned outerParts = kAllOuterParts);
// The bit of a part ("Head", ... as in kPlayerParts) in an outer-parts mask; 0 for an unknown name.
unsigned PlayerOuterPartBit(const std::string& part);

// Fills `mesh` with a box of the model from `low` to `low + size` (skin pixels), textured with the
// net whose top-left corner is (u, v) in a texture `texHeight` pixels high and 64 wide (both
// scaled to the texture's own size), the box `w` x `h` x `d` pixels; `mirror` mirrors it across
// x = 0. The faces are laid out as the skin net lays them out (see PlayerModel.cpp).
struct PlayerBoxNet {
    int u, v, w, h, d;
};
void FillPlayerBox(engine::Mesh& mesh, engine::Vector3 low, engine::Vector3 size, const PlayerBoxNet& net,
                   float texHeight, bool mirror = false);

// Which arms a skin is drawn with: as detected from the skin, or as the user chose.
enum class ArmModel { Auto, Classic, Slim };

// On the model's root: whenever the main texture of its renderers' materials changes (another
// texture, or the same one at another size), it gives that texture point filtering, detects its
// layout and rebuilds the meshes if the layout changed. Checked every LateUpdate, before drawing.
// An arm model other than Auto overrides the detected arms (not the legacy net's); the outer-parts
// mask hides the outer layer of chosen parts.
class PlayerSkinLayout : public engine::Component {
    SKINSHELF_COMPONENT(PlayerSkinLayout)
public:
    SkinLayout layout() const { return _layout; }
    void LateUpdate() override;

    ArmModel armModel() const { return _arms; }
    void SetArmModel(ArmModel arms);
    unsigned outerParts() const { return _outerParts; }
    void SetOuterParts(unsigned parts);

private:
    void Rebuild(const engine::Texture2D* skin);

    std::weak_ptr<engine::Texture2D> _seen;
    int _seenWidth = -1;
    int _seenHeight = -1;
    SkinLayout _layout = SkinLayout::Classic;
    ArmModel _arms = ArmModel::Auto;
    unsigned _outerParts = kAllOuterParts;
    unsigned _builtOuterParts = kAllOuterParts;
};

} // namespace scenes
