#pragma once
// SIGTERM and SIGINT (the session's end, a service manager, Ctrl+C in a terminal) end the app the
// way its window's close button does, so an unsaved painting is kept first: the first signal asks
// (when someone can answer); a second one, or the grace time after the first while the app still
// runs, ends it with no answer possible. The signal handler only counts; the loop polls.
class TerminationSignals {
public:
    static constexpr double kGraceSeconds = 10;

    // Installs the handlers for the whole process.
    static void Install();

    // Called once a frame, before it, by the program's loop. `canAsk`: a user sees the window.
    // `now`: seconds of real time.
    void Poll(bool canAsk, double now);

private:
    int _seen = 0;
    double _firstAt = -1;
    bool _ended = false;
};
