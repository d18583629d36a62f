/*
 * Checks how finger positions become scale, move and rotate deliveries. The first two tests call
 * the angle and twist arithmetic directly; the others queue finger events in a DetectorWorld, run
 * one frame with Step, and compare what its three subscribers recorded. A gesture is the
 * difference between two frames, so tests put the fingers down in one Step and move them in the
 * next. One finger gives moves, two give a scale and, if a finger moved, a rotation, and three
 * give nothing.
 */
#include "preview/TouchDetector.h"
#include "tests/preview/PreviewTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
using previewtest::World;

namespace {

// Half of pi: the amount delivered for each degree of twist.
constexpr float kRatio = 1.5707964f;

// Everything the detector delivered in the last frame, in delivery order.
struct Deliveries {
    std::vector<Vector3> scales;
    std::vector<Vector2> moves;
    std::vector<float> rotates;
    // One letter per delivery. The separate lists cannot show how deliveries of different kinds
    // follow each other; this string can.
    std::string order; // 's', 'm', 'r'
    // Assigning a fresh value resets each field, so one added later is cleared as well.
    void Clear() { *this = {}; }
};

struct DetectorWorld : World {
    TouchDetector* detector = nullptr;
    Deliveries got;

    DetectorWorld() {
        detector = engine::GameObject::Create("Touch")->AddComponent<TouchDetector>();
        // The callbacks capture this, so the world must stay where it was built. World's deleted
        // copy operations see to that.
        detector->SubscribeToScale([this](Vector3 v) {
            got.scales.push_back(v);
            got.order += 's';
        });
        detector->SubscribeToMove([this](float x, float y) {
            got.moves.push_back({x, y});
            got.order += 'm';
        });
        detector->SubscribeToRotate([this](float a) {
            got.rotates.push_back(a);
            got.order += 'r';
        });
    }
    // One frame with what `events` queues; `got` holds that frame's deliveries.
    template <class F> void Step(F&& events) {
        // Cleared before the frame, so deliveries of the previous step, such as those of a finger
        // landing, never count towards this one.
        got.Clear();
        events();
        Frame();
    }
    void Step() {
        got.Clear();
        Frame();
    }
};

// Degrees run counter-clockwise from the x axis: with centre (270, 480) and radius 150, 0 degrees
// is (420, 480).
Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
    float r = degrees * engine::Mathf::Deg2Rad;
    return centre + Vector2(std::cos(r), std::sin(r)) * radius;
}

} // namespace

