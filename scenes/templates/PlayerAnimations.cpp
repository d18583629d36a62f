#include "scenes/templates/PlayerAnimations.h"

#include "scenes/templates/PlayerModel.h"

#include <cmath>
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

// The cape's angle about its top edge, degrees: more negative lifts it further off the back.
void CapeSway(AnimationClip& clip, std::initializer_list<Keyframe> angles) {
    clip.SetCurve("Body/Cape", ClipProperty::LocalEulerAnglesX, Smooth(angles));
}

// The elytra's wings held open by `spread` degrees out from the back and `back` degrees away from it.
void Wings(AnimationClip& clip, float spread, float back) {
    float length = clip.length();
    clip.SetCurve("Body/Elytra/LeftWing", ClipProperty::LocalEulerAnglesZ,
                  Smooth({{0, spread}, {length, spread}}));
    clip.SetCurve("Body/Elytra/RightWing", ClipProperty::LocalEulerAnglesZ,
                  Smooth({{0, -spread}, {length, -spread}}));
    for (const char* wing : {"Body/Elytra/LeftWing", "Body/Elytra/RightWing"})
        clip.SetCurve(wing, ClipProperty::LocalEulerAnglesX, Smooth({{0, back}, {length, back}}));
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
    CapeSway(*clip, {{0, -6}, {1.5f, -8}, {3, -6}});
    return clip;
}

// `capeLift` is how far the cape streams out behind at the stride's slowest and fastest moments.
std::shared_ptr<AnimationClip> Stride(const char* name, float period, float legSwing, float armSwing,
                                      float capeLow, float capeHigh) {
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
    // The cape flutters twice a stride, once per step.
    float quarter = period / 4;
    CapeSway(*clip, {{0, -capeLow},
                     {quarter, -capeHigh},
                     {half, -capeLow},
                     {half + quarter, -capeHigh},
                     {period, -capeLow}});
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

// A curve of the part's joint coordinate on one axis plus an offset in skin pixels.
AnimationCurve Shift(const char* part, int axis, std::initializer_list<Keyframe> pixelOffsets) {
    float base = PlayerPartPivot(part)[axis];
    std::vector<Keyframe> keys;
    for (auto k : pixelOffsets)
        keys.push_back({k.time, base + k.value * kPlayerPixel});
    return AnimationCurve(std::move(keys), CurveInterpolation::Smooth);
}

// Sneaking: the body leans forward from the hips, head and shoulders come along, the arms hang a
// little forward; a slow sway keeps it alive.
std::shared_ptr<AnimationClip> Crouch() {
    auto clip = std::make_shared<AnimationClip>("crouch", 2.0f, true);
    clip->SetCurve("Body", ClipProperty::LocalEulerAnglesX, Smooth({{0, -26}, {1, -24}, {2, -26}}));
    // The neck and shoulders follow the lean: 12 and 10 pixels above the hips, turned 26 degrees.
    clip->SetCurve("Head", ClipProperty::LocalPositionZ, Shift("Head", 2, {{0, -5.3f}, {2, -5.3f}}));
    clip->SetCurve("Head", ClipProperty::LocalPositionY, Shift("Head", 1, {{0, -1.6f}, {2, -1.6f}}));
    for (const char* arm : {"RightArm", "LeftArm"}) {
        clip->SetCurve(arm, ClipProperty::LocalPositionZ, Shift(arm, 2, {{0, -4.4f}, {2, -4.4f}}));
        clip->SetCurve(arm, ClipProperty::LocalPositionY, Shift(arm, 1, {{0, -1.2f}, {2, -1.2f}}));
        clip->SetCurve(arm, ClipProperty::LocalEulerAnglesX, Smooth({{0, 12}, {1, 16}, {2, 12}}));
    }
    clip->SetCurve("Head", ClipProperty::LocalEulerAnglesX, Smooth({{0, 6}, {2, 6}}));
    // The cape leans with the body and hangs off the bent back.
    CapeSway(*clip, {{0, -10}, {1, -13}, {2, -10}});
    return clip;
}

// Lying on the front, head first: the whole model turns about its feet, lifted so that its middle
// stays at chest height, and looks ahead.
void LieDown(AnimationClip& clip, float pitch, std::initializer_list<Keyframe> bob) {
    float length = clip.length();
    clip.SetCurve("", ClipProperty::LocalEulerAnglesX, Smooth({{0, pitch}, {length, pitch}}));
    clip.SetCurve("", ClipProperty::LocalPositionY, Smooth(bob));
    // The model's middle, one unit up its body, lands over its feet.
    clip.SetCurve(
        "", ClipProperty::LocalPositionZ,
        Smooth({{0, -std::sin(-pitch * Mathf::Deg2Rad)}, {length, -std::sin(-pitch * Mathf::Deg2Rad)}}));
    clip.SetCurve("Head", ClipProperty::LocalEulerAnglesX, Smooth({{0, 55}, {length, 55}}));
}

// Swimming: a breaststroke of the arms and a flutter of the legs.
std::shared_ptr<AnimationClip> Swim() {
    auto clip = std::make_shared<AnimationClip>("swim", 1.6f, true);
    LieDown(*clip, -88, {{0, 1.0f}, {0.8f, 1.05f}, {1.6f, 1.0f}});
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesZ,
                   Smooth({{0, -170}, {0.6f, -95}, {1.0f, -60}, {1.6f, -170}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesZ,
                   Smooth({{0, 170}, {0.6f, 95}, {1.0f, 60}, {1.6f, 170}}));
    clip->SetCurve("RightLeg", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, 12}, {0.4f, -12}, {0.8f, 12}, {1.2f, -12}, {1.6f, 12}}));
    clip->SetCurve("LeftLeg", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, -12}, {0.4f, 12}, {0.8f, -12}, {1.2f, 12}, {1.6f, -12}}));
    // Lifted off the back by the water, waving with the strokes.
    CapeSway(*clip, {{0, -35}, {0.8f, -45}, {1.6f, -35}});
    return clip;
}

