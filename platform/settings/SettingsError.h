#pragma once
// The error thrown when the settings file cannot be opened, read or written.
#include <stdexcept>
#include <string>

namespace engine {

// The settings file cannot be opened, read or written; the message names the file and the cause,
// code() the SQLite result code (extended where SQLite gave one; 0 when the failure was not SQLite's)
// and systemError() the errno behind an input/output failure (0 when none).
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const std::string& message, int code = 0, int systemError = 0)
        : std::runtime_error(message), _code(code), _systemError(systemError) {}
    explicit SettingsError(const char* message, int code = 0, int systemError = 0)
        : std::runtime_error(message), _code(code), _systemError(systemError) {}
    int code() const { return _code; }
    int systemError() const { return _systemError; }

private:
    int _code = 0;
    int _systemError = 0;
};

} // namespace engine
