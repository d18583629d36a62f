/*
 * Finds helper programs on the PATH and starts them through posix_spawn, with no shell to
 * interpret their arguments. SpawnChild does the starting; its caller must collect the child, for
 * instance by polling TryReap, and close the output descriptor if there is one. SpawnDetached
 * builds on it and gives the waiting to a thread, so its pid must not be reaped elsewhere.
 */
#include "platform/services/desktop/ChildProcess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace services {

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // One past the end stops the loop, while start == size still allows a last, empty entry
        // after a trailing colon.
        start = end == std::string::npos ? dirs.size() + 1 : end + 1;
        if (dir.empty() || dir.front() != '/')
            continue; // relative entries would depend on the working folder
        std::string candidate = dir + "/" + name;
        struct stat info {};
        // Folders can pass the X_OK test too, so the regular-file test is needed.
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

ChildProcess SpawnChild(const std::vector<std::string>& args, bool captureOutput) {
    if (args.empty() || args[0].empty() || args[0].front() != '/')
        throw std::runtime_error("a child process needs the absolute path of its program");
    int fds[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the started program; the dup2 below makes a
    // descriptor 1 without that flag.
    if (captureOutput && ::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (captureOutput)
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    // argv needs writable char pointers, and these copies must live until posix_spawn returns.
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    int error = posix_spawn(&pid, copies[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, a reader would never see the end of the output.
    if (captureOutput) ::close(fds[1]);
    // posix_spawn returns its error number instead of setting errno.
    if (error != 0) {
        if (captureOutput) ::close(fds[0]);
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
    }
    ChildProcess child;
    child.pid = pid;
    if (captureOutput) {
        ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        child.output = fds[0];
    }
    return child;
}

DetachedChild SpawnDetached(const std::vector<std::string>& args) {
    ChildProcess child = SpawnChild(args, /*captureOutput=*/false);
    std::promise<int> ended;
    DetachedChild out{child.pid, ended.get_future().share()};
    std::thread([pid = child.pid, ended = std::move(ended)]() mutable {
        int status = 0;
        // A signal may interrupt the wait, which is then simply repeated.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ended.set_value(status);
    }).detach();
    return out;
}

bool TryReap(int pid, int* status) {
    pid_t r = ::waitpid(pid, status, WNOHANG);
    // Zero means still running and gives false. With ECHILD the result is true but no status was
    // written, so callers should set it beforehand.
    if (r == pid) return true;
    // Not our child (any more): nothing to wait for.
    return r < 0 && errno == ECHILD;
}

bool ExitedWithZero(int status) {
    // Takes the raw wait status, not an exit code; a child ended by a signal gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace services
