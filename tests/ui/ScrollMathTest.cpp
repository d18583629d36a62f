#include "platform/ui/ScrollMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

// Both scrolling views move by these: a spring back lands exactly on the end without passing it,
// coasting slows to a stop within a few seconds, and a flick's speed follows the finger.
TEST(ScrollMath, SpringBackLandsOnTheEndAndCoastingStops) {
    constexpr float dt = 1.0f / 60;
    struct Spring {
        float position, offset, settle;
    };
    for (Spring s : {Spring{120, -120, 0.01f}, Spring{-40, 40, 0.01f}, Spring{2.5f, -0.5f, 1e-3f}}) {
        SCOPED_TRACE(s.position);
        float end = s.position + s.offset, p = s.position, v = 0;
        int frames = 0;
        for (; p != end && frames < 120; ++frames) {
            float next = ScrollMath::SpringBack(p, end - p, v, 0.1f, s.settle, dt);
            EXPECT_LE(std::fabs(next - end), std::fabs(p - end)) << "never away from the end";
            EXPECT_GE((next - end) * (s.position - end), 0) << "never past the end";
            p = next;
        }
        EXPECT_EQ(p, end);
        EXPECT_EQ(v, 0);
        EXPECT_LT(frames, 60) << "a tenth of a second's spring is over within a second";
    }
    struct Coast {
        float velocity, rate, stopSpeed;
    };
    for (Coast c : {Coast{3000, 0.135f, 1}, Coast{-800, 0.135f, 1}, Coast{12, 0.03f, 1e-3f}}) {
        SCOPED_TRACE(c.velocity);
        float v = c.velocity, travelled = 0;
        int frames = 0;
        for (; v != 0 && frames < 600; ++frames) {
            float slower = ScrollMath::Decelerate(v, c.rate, c.stopSpeed, dt);
            EXPECT_LE(std::fabs(slower), std::fabs(v));
            EXPECT_GE(slower * v, 0) << "never turns round";
            v = slower;
            travelled += v * dt;
        }
        EXPECT_EQ(v, 0) << "stopped within ten seconds";
        // Exponential slowing covers at most velocity / ln(1 / rate).
        EXPECT_LE(std::fabs(travelled), std::fabs(c.velocity) / std::log(1 / c.rate) + 1e-3f);
        EXPECT_GT(travelled * c.velocity, 0);
    }
    float v = 0;
    for (int i = 0; i < 60; ++i)
        v = ScrollMath::FollowDrag(v, 10, dt);
    EXPECT_NEAR(v, 600, 1) << "a steady drag leaves its own speed";
    EXPECT_EQ(ScrollMath::FollowDrag(v, 50, 0), v) << "a frame without time changes nothing";
}
