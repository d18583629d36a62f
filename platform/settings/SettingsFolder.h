#pragma once
// Where the settings file and its kept-aside copies live: the disk, or anything else that can
// answer these few questions and has an SQLite VFS for the files themselves (the fuzz harness
// keeps them in memory).
//
//   engine::PlayerPrefs::Open(file);                              // on disk
//   engine::PlayerPrefs::Open(file, memoryFolder);                // the same store, elsewhere
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

class SettingsFolder {
public:
    virtual ~SettingsFolder() = default;

    enum class Kind { Missing, Regular, Folder, Other };
    // What is at `path`; through a symbolic link to its target when `followLinks`. Missing also
    // when it cannot be told (no access on the way).
    virtual Kind KindOf(const std::filesystem::path& path, bool followLinks) = 0;
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::error_code& ec) = 0;
    // Whether the file (when it exists) and its folder can be written by this process.
    virtual bool Writable(const std::filesystem::path& file) = 0;
    // Up to `limit` bytes of a regular file; empty when it is not one.
    virtual std::string Read(const std::filesystem::path& path, std::size_t limit) = 0;
    // The SQLite VFS the files are opened with; null for SQLite's default.
    virtual const char* Vfs() const = 0;

    // The real file system.
    static SettingsFolder& Disk();
};

} // namespace engine
