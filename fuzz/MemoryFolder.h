#pragma once
// Settings files kept in memory, for the settings harness: an SQLite VFS and the store's own file
// questions over the same map of names to bytes, so a run does no system calls at all.
#include "platform/settings/SettingsFolder.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class MemoryFolder : public engine::SettingsFolder {
public:
    MemoryFolder(); // registers the VFS (not as the default)

    void Clear();
    void Put(const std::string& name, std::string bytes);

    Kind KindOf(const std::filesystem::path& path, bool followLinks) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& ec) override;
    bool Writable(const std::filesystem::path&) override { return true; }
    std::string Read(const std::filesystem::path& path, std::size_t limit) override;
    const char* Vfs() const override { return "skinshelf-memory"; }

    std::map<std::string, std::shared_ptr<std::string>> files;
    std::map<std::string, std::vector<std::unique_ptr<char[]>>> shared; // the WAL index of each file

private:
    sqlite3_vfs _vfs{};
};
