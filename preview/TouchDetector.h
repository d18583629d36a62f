#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <functional>
#include <set>
#include <vector>

// Turns the frame's raw touches into three gesture amounts, once per frame: a pinch (two fingers
// closing or spreading), a one-finger drag and a two-finger twist. It does not know what the
// gestures do; subscribers decide. One per scene in which the character is handled by touch.
//
// A finger that went down on the interface (the animation list scrolled, a panel pressed) belongs
// to the interface: while it is on the screen no gesture is delivered, so scrolling a list never
// turns or scales the character.
class TouchDetector : public engine::Component {
    SKINSHELF_COMPONENT(TouchDetector)
public:
    using ScaleAction = std::function<void(engine::Vector3)>;
    using MoveAction = std::function<void(float, float)>;
    using RotateAction = std::function<void(float)>;

    // Subscribers of each kind are called in the order they subscribed, as long as the detector
    // lives; there is no unsubscribing.
    std::vector<ScaleAction> _onScale;
    std::vector<MoveAction> _onMove;
    std::vector<RotateAction> _onRotate;
    // A twist angle (degrees) times this gives the amount delivered; pi / 2 in single precision.
    const float pinchTurnRatio = 1.5707964f;
    // Twists of this many degrees or less between two frames deliver 0.
    const float minTurnAngle = 0.5f;
    // Detection switch, stored with the scene.
    bool _iCan = true;

    void SubscribeToScale(ScaleAction scaleAction) { _onScale.push_back(std::move(scaleAction)); }
    void SubscribeToMove(MoveAction moveAction) { _onMove.push_back(std::move(moveAction)); }
    void SubscribeToRotate(RotateAction rotateAction) { _onRotate.push_back(std::move(rotateAction)); }
    void SetIcan(bool value) { _iCan = value; }

    void Update() override;
    void TouchDetect();

    // The direction of the vector from pos1 to pos2, counter-clockwise from the screen's x axis, in
    // degrees within [0, 360]; 0 for a (near) zero vector.
    static float Angle(engine::Vector2 pos1, engine::Vector2 pos2);
    // What a twist from previousAngle to currentAngle (degrees) delivers: the signed shortest turn,
    // in (-180, 180], times pinchTurnRatio, or 0 inside the dead zone.
    float TwistAmount(float previousAngle, float currentAngle) const;

private:
    // Notes the fingers landing on the interface this frame and forgets lifted ones; true while
    // one of them is on the screen.
    bool InterfaceHoldsATouch();
    void CalculateScale();
    void CalculateMove();
    void CalculateRotate();

    std::set<int> _onInterface;
};
