#include "programs/skinshelf/TerminationSignals.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t gSignals = 0;
// The pipe the handler writes a byte to for each signal: [0] is read by the waker thread.
int gPipe[2] = {-1, -1};

extern "C" void CountSignal(int) {
    gSignals = gSignals + 1;
    if (gPipe[1] >= 0) {
        const int saved = errno;
        // Full (nobody reads): the count is what matters, a lost byte is not.
        [[maybe_unused]] ssize_t n = write(gPipe[1], "s", 1);
        errno = saved;
    }
}

} // namespace

TerminationSignals::~TerminationSignals() {
    if (!_waker.joinable()) return;
    _stopping = true;
    [[maybe_unused]] ssize_t n = write(gPipe[1], "q", 1);
    _waker.join();
}

void TerminationSignals::WakeWith(std::function<void()> wake) {
    if (gPipe[0] < 0 || _waker.joinable()) return;
    // Signals from before are in the count already, which the next Poll reads.
    char bytes[64];
    while (read(gPipe[0], bytes, sizeof bytes) > 0) {
    }
    _waker = std::thread([this, wake = std::move(wake)] {
        char got[64];
        while (!_stopping) {
            pollfd ready{gPipe[0], POLLIN, 0};
            if (poll(&ready, 1, -1) < 0 && errno != EINTR) break;
            ssize_t n = read(gPipe[0], got, sizeof got);
            if (_stopping || n == 0) break;
            if (n > 0) wake();
        }
    });
}

void TerminationSignals::Install() {
    if (gPipe[0] < 0 && pipe2(gPipe, O_CLOEXEC) == 0) {
        // The handler never blocks on a full pipe; the waker waits in poll.
        fcntl(gPipe[1], F_SETFL, fcntl(gPipe[1], F_GETFL) | O_NONBLOCK);
        fcntl(gPipe[0], F_SETFL, fcntl(gPipe[0], F_GETFL) | O_NONBLOCK);
    }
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
