#pragma once
// The desktop forms of the address opener: xdg-open, and one that only records.
#include "platform/services/UrlOpener.h"

#include <vector>

namespace services {

// Starts `xdg-open` with an argument vector (never a shell). Only http, https and market
// addresses are passed on: anything else could be read as an option or a local file.
class XdgUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& address) override;
    static bool IsAcceptable(const std::string& address);
};

// Remembers addresses instead of opening them (tests, the offscreen tour).
class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return XdgUrlOpener::IsAcceptable(address);
    }
    std::vector<std::string> opened;
};

} // namespace services
