#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

// Connects the gestures of the scene's TouchDetector to the character (the object tagged
// "Player"): a pinch scales it, a one-finger drag moves or turns it, a two-finger twist turns it.
//
// Directions, in our axis convention (x right, y up, z forward; a positive angle about y turns
// clockwise seen from above): the character's own right and forward axes are used, so for a
// character facing the viewer (its forward pointing at the camera) a drag to the right moves it to
// the viewer's right, a drag upwards moves it away, and a turn by a drag to the right brings its
// front round to the viewer's right.
class InstatiateCharacter : public engine::Component {
    SKINSHELF_COMPONENT(InstatiateCharacter)
public:
    // The character, found at run time. Held through its object (a transform is not an engine
    // object), so a destroyed character reads as missing and is looked up again.
    engine::Ref<engine::GameObject> _character;
    // Drag-to-move rate: thousandths of a unit per pixel of drag.
    float _speed = 0;
    // Turn rate: degrees per pixel of drag (and per unit of twist amount).
    float _rotateSpeed = 1;
    // Pinch-to-scale rate.
    float _scaleKoff = 1;
    // The pinch keeps the character between these multiples of the scale it was found at.
    float _minScale = 0.25f;
    float _maxScale = 4.0f;
    // A one-finger drag moves the character (true) or turns it (false).
    bool _needMove = true;
    // A two-finger twist turns the character (true) or does nothing (false).
    bool _needToRotate = false;

    void Start() override;
    void Update() override;

    void Scale(engine::Vector3 delta);
    void Move(float deltaX, float deltaZ);
    void Rotate(float deltaX, float deltaZ);
    void Rotate(float deltaX);

private:
    engine::Vector3 _foundScale{1, 1, 1};
};
