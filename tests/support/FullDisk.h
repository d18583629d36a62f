#pragma once
// A full disk for real writes: while a FullDisk lives, no file of this process grows past `limit`
// bytes (RLIMIT_FSIZE, as `ulimit -f`), so writes fail with EFBIG as they would with ENOSPC, and
// SQLite's with an I/O error. SIGXFSZ is ignored meanwhile, so a write fails instead of ending the
// process. Standard output and error are pipes or terminals in the tests, which the limit spares.
#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class FullDisk {
public:
    explicit FullDisk(rlim_t limit = 1) {
        _oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_old);
        rlimit full = _old;
        full.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _old{};
    void (*_oldSignal)(int) = nullptr;
};

} // namespace testsupport