// Gliding with wings: stretched out, arms back along the sides, legs together, a gentle sway.
std::shared_ptr<AnimationClip> Fly() {
    auto clip = std::make_shared<AnimationClip>("fly", 3.0f, true);
    LieDown(*clip, -75, {{0, 1.0f}, {1.5f, 1.12f}, {3.0f, 1.0f}});
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesZ, Smooth({{0, -14}, {1.5f, -18}, {3, -14}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesZ, Smooth({{0, 14}, {1.5f, 18}, {3, 14}}));
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesX, Smooth({{0, -10}, {3, -10}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesX, Smooth({{0, -10}, {3, -10}}));
    clip->SetCurve("Body", ClipProperty::LocalEulerAnglesZ, Smooth({{0, 0}, {1.5f, 3}, {3, 0}}));
    // The wind lifts the cape high and it flutters; elytra open wide.
    CapeSway(*clip, {{0, -55}, {0.75f, -68}, {1.5f, -55}, {2.25f, -68}, {3, -55}});
    Wings(*clip, 72, -22);
    return clip;
}

// A punch with the right arm: straight forward fast, the body turning into it, then back.
std::shared_ptr<AnimationClip> Hit() {
    auto clip = std::make_shared<AnimationClip>("hit", 0.6f, false);
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesX,
                   Smooth({{0, 0}, {0.12f, 95}, {0.22f, 85}, {0.6f, 0}}));
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesZ, Smooth({{0, 0}, {0.12f, 12}, {0.6f, 0}}));
    clip->SetCurve("Body", ClipProperty::LocalEulerAnglesY, Smooth({{0, 0}, {0.12f, -18}, {0.6f, 0}}));
    clip->SetCurve("Head", ClipProperty::LocalEulerAnglesY, Smooth({{0, 0}, {0.12f, -10}, {0.6f, 0}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesX, Smooth({{0, 0}, {0.12f, -25}, {0.6f, 0}}));
    return clip;
}

// Sitting on the ground: the legs forward and a little apart, everything else ten pixels lower.
std::shared_ptr<AnimationClip> Sit() {
    auto clip = std::make_shared<AnimationClip>("sit", 3.0f, true);
    for (const char* part : kPlayerParts)
        clip->SetCurve(part, ClipProperty::LocalPositionY, Lift(part, {{0, -0.625f}, {3, -0.625f}}));
    clip->SetCurve("RightLeg", ClipProperty::LocalEulerAnglesX, Smooth({{0, 88}, {3, 88}}));
    clip->SetCurve("LeftLeg", ClipProperty::LocalEulerAnglesX, Smooth({{0, 88}, {3, 88}}));
    clip->SetCurve("RightLeg", ClipProperty::LocalEulerAnglesY, Smooth({{0, 10}, {3, 10}}));
    clip->SetCurve("LeftLeg", ClipProperty::LocalEulerAnglesY, Smooth({{0, -10}, {3, -10}}));
    clip->SetCurve("RightArm", ClipProperty::LocalEulerAnglesX, Smooth({{0, 30}, {1.5f, 34}, {3, 30}}));
    clip->SetCurve("LeftArm", ClipProperty::LocalEulerAnglesX, Smooth({{0, 30}, {1.5f, 34}, {3, 30}}));
    clip->SetCurve("Head", ClipProperty::LocalEulerAnglesX, Smooth({{0, 0}, {1.5f, 3}, {3, 0}}));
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
    controller->AddState("walk", Stride("walk", 1.0f, 30, 30, 12, 22));
    controller->AddState("run", Stride("run", 0.6f, 60, 70, 32, 48));
    controller->AddState("wave", Wave());
    controller->AddState("dance", Dance());
    controller->AddState("jump", Jump());
    controller->AddState("crouch", Crouch());
    controller->AddState("swim", Swim());
    controller->AddState("fly", Fly());
    controller->AddState("hit", Hit());
    controller->AddState("sit", Sit());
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
