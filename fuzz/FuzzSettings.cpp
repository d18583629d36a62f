// The settings file: any bytes as settings.sqlite open (mended when damaged) or fail with a
// SettingsError, and a store that opened reads, changes and saves.
#include "platform/settings/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        // In memory where there is a memory file system: every save syncs to disk.
        std::string pattern =
            fs::is_directory("/dev/shm") ? "/dev/shm/skinshelf-fuzz.XXXXXX" : "/tmp/skinshelf-fuzz.XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) std::abort();
        return fs::path(name.data());
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = Folder() / "settings.sqlite";
    for (const auto& entry : fs::directory_iterator(Folder()))
        fs::remove(entry.path());
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        engine::PlayerPrefs::Open(file);
        for (const char* key : {"FavoritesNew", "LocalSkinBase", "FirstLounch"}) {
            engine::PlayerPrefs::GetString(key);
            engine::PlayerPrefs::GetInt(key);
        }
        engine::PlayerPrefs::SetInt("FirstAnim", 1);
        engine::PlayerPrefs::Update("FavoritesNew",
                                    [](const std::optional<std::string>& stored,
                                       engine::PlayerPrefs::Writes&) { return stored.value_or("") + "1"; });
        engine::PlayerPrefs::Refresh();
        engine::PlayerPrefs::Close();
    } catch (const engine::SettingsError&) {
        try {
            engine::PlayerPrefs::Close();
        } catch (const engine::SettingsError&) {
        }
    }
    return 0;
}
