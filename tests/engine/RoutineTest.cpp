/*
 * Checks how routines wait, stop, fail and end with their object, and how delayed calls are timed.
 * Host has a routine for each kind of wait under test, and Fixture boots a scene that holds one
 * Host. A step lasts 1/60 s, so the tests turn seconds into frame counts.
 */
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Host : Component {
    SKINSHELF_COMPONENT(Host)
public:
    std::vector<std::string> done;

    // The label is taken by value because the routine outlives the call: a reference to the
    // caller's temporary string would dangle after the wait.
    Routine Game(double seconds, std::string label) {
        co_await WaitForSeconds{seconds};
        done.push_back(label);
    }
    Routine Real(double seconds, std::string label) {
        co_await WaitForSecondsRealtime{seconds};
        done.push_back(label);
    }
    Routine Ticker(int* ticks) {
        for (;;) {
            co_await NextFrame{};
            ++*ticks;
        }
    }
    Routine Awaiting(Task<int> task, int* out) { *out = co_await task; }
    Routine Until(std::function<bool()> pred, std::string label) {
        co_await WaitUntil{std::move(pred)};
        done.push_back(label);
    }
    Routine Failing() {
        // The wait makes the throw happen when a frame resumes the routine, not while it is being
        // started.
        co_await NextFrame{};
        throw std::runtime_error("the file cannot be read");
    }
};

struct Fixture {
    TestEngine t;
    Host* host = nullptr;
    Fixture() {
        t.Boot("S", [this] { host = GameObject::Create("Host")->AddComponent<Host>(); });
    }
    // Frames needed until `label` is done, or -1.
    int FramesUntil(const std::string& label, int max = 400) {
        for (int i = 1; i <= max; ++i) {
            t.Frames(1);
            for (auto& d : host->done)
                if (d == label) return i;
        }
        return -1;
    }
};

} // namespace

TEST(Routines, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    struct Case {
        float scale;
        int gameFrames;
        int realFrames;
    };
    // One second at 60 frames per second.
    for (Case c : {Case{1.0f, 60, 60}, Case{0.5f, 120, 60}, Case{0.0f, -1, 60}}) {
        SCOPED_TRACE(c.scale);
        {
            Fixture f;
            Time::SetTimeScale(c.scale);
            f.host->StartCoroutine(f.host->Game(1.0, "game"));
            // One second at half speed needs 120 frames; at scale 0 it never ends, and the limit
            // of 200 frames turns that into -1.
            EXPECT_EQ(f.FramesUntil("game", 200), c.gameFrames);
        }
        {
            Fixture f;
            Time::SetTimeScale(c.scale);
            f.host->StartCoroutine(f.host->Real(1.0, "real"));
            EXPECT_EQ(f.FramesUntil("real", 200), c.realFrames);
        }
    }
}

TEST(Routines, StoppingByNameStopsEveryRoutineOfThatName) {
    Fixture f;
    int a = 0, b = 0, c = 0;
    f.host->StartCoroutine(f.host->Ticker(&a), "AnimationFlash");
    f.host->StartCoroutine(f.host->Ticker(&b), "AnimationFlash");
    f.host->StartCoroutine(f.host->Ticker(&c), "AnimationUI");
    f.t.Frames(2);
    EXPECT_EQ(f.host->RunningCoroutines("AnimationFlash"), 2);
    f.host->StopCoroutine("AnimationFlash");
    f.t.Frames(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    // Two frames before the stop and three after it.
    EXPECT_EQ(c, 5);
    EXPECT_EQ(f.host->RunningCoroutines("AnimationFlash"), 0);
}

TEST(Routines, ARoutineOfADestroyedObjectNeverResumes) {
    Fixture f;
    int ticks = 0;
    f.host->StartCoroutine(f.host->Ticker(&ticks), "t");
    f.host->StartCoroutine(f.host->Game(0.05, "late"));
    f.t.Frames(1);
    // The 0.05 s wait would end in the third frame, but the object goes in the second. After the
    // frames below, host points to a freed component and must not be used.
    Destroy(f.host->gameObject());
    f.t.Frames(10);
    EXPECT_EQ(ticks, 1);
}

TEST(Routines, WaitsOnATaskAndOnAPredicate) {
    Fixture f;
    TaskCompletionSource<int> source;
    int result = 0;
    f.host->StartCoroutine(f.host->Awaiting(source.GetTask(), &result));
    bool flag = false;
    f.host->StartCoroutine(f.host->Until([&] { return flag; }, "until"));
    f.t.Frames(3);
    EXPECT_EQ(result, 0);
    // The waiting routine picks the result up in the next frame, as the other one does the flag.
    source.SetResult(203);
    flag = true;
    f.t.Frames(1);
    EXPECT_EQ(result, 203);
    EXPECT_EQ(f.host->done, std::vector<std::string>{"until"});
}

TEST(Routines, AFailingRoutineIsLoggedAndEnds) {
    Fixture f;
    f.host->StartCoroutine(f.host->Failing(), "bad");
    f.t.Frames(3);
    EXPECT_TRUE(Debug::Contains("Host routine bad failed: the file cannot be read"));
    EXPECT_EQ(f.host->RunningCoroutines("bad"), 0);
}

TEST(Routines, DelayedCallsRunInGameTimeAndCanBeCancelled) {
    Fixture f;
    int calls = 0;
    f.host->Invoke([&] { ++calls; }, 0.5f, "quit");
    // Adding 100 makes a cancelled call that ran anyway stand out from the expected count of 1.
    f.host->Invoke([&] { calls += 100; }, 0.5f, "other");
    f.host->CancelInvoke("other");
    // Half a second is 30 frames, so nothing may run in the first 29.
    f.t.Frames(29);
    EXPECT_EQ(calls, 0);
    f.t.Frames(1);
    EXPECT_EQ(calls, 1);
}
