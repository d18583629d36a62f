// The settings file: any bytes as settings.sqlite (and, after a "WAL!" mark and a length, as the
// log beside it) open (mended when damaged) or fail with a SettingsError, and a store that opened
// reads, changes and saves. The files live in memory: a run makes no system calls.
#include "fuzz/MemoryFolder.h"
#include "fuzz/SqliteMemory.h"
#include "platform/settings/PlayerPrefs.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

MemoryFolder& Folder() {
    static MemoryFolder folder;
    return folder;
}

} // namespace

// Before SQLite starts: its memory from its own free lists, no lookaside buffers and no memory
// statistics, so a run is the store's work rather than the sanitizer's allocator.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseFastSqliteMemory();
    sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "/data/settings.sqlite";
    std::string_view input(reinterpret_cast<const char*>(data), size);
    MemoryFolder& folder = Folder();
    folder.Clear();
    if (input.size() >= 8 && input.substr(0, 4) == "WAL!") {
        uint32_t length = 0;
        std::memcpy(&length, input.data() + 4, 4);
        input.remove_prefix(8);
        std::size_t split = std::min<std::size_t>(length, input.size());
        folder.Put(file, std::string(input.substr(0, split)));
        folder.Put(file + "-wal", std::string(input.substr(split)));
    } else {
        folder.Put(file, std::string(input));
    }
    try {
        engine::PlayerPrefs::Open(file, folder);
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
