#include "preview/InstatiateCharacter.h"

#include "platform/engine/Engine.h"
#include "preview/TouchDetector.h"

#include <algorithm>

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
    if (engine::GameObject* player = engine::FindWithTag("Player")) {
        _character = player;
        _foundScale = player->transform()->localScale();
    }
}

// Held between _minScale and _maxScale times the size it was found at: unclamped, a long pinch (or
// a few dozen wheel notches) shrank it to nothing and then on to a mirrored, upside-down model.
void InstatiateCharacter::Scale(Vector3 delta) {
    if (!_character) return;
    engine::Transform* t = _character->transform();
    Vector3 scale = t->localScale() - (delta * _scaleKoff) / 1500.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float found = _foundScale[axis];
        float low = std::min(found * _minScale, found * _maxScale),
              high = std::max(found * _minScale, found * _maxScale);
        scale[axis] = std::clamp(scale[axis], low, high);
    }
    t->SetLocalScale(scale);
}

void InstatiateCharacter::Move(float deltaX, float deltaZ) {
    if (!_character) return;
    engine::Transform* t = _character->transform();
    // Per pixel moved, whatever the frame rate: the same drag goes as far on a slow machine.
    t->SetPosition(t->position() - t->right() * (deltaX * _speed) / 1000.0f -
                   t->forward() * (deltaZ * _speed) / 1000.0f);
}

void InstatiateCharacter::Rotate(float deltaX, float /*deltaZ*/) {
    Rotate(deltaX);
}

void InstatiateCharacter::Rotate(float deltaX) {
    if (!_character) return;
    // Per pixel (or twist degree), whatever the frame rate.
    float degrees = -(_rotateSpeed * deltaX);
    _character->transform()->Rotate(Vector3(0, 1, 0), degrees, engine::Space::Self);
}
