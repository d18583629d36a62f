/*
 * Prefers a non-empty HOME, then the user's password entry, and falls back to the root directory.
 */
#include "platform/services/HomeDir.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace services {

std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

} // namespace services
