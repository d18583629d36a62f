#pragma once
// The error thrown when a file cannot be read or written.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// A file that cannot be read or written; the message names the path and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, std::filesystem::path path)
        : std::runtime_error(message), _path(std::move(path)) {}
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace engine
