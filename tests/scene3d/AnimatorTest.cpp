/*
 * Plays small hand-made clips on a three-object rig and checks the poses, state changes and events
 * that come out of the animator. The fixture builds the rig, the clips and the controller, but the
 * Animator is added only by Start, so a test can still add curves and events to the clips
 * beforehand. Time advances in frames of 1/60 s through Run or the test engine, which makes the
 * expected angles and times simple fractions of the clip lengths. Two further tests check the
 * controller graph and the curves without an engine.
 */
#include "platform/scene3d/Animator.h"
#include "platform/engine/GameObject.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

AnimationCurve Line(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}

// The dot product of unit quaternions is the cosine of half the angle between them, so a tolerance
// of 1e-4 lets through a difference of about 1.6 degrees.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(actual.q, expected.q)), 1, 1e-4f)
        << "actual " << ToString(actual.EulerAngles()) << " expected " << ToString(expected.EulerAngles());
}

// A rig "Rig" with "Body/RightArm", and a controller:
//   "idle" (default, loops 1 s): RightArm x from 0 to 90 and back;
//   "wave" (once, 0.5 s): RightArm z 0 -> -90, Body y 0 -> 30;
//   "hold" (once, exits to itself): Body scale y 1 -> 2.
struct AnimatorFixture : ::testing::Test {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // objects below are created while this engine exists.
    TestEngine t;
    GameObject* rig = GameObject::Create("Rig");
    GameObject* body = GameObject::Create("Body", rig->transform());
    GameObject* arm = GameObject::Create("RightArm", body->transform());
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
    std::shared_ptr<AnimationClip> wave = std::make_shared<AnimationClip>("wave", 0.5f, false);
    std::shared_ptr<AnimationClip> hold = std::make_shared<AnimationClip>("hold", 0.5f, false);
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    Animator* animator = nullptr;

    AnimatorFixture() {
        // The property is named by text here and by enumerator in the curves below, so both
        // overloads of SetCurve are exercised.
        idle->SetCurve("Body/RightArm", "localEulerAngles.x", AnimationCurve({{0, 0}, {0.5f, 90}, {1, 0}}));
        wave->SetCurve("Body/RightArm", ClipProperty::LocalEulerAnglesZ, Line(0, 0, 0.5f, -90));
        wave->SetCurve("Body", ClipProperty::LocalEulerAnglesY, Line(0, 0, 0.5f, 30));
        hold->SetCurve("Body", ClipProperty::LocalScaleY, Line(0, 1, 0.5f, 2));
        controller->AddState("idle", idle);
        controller->AddState("wave", wave);
        // The third argument is the state to go to when the clip ends. "wave" names none and so
        // falls back to the default state.
        controller->AddState("hold", hold, "hold");
        controller->AddAnyStateTransition("wave", "wave");
        // The arguments are source state, trigger and target state. The any-state form above takes
        // just trigger and target.
        controller->AddTransition("idle", "hold", "hold");
    }
    // The animator member is null until this has run, so tests call it before they use the
    // animator.
    void Start() { animator = rig->AddComponent<Animator>(controller); }
    // Whole frames of 1/60 s covering `seconds`.
    void Run(float seconds) { t.Frames(static_cast<int>(std::lround(seconds * 60))); }
};

TEST_F(AnimatorFixture, ClipDrivesADescendantByPath) {
    Start();
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    // 15 frames reach 0.25 s, halfway to the key of 90 degrees at 0.5 s, hence 45.
    Run(0.25f);
    ExpectSameRotation(arm->transform()->localRotation(), Quaternion::Euler(45, 0, 0));
    Run(0.25f);
    ExpectSameRotation(arm->transform()->localRotation(), Quaternion::Euler(90, 0, 0));
    Run(0.75f); // a quarter into the second pass
    ExpectSameRotation(arm->transform()->localRotation(), Quaternion::Euler(45, 0, 0));
}