TEST(TouchDetectorAngle, IsTheCounterClockwiseDirectionFromTheXAxis) {
    struct Case {
        Vector2 to;
        float degrees;
    } cases[] = {{{1, 0}, 0},    {{0, 1}, 90},   {{-1, 0}, 180}, {{0, -1}, 270},
                 {{1, -1}, 315}, {{-1, 1}, 135}, {{0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to (" << c.to.x << ", " << c.to.y << ")");
        // Starts from (5, 5) and stretches the direction by 40, so the angle must depend on the
        // difference of the points and not on where they lie or how far apart they are. Two equal
        // points give 0.
        EXPECT_NEAR(TouchDetector::Angle({5, 5}, Vector2(5, 5) + c.to * 40.0f), c.degrees, 1e-4);
    }
}

TEST(TouchDetectorTwist, TakesTheShortestTurnOutsideTheDeadZone) {
    World w;
    // Needs a component to call but no fingers: both angles are passed in.
    auto* detector = engine::GameObject::Create("Touch")->AddComponent<TouchDetector>();
    struct Case {
        // From 359 to 1 the plain difference is -358. Taken the short way it is +2, which gives 2
        // * 1.5708 = 3.1416. For 180 to 0 the difference of -180 becomes +180.
        float previous, current, amount;
    } cases[] = {
        {10, 10.5f, 0},           // exactly the dead zone
        {10, 9.5f, 0},            // the same, the other way
        {0, 0.6f, 0.6f * kRatio}, // just outside: about 0.9425
        {359, 1, 2 * kRatio},     // across the x axis: +2, not -358
        {1, 359, -2 * kRatio},
        {0, 180, 180 * kRatio}, // half a turn is +180 from either side
        {180, 0, 180 * kRatio},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.current);
        EXPECT_NEAR(detector->TwistAmount(c.previous, c.current), c.amount, 1e-4);
    }
    // Ties the rounded 0.9425, used as a literal in the twist test below, to the ratio.
    EXPECT_NEAR(0.6f * kRatio, 0.9425f, 1e-4);
}

TEST(TouchDetectorGestures, PinchDeliversHowFarTheFingersClosed) {
    struct Case {
        // The fingers start 100 apart. Moving one to 190 leaves 90, so the delivery is 100 - 90 =
        // 10; moving it to 210 gives 110 and so -10. Closing is positive.
        float movedTo, d;
    } cases[] = {{190, 10}, {210, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        DetectorWorld w;
        w.Step([&] {
            w.Down(0, {100, 100});
            w.Down(1, {200, 100});
        });
        w.Step([&] { w.Move(1, {c.movedTo, 100}); });
        ASSERT_EQ(w.got.scales.size(), 1u);
        EXPECT_EQ(w.got.scales[0], Vector3(c.d, c.d, c.d));
        // One finger moved: a twist is computed too, after the scale; the angle did not change.
        EXPECT_EQ(w.got.order, "sr");
        EXPECT_EQ(w.got.rotates[0], 0);
        EXPECT_TRUE(w.got.moves.empty());
    }
}

TEST(TouchDetectorGestures, TwistDeliversTheTurnTimesTheRatio) {
    const Vector2 centre{270, 480};
    struct Case {
        const char* name;
        // From -1 to 1 the finger crosses the x axis, where the measured angle jumps from 359 to
        // 1. A turn inside the dead zone is still delivered, with the amount 0.
        float from, to, amount;
    } cases[] = {
        {"0.6 degrees", 0, 0.6f, 0.9425f},
        {"inside the dead zone", 0, 0.45f, 0},
        {"across the x axis", -1, 1, 2 * kRatio},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetectorWorld w;
        w.Step([&] {
            w.Down(0, centre);
            w.Down(1, OnCircle(centre, 150, c.from));
        });
        w.Step([&] { w.Move(1, OnCircle(centre, 150, c.to)); });
        ASSERT_EQ(w.got.rotates.size(), 1u);
        // Looser than the direct test, because the angle is recovered from rounded finger
        // positions.
        EXPECT_NEAR(w.got.rotates[0], c.amount, 2e-3);
        ASSERT_EQ(w.got.order, "sr");
        // The finger stays on a circle round the other one, so the distance, and with it the
        // scale, hardly changes.
        EXPECT_NEAR(w.got.scales[0].x, 0, 1e-3);
    }
}

TEST(TouchDetectorGestures, FingerCountsDecideWhatIsDelivered) {
    {
        SCOPED_TRACE("three fingers deliver nothing");
        DetectorWorld w;
        w.Step([&] {
            for (int f = 0; f < 3; ++f)
                w.Down(f, {100.0f + 50 * f, 100});
        });
        // The spacing grows from 50 to 70, which would count as a pinch if any two of the fingers
        // were taken as a pair.
        w.Step([&] {
            for (int f = 0; f < 3; ++f)
                w.Move(f, {90.0f + 70 * f, 130});
        });
        EXPECT_EQ(w.got.order, "");
    }
    {
        SCOPED_TRACE("one finger drags, resting or not; a second finger landing stops the drag");
        DetectorWorld w;
        w.Step([&] { w.Down(0, {100, 100}); });
        w.Step([&] { w.Move(0, {130, 90}); });
        ASSERT_EQ(w.got.moves.size(), 1u);
        EXPECT_EQ(w.got.moves[0], Vector2(30, -10));
        // A resting finger still gives a move each frame, of zero length.
        w.Step();
        ASSERT_EQ(w.got.moves.size(), 1u);
        EXPECT_EQ(w.got.moves[0], Vector2(0, 0));
        // The drag and the landing fall into the same frame: the finger count decides, so the 10
        // pixel move is dropped and a scale is delivered instead.
        w.Step([&] {
            w.Move(0, {140, 90});
            w.Down(1, {300, 300});
        });
        EXPECT_TRUE(w.got.moves.empty());
        EXPECT_EQ(w.got.scales.size(), 1u);
    }
    {
        SCOPED_TRACE("two resting fingers: scale zero every frame, no twist");
        DetectorWorld w;
        w.Step([&] {
            w.Down(0, {100, 100});
            w.Down(1, {200, 150});
        });
        for (int frame = 0; frame < 3; ++frame) {
            w.Step();
            // The scale comes each frame, but the twist only when a finger has moved.
            EXPECT_EQ(w.got.order, "s");
            EXPECT_EQ(w.got.scales.at(0), Vector3(0, 0, 0));
        }
    }
}

TEST(TouchDetectorGestures, SwitchedOffItDeliversNothing) {
    DetectorWorld w;
    w.detector->_iCan = false;
    w.Step([&] { w.Down(0, {100, 100}); });
    w.Step([&] { w.Move(0, {150, 100}); });
    w.Step([&] { w.Down(1, {300, 100}); });
    w.Step([&] { w.Move(1, {280, 120}); });
    EXPECT_EQ(w.got.order, "");
    w.detector->SetIcan(true);
    // The fingers were put down while the detector was off. They need not be lifted: the first
    // move after switching on is already delivered as a gesture.
    w.Step([&] { w.Move(1, {260, 140}); });
    EXPECT_EQ(w.got.order, "sr");
}

TEST(TouchDetectorGestures, SubscribersAreCalledInTheOrderTheySubscribed) {
    DetectorWorld w;
    std::string calls;
    w.detector->SubscribeToMove([&](float, float) { calls += '2'; });
    w.detector->SubscribeToMove([&](float, float) { calls += '3'; });
    w.Step([&] { w.Down(0, {10, 10}); });
    // The m comes from the world's own subscriber. The landing frame already counts as a move, so
    // a single step is enough to call them all.
    EXPECT_EQ(w.got.order + calls, "m23");
}
