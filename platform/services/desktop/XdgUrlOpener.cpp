/*
 * Hands an address to the desktop's own opener after checking its scheme and characters; refusals
 * and failed starts are logged and returned as false, never thrown for the std::exception cases
 * caught here.
 */
#include "platform/services/desktop/XdgUrlOpener.h"

#include "platform/engine/Debug.h"

#include "platform/services/desktop/ChildProcess.h"

#include <exception>
#include <stdexcept>

namespace services {

bool XdgUrlOpener::IsAcceptable(const std::string& address) {
    for (const char* scheme : {"https://", "http://", "market://"})
        if (address.rfind(scheme, 0) == 0 && address.size() > std::char_traits<char>::length(scheme)) {
            // Refuses control characters and spaces. The cast keeps bytes from 0x80 up, negative
            // where char is signed, from being refused too.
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
    std::string program = FindProgram("xdg-open");
    try {
        // Thrown so that a missing program takes the same logging path as a failed start.
        if (program.empty()) throw std::runtime_error("not found on PATH");
        // The browser outlives the launcher, which is reaped as it ends (never left a zombie).
        SpawnDetached({program, address});
        return true;
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("xdg-open could not be started: ") + e.what());
        return false;
    }
}

} // namespace services
