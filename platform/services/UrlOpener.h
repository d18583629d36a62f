#pragma once
// The open-address contract.
#include <string>

namespace services {

// Opens a web or store address with the system's handler.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address was refused or no handler could be started.
    virtual bool Open(const std::string& address) = 0;
};

} // namespace services
