#include "scenes/templates/PlayerCape.h"

#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "scenes/templates/PlayerModel.h"

#include <string>

using namespace engine;

namespace scenes {

namespace {

constexpr float kCapeTexHeight = 32;
// The top of the back, relative to the body's joint at the hips.
const Vector3 kShoulders{0, 12, 2};
// A cape at rest hangs a little away from the back.
constexpr float kCapeRestAngle = -6;
constexpr float kWingFoldZ = 15;
constexpr float kWingFoldX = -15;

// The cloth is turned half round inside its holder, so the net's front face (the cape's outside in
// the game) looks backwards and reads upright from behind.
GameObject* MakeCloth(const char* name, Transform* holder, MaterialKind kind, Vector3 low, Vector3 size,
                      const PlayerBoxNet& net, bool mirror) {
    GameObject* cloth = GameObject::Create(name, holder);
    cloth->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    auto mesh = std::make_shared<Mesh>(name);
    FillPlayerBox(*mesh, low, size, net, kCapeTexHeight, mirror);
    cloth->AddComponent<MeshFilter>(mesh);
    auto material = std::make_shared<Material>(kind, "Cape");
    if (kind == MaterialKind::Transparent) material->SetDoubleSided(true);
    cloth->AddComponent<MeshRenderer>()->SetMaterial(material);
    return cloth;
}

GameObject* Child(GameObject& root, const char* path) {
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

} // namespace

void BuildPlayerCape(GameObject& model) {
    Transform* body = model.transform()->Find("Body");
    if (!body) return;
    Engine::BuildScope scope;

    GameObject* cape = GameObject::Create("Cape", body);
    cape->transform()->SetLocalPosition(kShoulders * kPlayerPixel);
    cape->transform()->SetLocalRotation(Quaternion::Euler(kCapeRestAngle, 0, 0));
    // Inside the turned cloth x and z run the other way: the box lies from the back (z 0) outwards.
    MakeCloth("CapeCloth", cape->transform(), MaterialKind::Opaque, {-5, -16, -1}, {10, 16, 1},
              {0, 0, 10, 16, 1}, false);
    cape->SetActive(false);

    GameObject* elytra = GameObject::Create("Elytra", body);
    elytra->transform()->SetLocalPosition(kShoulders * kPlayerPixel);
    for (bool left : {true, false}) {
        GameObject* wing = GameObject::Create(left ? "LeftWing" : "RightWing", elytra->transform());
        // Each wing hangs from its outer top corner and reaches in over the spine.
        wing->transform()->SetLocalPosition(Vector3(left ? 5 : -5, 0, 0) * kPlayerPixel);
        wing->transform()->SetLocalRotation(
            Quaternion::Euler(kWingFoldX, 0, left ? kWingFoldZ : -kWingFoldZ));
        // Wings are cut out of the picture: blended, seen from both sides.
        MakeCloth(left ? "LeftWingCloth" : "RightWingCloth", wing->transform(), MaterialKind::Transparent,
                  {0, -20, -2}, {10, 20, 2}, {22, 0, 10, 20, 2}, !left);
    }
    elytra->SetActive(false);
    model.AddComponent<PlayerCape>();
}

bool IsPlayerCapeCloth(const GameObject& object) {
    const std::string& name = object.name();
    return name == "CapeCloth" || name == "LeftWingCloth" || name == "RightWingCloth";
}

void PlayerCape::Wear(std::shared_ptr<Texture2D> cape, bool asElytra) {
    _cape = std::move(cape);
    _asElytra = asElytra;
    LateUpdate();
}

void PlayerCape::LateUpdate() {
    GameObject* cape = Child(*gameObject(), "Body/Cape");
    GameObject* elytra = Child(*gameObject(), "Body/Elytra");
    if (cape && cape->activeSelf() != (_cape && !_asElytra)) cape->SetActive(_cape && !_asElytra);
    if (elytra && elytra->activeSelf() != (_cape && _asElytra)) elytra->SetActive(_cape && _asElytra);
    if (!_cape) return;
    // Capes are pixel art, as skins are.
    if (_cape->filterMode() != FilterMode::Point) _cape->SetFilterMode(FilterMode::Point);
    for (GameObject* holder : {cape, elytra}) {
        if (!holder) continue;
        for (MeshRenderer* r : holder->GetComponentsInChildren<MeshRenderer>(true))
            if (r->sharedMaterial() && r->sharedMaterial()->mainTexture() != _cape)
                r->material()->SetMainTexture(_cape);
    }
}

} // namespace scenes
