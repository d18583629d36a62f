#include "programs/skinshelf/TerminationSignals.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t gSignals = 0;

extern "C" void CountSignal(int) {
    gSignals = gSignals + 1;
}

} // namespace

void TerminationSignals::Install() {
    struct sigaction action {};
    action.sa_handler = CountSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void TerminationSignals::Poll(bool canAsk, double now) {
    if (_ended) return;
    int count = gSignals;
    if (count == _seen && !(_firstAt >= 0 && now - _firstAt >= kGraceSeconds)) return;
    bool first = _seen == 0 && count == 1;
    _seen = count;
    if (first && canAsk) {
        engine::Debug::Log("A termination signal: the app is asked to quit");
        _firstAt = now;
        if (engine::Application::RequestQuit(true)) _ended = true;
        return;
    }
    engine::Debug::Log("A termination signal: the app quits");
    _ended = true;
    engine::Application::RequestQuit(false);
}
