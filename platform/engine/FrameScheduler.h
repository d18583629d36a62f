#pragma once
#include "platform/engine/Engine.h"

#include <functional>

namespace engine {

// Decides, for a window loop, when frames are stepped and how long each lasted, so that an app at
// rest sleeps in the event wait and costs nothing while timed behaviour keeps its real timing.
//
// After every frame the loop asks WaitAfterFrame how long it may wait for input: 0 when something
// runs (the loop then only paces to the target frame rate), a finite time to the next deadline, or
// infinity. A frame that drew something, or that had input, keeps frames coming for a few more
// frames, so chains of components that react a frame after each other settle before the loop sleeps.
// Waits are cut to kMaxWait, a little under kMaxFrameTime: the frame after a wait lasts the real
// time that passed (a late wake-up included), capped like any long frame, and game time still
// reaches a deadline seconds away on time.
class FrameScheduler {
public:
    // A stall (a dragged window, a debugger) counts as this much time at most.
    static constexpr double kMaxFrameTime = 0.1;
    static constexpr double kMaxWait = 0.09;
    static constexpr int kSettleFrames = 3;

    // `clock`: seconds of real time, from any origin.
    explicit FrameScheduler(std::function<double()> clock);

    // Starts a frame: the real time since the previous frame began, capped.
    double BeginFrame();
    // Ends a frame: seconds the loop may wait for input before the next one (see above).
    double WaitAfterFrame(const Engine& engine, bool drew, bool hadInput);

private:
    std::function<double()> _clock;
    double _last = -1;
    int _settle = kSettleFrames;
};

} // namespace engine