TEST_F(AnimatorFixture, OneAxisCurvePastNinetyDegreesKeepsTheOtherAxes) {
    // Reading Euler angles back from x = 120 gives (60, 180, 180); the animator must not mix
    // those into the next frame's rotation.
    idle->SetCurve("Body/RightArm", ClipProperty::LocalEulerAnglesX, Line(0, 0, 1, 180));
    Start();
    // Goes on to frame 50, where x is 150 degrees, well past the point at which Euler angles read
    // back from a rotation take another form.
    for (int frame = 1; frame <= 50; ++frame) {
        t.Frames(1);
        float expected = 180.0f * frame / 60.0f;
        ExpectSameRotation(arm->transform()->localRotation(), Quaternion::Euler(expected, 0, 0));
    }
}

TEST_F(AnimatorFixture, TriggerSwitchesStateAndUnknownTriggersAreDropped) {
    Start();
    t.Frames(3);
    animator->SetTrigger("jump"); // no transition takes it
    t.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_FALSE(animator->IsTriggerSet("jump"));

    animator->SetTrigger("wave");
    EXPECT_TRUE(animator->IsTriggerSet("wave"));
    t.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "wave");
    EXPECT_FALSE(animator->IsTriggerSet("wave"));
    // A transition from "idle" only: not taken from "wave".
    animator->SetTrigger("hold");
    t.Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "wave");

    animator->SetTrigger("wave");
    animator->ResetTrigger("wave");
    // The reset trigger must have no effect. Had it been taken, "wave" would have started over and
    // its time would not have passed this value.
    double before = animator->CurrentStateTime();
    t.Frames(1);
    EXPECT_GT(animator->CurrentStateTime(), before); // not restarted
}

TEST_F(AnimatorFixture, OneShotReturnsToTheDefaultStateAndRestoresWhatOnlyItAnimated) {
    Start();
    animator->SetTrigger("wave");
    Run(0.4f);
    EXPECT_EQ(animator->CurrentStateName(), "wave");
    // After 24 frames the turn is 0.4 / 0.5 of 30 degrees, that is 24.
    EXPECT_GT(body->transform()->localEulerAngles().y, 20);
    // 12 more frames make 0.6 s since the trigger. "wave" uses 0.5 s of them and the remaining 0.1
    // s is carried over into "idle", where x is then 0.1 / 0.5 of 90 degrees, that is 18.
    Run(0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    // "idle" does not drive the body's turn or the arm's z: both are back to where they started.
    ExpectSameRotation(body->transform()->localRotation(), Quaternion::Identity());
    EXPECT_NEAR(animator->CurrentStateTime(), 0.1, 1e-3);
    ExpectSameRotation(arm->transform()->localRotation(), Quaternion::Euler(18, 0, 0));
}

TEST_F(AnimatorFixture, OneShotThatExitsToItselfHoldsItsLastPose) {
    Start();
    animator->SetTrigger("hold");
    // Four times the clip's length, so a clip that started again or fell back to "idle" would show
    // in the scale or the state name.
    Run(2);
    EXPECT_EQ(animator->CurrentStateName(), "hold");
    EXPECT_FLOAT_EQ(body->transform()->localScale().y, 2);
}

TEST_F(AnimatorFixture, SpeedZeroFreezesThePoseAndTime) {
    Start();
    Run(0.2f);
    animator->SetSpeed(0);
    Quaternion frozen = arm->transform()->localRotation();
    double time = animator->CurrentStateTime();
    Run(1);
    // Compared exactly, without a tolerance: at speed zero the pose must not drift at all.
    EXPECT_EQ(arm->transform()->localRotation(), frozen);
    EXPECT_EQ(animator->CurrentStateTime(), time);
    // A trigger still switches the state, which stays at its start until playback resumes.
    animator->SetTrigger("wave");
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "wave");
    EXPECT_EQ(animator->CurrentStateTime(), 0);
    animator->SetSpeed(2);
    // Six frames at double speed advance the state by 0.2 s.
    Run(0.1f);
    EXPECT_NEAR(animator->CurrentStateTime(), 0.2, 1e-3);
}

