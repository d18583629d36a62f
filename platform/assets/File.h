#pragma once
// Whole-file reads and writes with errors that name the path.
#include "platform/assets/FileError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and writes. Failures are FileErrors naming the path and the system's reason.
class File {
public:
    // Limits for what is read whole: any picture, and the largest document (the catalogue).
    static constexpr std::size_t PictureLimit = std::size_t{64} << 20;
    static constexpr std::size_t DocumentLimit = std::size_t{1} << 30;

    // Reads a regular file (a symbolic link to one is fine) of at most `maxBytes`. Folders, FIFOs,
    // devices and sockets are refused without waiting on them, as are larger files.
    static std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path,
                                             std::size_t maxBytes = DocumentLimit);
    static std::string ReadAllText(const std::filesystem::path& path, std::size_t maxBytes = DocumentLimit);

    // Creates or replaces the file as a whole: the bytes go to a temporary file in the same folder,
    // are flushed to disk, and the temporary file is then renamed over `path`, so a crash leaves
    // either the old file or the new one, never half of one. Folders on the way are not created.
    //
    // `Flush::Later` leaves out the flushes (still a whole file or none under its name once it
    // reads, but after a crash the new file may be empty or missing): for a batch of files that
    // SyncFiles makes durable together, before anything that names them is stored.
    enum class Flush { Now, Later };
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                              Flush flush = Flush::Now);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Writes a new file as a whole, the same way, when nothing is at `path` yet; false (and nothing
    // written) when something is, even if another process made it a moment ago.
    static bool WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                             Flush flush = Flush::Now);
    // Flushes `files` (written with `Flush::Later`) to disk, then their folders' names: the
    // flushes of a batch of writes, only theirs (not the whole disk's). A FileError naming the file
    // or folder when the disk reports a failed write.
    static void SyncFiles(std::span<const std::filesystem::path> files);

    // Removes the temporary files that writes killed halfway left in `folder` (a write removes
    // those of its own file by itself).
    static void RemoveStaleTemporaries(const std::filesystem::path& folder);

    // True for an existing file (not a folder).
    static bool Exists(const std::filesystem::path& path);
};

} // namespace engine
