/*
 * Makes one process reachable by others over a Unix stream socket whose address is derived from a
 * data folder. The launching side sends a greeting and NUL-ended paths, closes its sending half
 * and waits for "ok". The listening side binds the address, then serves one connection at a time
 * on its own thread, queues each list under a mutex and calls the wake callback. Another thread
 * collects the queue with Take. Both ends check the peer's user id and share the same greeting,
 * address rules and time limit, so these must change together.
 */
#include "programs/skinshelf/SingleInstance.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr char kGreeting[] = "skinshelf-open 1\n";
constexpr size_t kMessageLimit = 4 << 20; // a few thousand paths; more is not a launch
constexpr int kAnswerMilliseconds = 3000;

// FNV-1a: a short, stable name for a folder.
std::string Hash(const std::string& text) {
    // Unsigned arithmetic wraps modulo 2^64, and the result always prints as 16 hex digits, which
    // with the final NUL fills the 17 bytes of `out`. Both launches must compute the same value,
    // or they look for each other at different addresses.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// The length matters because every counted byte of an abstract name is part of it. "@ab" counts
// three path bytes, its '@' becoming the leading NUL, while "/ab" counts four with its ending NUL.
// An address that would leave no room for that NUL is refused, not cut.
bool ToSocketAddress(const std::string& address, sockaddr_un& out, socklen_t& length) {
    std::memset(&out, 0, sizeof out);
    out.sun_family = AF_UNIX;
    if (address.empty() || address.size() >= sizeof out.sun_path) return false;
    std::memcpy(out.sun_path, address.data(), address.size());
    if (address[0] == '@') out.sun_path[0] = '\0';
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size() +
                                    (address[0] == '@' ? 0 : 1));
    return true;
}

// The kernel supplies these credentials, so the peer cannot claim another id in its message. A
// failed query counts as a different user.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

// Waits for `fd` to be ready for `events`, each wait taking its time from `budget` (ms).
bool WaitReady(int fd, short events, int& budget) {
    while (budget > 0) {
        pollfd p{fd, events, 0};
        auto before = std::chrono::steady_clock::now();
        int n = poll(&p, 1, budget);
        budget -= static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before)
                .count());
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
    return false;
}

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

} // namespace

std::string SingleInstance::AddressFor(const std::string& dataFolder) {
    std::error_code ec;
    // Relative paths and symbolic links to one folder must give one name. The weak form also
    // accepts a folder that does not exist yet.
    fs::path folder = fs::weakly_canonical(fs::absolute(dataFolder, ec), ec);
    if (ec) folder = fs::absolute(dataFolder, ec).lexically_normal();
    const std::string name = "skinshelf-" + Hash(folder.string());
    // The runtime folder is the user's own (mode 0700), so a socket file there is private.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (runtime && *runtime == '/' && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == getuid()) {
        std::string path = std::string(runtime) + "/" + name + ".socket";
        // A path too long for the socket address falls through to the abstract name. The abstract
        // namespace is not divided by user, hence the id in that name.
        if (path.size() < sizeof(sockaddr_un{}.sun_path)) return path;
    }
    return "@" + name + "-" + std::to_string(getuid());
}

