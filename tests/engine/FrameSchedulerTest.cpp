/*
 * Runs an engine under FrameScheduler on a made-up clock and checks when the loop sleeps, for how
 * long, and what keeps frames coming. Loop repeats the cycle: BeginFrame gives the delta for
 * Engine::Step, WaitAfterFrame gives the sleep, and the clock moves on to match. Sleeper, Waiter
 * and Probe are the work that decides how long the wait may be. Where an engine is used, the
 * TestEngine is created before the Loop, which keeps a reference to it.
 */
#include "platform/engine/FrameScheduler.h"
#include "platform/engine/Time.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace engine;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The window loop against a clock that moves only when the loop sleeps (by the whole wait) or
// paces a frame (by 1/60 s); nothing is drawn and no input arrives.
struct Loop {
    Engine& engine;
    double clock = 0;
    // The callback captures this, so a copied or moved Loop would go on reading the first one's
    // clock.
    FrameScheduler scheduler{[this] { return clock; }};
    int frames = 0;
    std::vector<double> waits;

    explicit Loop(Engine& e) : engine(e) { scheduler.BeginFrame(); }
    // Runs until the clock reaches `until` or the loop would sleep with no deadline.
    double RunUntil(double until) {
        while (clock < until) {
            engine.Step(scheduler.BeginFrame());
            ++frames;
            double wait = scheduler.WaitAfterFrame(engine, false, false);
            // Infinity means nothing is due; the clock stays where it is, as a sleep without end
            // has no length to add.
            if (wait == kInfinity) return wait;
            if (wait > 0) waits.push_back(wait);
            clock += wait > 0 ? wait : 1.0 / 60;
        }
        return 0;
    }
};

// Records the time its routine resumes, and every frame's delta time.
class Sleeper : public Component {
    SKINSHELF_COMPONENT(Sleeper)
public:
    Loop* loop = nullptr;
    bool realtime = false;
    double wokeAt = -1;
    std::vector<double> deltas;
    void Start() override { StartCoroutine(Sleep(), "Sleep"); }
    void Update() override { deltas.push_back(Time::DeltaTime()); }

private:
    Routine Sleep() {
        if (realtime)
            co_await WaitForSecondsRealtime{1};
        else
            co_await WaitForSeconds{1};
        wokeAt = loop->clock;
    }
};

TEST(FrameScheduler, ARoutineWaitingOneSecondWakesAfterOneSecondOfRealTimeWithFewFrames) {
    for (bool realtime : {false, true}) {
        SCOPED_TRACE(realtime ? "realtime" : "game time");
        TestEngine t;
        Loop loop(t.engine);
        auto* sleeper = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
        // Set before the first step, in which Start begins the routine that reads them.
        sleeper->loop = &loop;
        sleeper->realtime = realtime;
        EXPECT_EQ(loop.RunUntil(5), kInfinity) << "once it has woken, nothing is due";
        EXPECT_NEAR(sleeper->wokeAt, 1.0, 1e-6);
        // A few frames to settle, then a wake-up every kMaxWait: not 60 frames a second.
        EXPECT_LE(loop.frames,
                  FrameScheduler::kSettleFrames + 2 + static_cast<int>(1 / FrameScheduler::kMaxWait) + 2);
        // The first kSettleFrames + 1 frames run before the first sleep and one frame follows each
        // sleep, so sleep i is the delta at index kSettleFrames + 1 + i.
        ASSERT_FALSE(loop.waits.empty());
        // The frame after each sleep lasted the time slept.
        for (size_t i = 0; i < loop.waits.size(); ++i)
            EXPECT_NEAR(sleeper->deltas[FrameScheduler::kSettleFrames + 1 + i], loop.waits[i],
                        1e-6); // delta time is a float
    }
}

TEST(FrameScheduler, WhatRunsKeepsFramesComing) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> start;
    };
    class Waiter : public Component {
        SKINSHELF_COMPONENT(Waiter)
    public:
        std::function<Routine()> routine;
        void Start() override {
            if (routine) StartCoroutine(routine(), "Wait");
        }
    };
    const Case cases[] = {
        {"next frame",
         [](Engine&) {
             // The lambda captures nothing, which matters for a coroutine: captures stay in the
             // lambda object, not in the routine's own frame.
             GameObject::Create("W")->AddComponent<Waiter>()->routine = []() -> Routine {
                 for (;;)
                     co_await NextFrame{};
             };
         }},
        {"condition",
         [](Engine&) {
             GameObject::Create("W")->AddComponent<Waiter>()->routine = []() -> Routine {
                 co_await WaitUntil{[] { return false; }};
             };
         }},
        {"a component asks",
         [](Engine&) {
             GameObject::Create("P")->AddComponent<Probe>()->onStep = [](const char* step) {
                 if (std::string(step) == "Update") RequestFrame();
             };
         }},
        {"a finger down",
         [](Engine& e) {
             e.input().FingerDown(0, {10, 10});
         }},
        {"a scene load",
         [](Engine& e) {
             e.RegisterScene("Next", [] {});
             GameObject::Create("P")->AddComponent<Probe>()->onStep = [](const char* step) {
                 if (std::string(step) == "Update") SceneManager::LoadSceneAsync("Next");
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        Loop loop(t.engine);
        c.start(t.engine);
        EXPECT_EQ(loop.RunUntil(1), 0);
        EXPECT_TRUE(loop.waits.empty());
        // With no sleep the clock moves 1/60 s a frame, so one second is exactly 60 frames.
        EXPECT_EQ(loop.frames, 60);
    }
}

TEST(FrameScheduler, GameTimeWaitsSleepForeverWhileTimeStandsStill) {
    TestEngine t;
    Loop loop(t.engine);
    Time::SetTimeScale(0);
    auto* sleeper = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
    sleeper->loop = &loop;
    // With a time scale of 0 the one-second deadline comes no nearer, so the scheduler has no
    // finite wait to offer and wokeAt keeps its -1.
    EXPECT_EQ(loop.RunUntil(5), kInfinity);
    EXPECT_LT(sleeper->wokeAt, 0);
    EXPECT_EQ(loop.frames, FrameScheduler::kSettleFrames + 1);
}

TEST(FrameScheduler, AStallCountsAsATenthOfASecondAtMost) {
    double clock = 0;
    FrameScheduler scheduler([&] { return clock; });
    EXPECT_EQ(scheduler.BeginFrame(), 0);
    clock = 0.05;
    EXPECT_NEAR(scheduler.BeginFrame(), 0.05, 1e-12);
    clock = 7;
    // The step from 0.05 to 7 is 6.95 s, cut to kMaxFrameTime.
    EXPECT_EQ(scheduler.BeginFrame(), FrameScheduler::kMaxFrameTime);
}

} // namespace
