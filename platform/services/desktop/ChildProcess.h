#pragma once
// Starting helper programs (file dialogs, xdg-open) without a shell: an argument vector through
// posix_spawn, and non-blocking checks for their end.
#include "platform/services/HomeDir.h"

#include <future>
#include <string>
#include <vector>

namespace services {

struct ChildProcess {
    int pid = -1;
    int output = -1; // read end of its standard output (non-blocking), or -1
};

// The absolute path of `name` on $PATH, or "" when it is not there.
std::string FindProgram(const std::string& name);

// Starts args[0] (a path) with `args` as its argument vector; standard input and error go to
// /dev/null, standard output to a pipe when `captureOutput` (else to /dev/null). Throws
// std::runtime_error when it cannot be started.
ChildProcess SpawnChild(const std::vector<std::string>& args, bool captureOutput);

// A helper that hands work to another program and ends (xdg-open): started like SpawnChild
// without output, and waited for by a thread of its own, so it never lingers as a zombie however
// long the app then sits idle. `status` becomes ready with its wait status once it has ended.
struct DetachedChild {
    int pid = -1;
    std::shared_future<int> status;
};
DetachedChild SpawnDetached(const std::vector<std::string>& args);

// Collects the child's exit status if it has ended; never waits.
bool TryReap(int pid, int* status);
bool ExitedWithZero(int status);

} // namespace services