bool SingleInstance::HandOver(const std::string& address, const std::vector<std::string>& pictures) {
    sockaddr_un sa;
    socklen_t length = 0;
    if (!ToSocketAddress(address, sa, length)) return false;
    Fd s(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (s.fd < 0) return false;
    if (connect(s.fd, reinterpret_cast<sockaddr*>(&sa), length) != 0) return false;
    // An abstract name can be taken by anyone: hand nothing to another user's program.
    if (!SameUser(s.fd)) return false;
    // With no pictures the message is the greeting alone, which the listener still accepts and
    // queues as an empty list.
    std::string message = kGreeting;
    for (const std::string& p : pictures) {
        message += p;
        message.push_back('\0');
    }
    size_t sent = 0;
    while (sent < message.size()) {
        // Without MSG_NOSIGNAL, a listener that closes early would end this process with SIGPIPE
        // instead of an error return.
        ssize_t n = send(s.fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    // Serve reads until end of stream before it parses, so this half-close is what lets it answer
    // promptly.
    shutdown(s.fd, SHUT_WR);
    int budget = kAnswerMilliseconds;
    std::string answer;
    char buffer[16];
    // The three answer bytes may arrive in pieces. A listener that refuses closes without
    // answering, which ends the loop and gives false.
    while (answer.size() < 3 && WaitReady(s.fd, POLLIN, budget)) {
        ssize_t n = recv(s.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    return answer.rfind("ok\n", 0) == 0;
}

struct SingleInstance::Impl {
    std::string address;
    std::function<void()> wake;
    int listener = -1;
    int stopPipe[2] = {-1, -1};
    // Set only after a successful bind, so a copy that fails to bind never deletes the socket file
    // of the one that is running.
    bool ownsFile = false;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::vector<std::string>> arrived;

    bool Bind() {
        sockaddr_un sa;
        socklen_t length = 0;
        if (!ToSocketAddress(address, sa, length)) return false;
        // Non-blocking, so accept4 cannot hang if a connection vanishes after poll reported it.
        listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listener < 0) return false;
        bool file = address[0] != '@';
        if (bind(listener, reinterpret_cast<sockaddr*>(&sa), length) != 0) {
            // A socket file nobody answers on is left from a copy that ended badly: take its place.
            bool stale = false;
            if (file && errno == EADDRINUSE) {
                Fd probe(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
                // Only a refused connection proves that no one listens; any other error leaves the
                // file alone.
                stale = probe.fd >= 0 && connect(probe.fd, reinterpret_cast<sockaddr*>(&sa), length) != 0 &&
                        errno == ECONNREFUSED;
            }
            if (!stale || unlink(address.c_str()) != 0 ||
                bind(listener, reinterpret_cast<sockaddr*>(&sa), length) != 0)
                return false;
        }
        ownsFile = file;
        if (file) chmod(address.c_str(), 0600);
        return listen(listener, 8) == 0;
    }

    // One launch: its greeting and pictures, answered "ok" once they are queued.
    void Serve(int fd) {
        if (!SameUser(fd)) return;
        std::string message;
        char buffer[8192];
        int budget = kAnswerMilliseconds;
        while (message.size() <= kMessageLimit && WaitReady(fd, POLLIN, budget)) {
            ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n < 0) return;
            if (n == 0) break;
            message.append(buffer, static_cast<size_t>(n));
        }
        const std::string greeting = kGreeting;
        // The loop may pass the limit by up to one buffer before it stops, so the size is checked
        // again here.
        if (message.size() > kMessageLimit || message.rfind(greeting, 0) != 0) return;
        std::vector<std::string> pictures;
        size_t at = greeting.size();
        while (at < message.size()) {
            size_t end = message.find('\0', at);
            if (end == std::string::npos) return; // cut short: take nothing of it
            if (end > at) pictures.push_back(message.substr(at, end - at));
            at = end + 1;
        }
        {
            // Queued before the wake, so the woken thread finds the list, and before "ok", so that
            // answer means it is stored. The lock is released first, which lets the callback or
            // Take run without waiting on it.
            std::lock_guard lock(mutex);
            arrived.push_back(std::move(pictures));
        }
        if (wake) wake();
        send(fd, "ok\n", 3, MSG_NOSIGNAL);
    }

    void Run() {
        for (;;) {
            pollfd p[2] = {{listener, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
            if (poll(p, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Checked before the listener, so pending launches cannot delay the stop.
            if (p[1].revents) return;
            if (!(p[0].revents & POLLIN)) continue;
            int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            Serve(fd);
            close(fd);
        }
    }
};

SingleInstance::SingleInstance(const std::string& address, std::function<void()> wake)
    : _impl(std::make_unique<Impl>()) {
    Impl& d = *_impl;
    d.address = address;
    d.wake = std::move(wake);
    if (!d.Bind() || pipe2(d.stopPipe, O_CLOEXEC) != 0) {
        if (d.listener >= 0) close(d.listener);
        d.listener = -1;
        if (d.ownsFile) unlink(d.address.c_str());
        d.ownsFile = false;
        return;
    }
    // Started last, since Run uses the listener and the pipe without checking them. The captured
    // reference stays valid because the destructor joins the thread before Impl goes.
    d.thread = std::thread([&d] { d.Run(); });
}

SingleInstance::~SingleInstance() {
    Impl& d = *_impl;
    if (d.thread.joinable()) {
        char stop = 1;
        (void)!write(d.stopPipe[1], &stop, 1);
        // The descriptors may be closed only after this join, as the thread still polls them until
        // then.
        d.thread.join();
    }
    for (int fd : d.stopPipe)
        if (fd >= 0) close(fd);
    if (d.listener >= 0) close(d.listener);
    if (d.ownsFile) unlink(d.address.c_str());
}

bool SingleInstance::Listening() const {
    // The thread exists only if the whole setup succeeded, so it doubles as the flag.
    return _impl->thread.joinable();
}

std::vector<std::vector<std::string>> SingleInstance::Take() {
    std::lock_guard lock(_impl->mutex);
    // Empties the queue in the same locked step, so each hand-over is returned once.
    return std::exchange(_impl->arrived, {});
}
