#include "scenes/templates/PlayerAnimations.h"

#include "scenes/templates/PlayerModel.h"

#include <initializer_list>

using namespace engine;

namespace scenes {

namespace {

AnimationCurve Smooth(std::initializer_list<Keyframe> keys) {
    return AnimationCurve(keys, CurveInterpolation::Smooth);
}

// A curve of the part's joint height plus an offset, so a clip can lift the whole body.
AnimationCurve Lift(const char* part, std::initializer_list<Keyframe> offsets) {
    float base = PlayerPartPivot(part).y;
    std::vector<Keyframe> keys;
    for (auto k : offsets)
        keys.push_back({k.time, base + k.value});
    return AnimationCurve(std::move(keys), CurveInterpolation::Smooth);
}

// Positive x swings a hanging limb forward (towards -z, the model's front); negative z lifts the
// right arm out to the side, positive z the left arm.
std::shared_ptr<AnimationClip> Idle() {
    auto clip = std::make_shared<AnimationClip>("idle", 3.0f, true);
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesZ, Smooth({{0, 0}, {1.5f, -3}, {3, 0}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesZ, Smooth({{0, 0}, {1.5f, 3}, {3, 0}}));
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesX, Smooth({{0, 0}, {1.5f, 2}, {3, 0}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesX, Smooth({{0, 0}, {1.5f, -2}, {3, 0}}));
    clip->SetCurve("Head", ClipProperty::LocalEulerAnglesX, Smooth({{0, 0}, {1.5f, 1.5f}, {3, 0}}));
    return clip;
}

std::shared_ptr<AnimationClip> Stride(const char* name, float period, float legSwing, float armSwing) {
    auto clip = std::make_shared<AnimationClip>(name, period, true);
    float half = period / 2;
    clip->SetCurve("RightLeg", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, legSwing}, {half, -legSwing}, {period, legSwing}}));
    clip->SetCurve("LeftLeg", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, -legSwing}, {half, legSwing}, {period, -legSwing}}));
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, -armSwing}, {half, armSwing}, {period, -armSwing}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, armSwing}, {half, -armSwing}, {period, armSwing}}));
    return clip;
}

std::shared_ptr<AnimationClip> Wave() {
    auto clip = std::make_shared<AnimationClip>("wave", 2.0f, false);
    clip->SetCurve(
        "RightArm", ClipProperty::LocalEulerAnglesZ,
        Smooth({{0, 0}, {0.3f, -160}, {0.6f, -135}, {0.9f, -165}, {1.2f, -135}, {1.5f, -160}, {2.0f, 0}}));
    clip->SetCurve("Head", ClipProperty::LocalEulerAnglesZ,
                   Smooth({{0, 0}, {0.4f, -6}, {1.6f, -6}, {2.0f, 0}}));
    return clip;
}

std::shared_ptr<AnimationClip> Dance() {
    auto clip = std::make_shared<AnimationClip>("dance", 1.2f, true);
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesZ,
                   Smooth({{0, -120}, {0.6f, -40}, {1.2f, -120}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesZ, Smooth({{0, 40}, {0.6f, 120}, {1.2f, 40}}));
    clip->SetCurve("Head", ClipProperty::LocalEulerAnglesZ, Smooth({{0, -8}, {0.6f, 8}, {1.2f, -8}}));
    clip->SetCurve("RightLeg", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, 0}, {0.3f, 25}, {0.6f, 0}, {1.2f, 0}}));
    clip->SetCurve("LeftLeg", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, 0}, {0.6f, 0}, {0.9f, 25}, {1.2f, 0}}));
    return clip;
}

std::shared_ptr<AnimationClip> Jump() {
    auto clip = std::make_shared<AnimationClip>("jump", 1.0f, false);
    // Crouch, leap half a unit, land.
    std::initializer_list<Keyframe> lift = {{0, 0}, {0.2f, -0.08f}, {0.5f, 0.5f}, {0.8f, 0}, {1.0f, 0}};
    for (const char* part : kPlayerParts)
        clip->SetCurve(part, ClipProperty::LocalPositionY, Lift(part, lift));
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesZ,
                   Smooth({{0, 0}, {0.2f, 0}, {0.5f, -45}, {0.8f, 0}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesZ,
                   Smooth({{0, 0}, {0.2f, 0}, {0.5f, 45}, {0.8f, 0}}));
    clip->SetCurve("RightLeg", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, 0}, {0.2f, 15}, {0.5f, -10}, {0.8f, 0}}));
    clip->SetCurve("LeftLeg", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, 0}, {0.2f, 15}, {0.5f, -10}, {0.8f, 0}}));
    return clip;
}

std::shared_ptr<AnimationClip> Pulse() {
    auto clip = std::make_shared<AnimationClip>("FTUE", 1.6f, false);
    auto pulse = Smooth({{0, 1}, {0.4f, 1.15f}, {0.8f, 1}, {1.2f, 1.15f}, {1.6f, 1}});
    clip->SetCurve("", ClipProperty::LocalScaleX, pulse);
    clip->SetCurve("", ClipProperty::LocalScaleY, pulse);
    return clip;
}

} // namespace

std::shared_ptr<AnimatorController> PlayerAnimatorController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("idle", Idle());
    controller->AddState("walk", Stride("walk", 1.0f, 30, 30));
    controller->AddState("run", Stride("run", 0.6f, 60, 70));
    controller->AddState("wave", Wave());
    controller->AddState("dance", Dance());
    controller->AddState("jump", Jump());
    for (const auto& state : controller->states())
        controller->AddAnyStateTransition(state.name, state.name);
    return controller;
}

std::shared_ptr<AnimatorController> FtueAnimatorController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState("FTUE", Pulse());
    controller->AddAnyStateTransition("FTUE", "FTUE");
    return controller;
}

} // namespace scenes
