/*
 * Answers the settings store's questions about files from the real file system, through one shared
 * object that holds no state. Kind and access checks turn errors into plain answers, while Rename
 * hands its error back in ec. Read asks KindOf first.
 */
#include "platform/settings/SettingsFolder.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

class DiskFolder : public SettingsFolder {
public:
    Kind KindOf(const fs::path& path, bool followLinks) override {
        std::error_code ec;
        auto status = followLinks ? fs::status(path, ec) : fs::symlink_status(path, ec);
        if (ec) return Kind::Missing; // cannot tell (no access on the way): opening it says why
        switch (status.type()) {
        case fs::file_type::not_found:
            return Kind::Missing;
        case fs::file_type::regular:
            return Kind::Regular;
        case fs::file_type::directory:
            return Kind::Folder;
        default:
            // With followLinks false a symbolic link lands here, so Read returns nothing for one.
            return Kind::Other;
        }
    }

    void Rename(const fs::path& from, const fs::path& to, std::error_code& ec) override {
        fs::rename(from, to, ec);
    }

    bool Writable(const fs::path& file) override {
        // A bare file name has an empty parent, which means the current folder.
        const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
        std::error_code ec;
        bool fileOk = !fs::exists(file, ec) || ::access(file.c_str(), W_OK) == 0;
        // SQLite creates its journal beside the database, so the folder must allow writing and
        // searching too.
        return fileOk && ::access(folder.c_str(), W_OK | X_OK) == 0;
    }

    std::string Read(const fs::path& path, std::size_t limit) override {
        if (KindOf(path, false) != Kind::Regular) return {};
        std::ifstream in(path, std::ios::binary);
        std::string bytes;
        char buffer[1 << 16];
        while (in && bytes.size() < limit) {
            // A limit of 100000 is read as 65536, then 34464 bytes; a short last read still adds
            // its gcount bytes.
            in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, limit - bytes.size())));
            bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        }
        return bytes;
    }

    const char* Vfs() const override { return nullptr; }
};

} // namespace

SettingsFolder& SettingsFolder::Disk() {
    static DiskFolder disk;
    return disk;
}

} // namespace engine
