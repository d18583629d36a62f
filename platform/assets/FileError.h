#pragma once
// The error thrown when a file cannot be read or written.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// A file that cannot be read or written; the message names the path and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, std::filesystem::path path, int error = 0)
        : std::runtime_error(message), _path(std::move(path)), _error(error) {}
    const std::filesystem::path& path() const { return _path; }
    // The errno value behind the failure; 0 when there was none (a wrong kind of file, a limit).
    int error() const { return _error; }

private:
    std::filesystem::path _path;
    int _error = 0;
};

} // namespace engine
