#pragma once
#include <stdexcept>
#include <string>
#include <utility>

// The settings file cannot be opened at all (read-only, unreadable, a folder in its place): what()
// is the line for standard error, shown() the same in the user's language for a window message.
class SettingsUnopenable : public std::runtime_error {
public:
    SettingsUnopenable(const std::string& cause, std::string shown)
        : std::runtime_error(cause), _shown(std::move(shown)) {}
    const std::string& shown() const { return _shown; }

private:
    std::string _shown;
};

// The message that the settings file cannot be opened for `cause`, in `russian` or English, from
// the packaged texts (a plain English one when they do not read).
std::string SettingsUnopenableText(bool russian, const std::string& cause);