TEST_F(AnimatorFixture, PathsThatNameNoObjectAreSkipped) {
    idle->SetCurve("Body/LeftArm", ClipProperty::LocalPositionX, Line(0, 0, 1, 5));
    idle->SetCurve("Tail", ClipProperty::LocalScaleX, Line(0, 1, 1, 3));
    Start();
    Run(0.25f);
    // A path that leads nowhere is not an error, and it must not write to the log either.
    EXPECT_TRUE(Debug::Lines().empty());
    ExpectSameRotation(arm->transform()->localRotation(), Quaternion::Euler(45, 0, 0));
    // The part appears later: from then on it is driven.
    GameObject* tail = GameObject::Create("Tail", rig->transform());
    // The clip is now 0.5 s in, so the scale is halfway from 1 to 3. This needs the path to be
    // looked up again after the animator has started.
    Run(0.25f);
    EXPECT_NEAR(tail->transform()->localScale().x, 2, 1e-3f);
}

TEST_F(AnimatorFixture, ClipEventsFireOncePerPass) {
    idle->AddEvent(0, "Start").AddEvent(0.5f, "Middle");
    wave->AddEvent(0.5f, "End");
    Start();
    int starts = 0, middles = 0, ends = 0;
    animator->OnClipEvent("Start").AddListener("Rig.Start", [&] { ++starts; });
    animator->OnClipEvent("Middle").AddListener("Rig.Middle", [&] { ++middles; });
    animator->OnClipEvent("End").AddListener("Rig.End", [&] { ++ends; });

    // The event at time 0 must fire on the very first frame, although no earlier moment of the
    // clip was passed.
    t.Frames(1);
    EXPECT_EQ(starts, 1);
    // 174 frames more make 175, about 2.92 s. That covers the starts at 0, 1 and 2 s and the
    // middles at 0.5, 1.5 and 2.5 s.
    Run(2.9f);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(middles, 3);

    animator->SetSpeed(0);
    Run(1);
    EXPECT_EQ(middles, 3);
    animator->SetSpeed(1);

    animator->SetTrigger("wave");
    Run(1); // the wave ends (its end event fires once), then idle starts again
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 4);
}

// Play needs no frame to take effect, unlike a trigger. A refused name leaves the current state as
// it was.
TEST_F(AnimatorFixture, PlaySwitchesAtOnceAndRefusesUnknownStates) {
    Start();
    animator->Play("hold");
    EXPECT_EQ(animator->CurrentStateName(), "hold");
    EXPECT_THROW(animator->Play("fly"), std::invalid_argument);
    EXPECT_EQ(animator->CurrentStateName(), "hold");
}

// A state may have a null clip, but a name can be added once, and both ends of a transition must
// exist when it is added. A clip needs a length above zero.
TEST(AnimatorControllerGraph, RefusesTransitionsToMissingStatesAndDuplicateStates) {
    AnimatorController controller;
    controller.AddState("idle", nullptr);
    EXPECT_THROW(controller.AddState("idle", nullptr), std::invalid_argument);
    EXPECT_THROW(controller.AddAnyStateTransition("go", "walk"), std::invalid_argument);
    EXPECT_THROW(controller.AddTransition("walk", "go", "idle"), std::invalid_argument);
    EXPECT_THROW(AnimationClip("empty", 0, true), std::invalid_argument);
    EXPECT_THROW(ParseClipProperty("position.x"), std::invalid_argument);
}

TEST(AnimationCurveShape, HoldsTheEndsAndInterpolatesBetweenKeys) {
    // The keys are given out of order and must be sorted by time: up from 0 to 10 at 1, then back
    // to 0 at 2. At 1.5 that gives 5, and outside the keys the nearest end value holds.
    AnimationCurve linear({{1, 10}, {0, 0}, {2, 0}});
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 5);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 0);

    AnimationCurve smooth({{0, 0}, {1, 10}}, CurveInterpolation::Smooth);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 5);
    EXPECT_LT(smooth.Evaluate(0.1f), 1.0f); // eases out of the first key
    EXPECT_GT(smooth.Evaluate(0.9f), 9.0f); // and into the last
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

} // namespace
