#pragma once
// SIGTERM and SIGINT (the session's end, a service manager, Ctrl+C in a terminal) end the app the
// way its window's close button does, so an unsaved painting is kept first: the first signal asks
// (when someone can answer); a second one, or the grace time after the first while the app still
// runs, ends it with no answer possible. The signal handler only counts and writes a byte to a
// pipe; the loop polls, and a loop asleep in its event wait is woken by `WakeWith`'s thread, which
// waits on that pipe, so the loop needs no timed wake-ups of its own.
#include <atomic>
#include <functional>
#include <limits>
#include <thread>

class TerminationSignals {
public:
    static constexpr double kGraceSeconds = 10;

    TerminationSignals() = default;
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Installs the handlers for the whole process.
    static void Install();

    // From now on, each signal calls `wake` (from a thread of its own; it must be safe to call
    // from any thread), so a sleeping loop comes round to `Poll`. Needs `Install` first.
    void WakeWith(std::function<void()> wake);
    // Seconds from `now` until `Poll` must run again without a signal (the end of the grace
    // time), or infinity.
    double SecondsToDeadline(double now) const {
        if (_ended || _firstAt < 0) return std::numeric_limits<double>::infinity();
        return _firstAt + kGraceSeconds - now;
    }

    // Called once a frame, before it, by the program's loop. `canAsk`: a user sees the window.
    // `now`: seconds of real time.
    void Poll(bool canAsk, double now);

private:
    int _seen = 0;
    double _firstAt = -1;
    bool _ended = false;
    std::thread _waker;
    std::atomic<bool> _stopping{false};
};
