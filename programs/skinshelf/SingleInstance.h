#pragma once
// One running copy a data folder: a later launch on the same folder hands its pictures to the
// copy that runs and ends, the way desktop apps open a file in the window already there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The listening side runs a small thread that accepts the other launches, so the frame loop
// never waits on the socket: it hears of a hand-over through `wake` (which interrupts the
// window's event wait) and takes it with Take() on the main thread.
class SingleInstance {
public:
    // The socket for this data folder: a file in $XDG_RUNTIME_DIR when that is usable, else an
    // abstract socket (its name starts with '@' here) that carries the user id.
    static std::string AddressFor(const std::string& dataFolder);

    // Hands `pictures` (absolute paths) to the copy listening at `address`. True when that copy
    // took them; false when none listens (or it belongs to another user, or did not answer).
    static bool HandOver(const std::string& address, const std::vector<std::string>& pictures);

    // Starts listening at `address`. Listening() is false when another copy listens there already
    // (started at the same moment, or one started with --new-instance) or the socket cannot be
    // made; this copy then runs on its own, as before.
    SingleInstance(const std::string& address, std::function<void()> wake);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool Listening() const;
    // The hand-overs that arrived since the last call, in order: each the pictures of one launch
    // (empty: that launch only asked for the window).
    std::vector<std::vector<std::string>> Take();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
