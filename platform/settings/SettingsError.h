#pragma once
// The error thrown when the settings file cannot be opened, read or written.
#include <stdexcept>

namespace engine {

// The settings file cannot be opened, read or written; the message names the file and the cause.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
