/*
 * Measures frame lengths and the waits between them, with the last start time and a settle
 * countdown carried from call to call.
 */
#include "platform/engine/FrameScheduler.h"

#include <algorithm>
#include <limits>

namespace engine {

FrameScheduler::FrameScheduler(std::function<double()> clock) : _clock(std::move(clock)) {}

double FrameScheduler::BeginFrame() {
    double now = _clock();
    double elapsed = _last < 0 ? 0.0 : std::clamp(now - _last, 0.0, kMaxFrameTime);
    _last = now;
    return elapsed;
}

double FrameScheduler::WaitAfterFrame(const Engine& engine, bool drew, bool hadInput) {
    FrameDemand demand = engine.NextFrameDemand();
    if (drew || hadInput) _settle = kSettleFrames;
    if (demand.now || _settle > 0) {
        // After a drawn frame the count is 3, so this call and the next two return 0.
        if (_settle > 0) --_settle;
        return 0;
    }
    // Returned before the clamp, which would cut infinity to kMaxWait.
    if (demand.wakeIn == std::numeric_limits<double>::infinity()) return demand.wakeIn;
    // What is left of the wait once this frame's own time is counted.
    double spent = std::max(0.0, _clock() - _last);
    return std::clamp(demand.wakeIn - spent, 0.0, kMaxWait);
}

} // namespace engine
