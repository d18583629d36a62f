/*
 * Hands web and market addresses to the desktop's xdg-open, after a check of their scheme and
 * characters, and returns without waiting for it.
 */
#include "platform/services/desktop/XdgUrlOpener.h"

#include "platform/engine/Debug.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace services {

bool XdgUrlOpener::IsAcceptable(const std::string& address) {
    for (const char* scheme : {"https://", "http://", "market://"})
        if (address.rfind(scheme, 0) == 0 && address.size() > std::char_traits<char>::length(scheme)) {
            for (char c : address)
                if (static_cast<unsigned char>(c) < 0x21) return false;
            return true;
        }
    return false;
}

bool XdgUrlOpener::Open(const std::string& address) {
    if (!IsAcceptable(address)) {
        engine::Debug::Log("Refused to open the address " + address);
        return false;
    }
    std::string program = "xdg-open";
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // A non-zero result means the launch failed; success says nothing about whether the address
    // opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Debug::Log("xdg-open could not be started");
        return false;
    }
    // The browser outlives us; reap the launcher without waiting for it.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

} // namespace services
