/*
 * Binds the detector's gestures to the character once, in Start, and turns each into a scale, a
 * move or a turn. The flags _needMove and _needToRotate are read only there, so changing them
 * later has no effect. Update looks for the tagged object while none is held, and gestures that
 * arrive meanwhile are ignored.
 */
#include "preview/InstatiateCharacter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "preview/TouchDetector.h"

using engine::Vector3;

void InstatiateCharacter::Start() {
    auto* detector = engine::FindObjectOfType<TouchDetector>();
    if (!detector) return;
    // The detector keeps the callbacks, so they capture a reference they can test instead of a
    // bare this, and do nothing once the component is gone.
    engine::Ref<InstatiateCharacter> self(this);
    detector->SubscribeToScale([self](Vector3 delta) {
        if (self) self->Scale(delta);
    });
    if (_needMove)
        detector->SubscribeToMove([self](float x, float z) {
            if (self) self->Move(x, z);
        });
    else
        detector->SubscribeToMove([self](float x, float z) {
            if (self) self->Rotate(x, z);
        });
    if (_needToRotate)
        detector->SubscribeToRotate([self](float x) {
            if (self) self->Rotate(x);
        });
    else
        detector->SubscribeToRotate([](float) {});
}

void InstatiateCharacter::Update() {
    if (_character) return;
    if (engine::GameObject* player = engine::FindWithTag("Player")) _character = player;
}

// No limit: pinching long enough passes through zero to a mirrored character.
void InstatiateCharacter::Scale(Vector3 delta) {
    if (!_character) return;
    engine::Transform* t = _character->transform();
    // With _scaleKoff 1, a delta of -150 on an axis adds 0.1 to that axis's scale.
    t->SetLocalScale(t->localScale() - (delta * _scaleKoff) / 1500.0f);
}

void InstatiateCharacter::Move(float deltaX, float deltaZ) {
    if (!_character) return;
    engine::Transform* t = _character->transform();
    float dt = engine::Time::DeltaTime();
    t->SetPosition(t->position() - t->right() * (dt * deltaX * _speed) / 1000.0f -
                   t->forward() * (dt * deltaZ * _speed) / 1000.0f);
}

void InstatiateCharacter::Rotate(float deltaX, float /*deltaZ*/) {
    Rotate(deltaX);
}

void InstatiateCharacter::Rotate(float deltaX) {
    if (!_character) return;
    // At rate 10, a 0.02 s frame and 50 pixels of drag give -10 degrees.
    float degrees = -(_rotateSpeed * engine::Time::DeltaTime() * deltaX);
    _character->transform()->Rotate(Vector3(0, 1, 0), degrees, engine::Space::Self);
}
