#pragma once
// The settings store: typed values by key, kept in memory and written to an SQLite file by Save().
//
//   engine::PlayerPrefs::Open(dataFolder / "settings.sqlite");   // reads every stored key
//   engine::PlayerPrefs::SetString("FavoritesNew", json);
//   engine::PlayerPrefs::Save();                                  // commits the changed keys
//
// Save() writes only the keys changed (or deleted) since the last save, in one transaction, so a
// crash leaves the last saved state whole and two running copies that change different keys keep
// both. A key keeps the type it was last set with: reading it as another type gives the default.
// Until Open() (and after Close()) the store lives in memory only and Save() writes nothing.
// Errors of the file throw SettingsError.
#include "platform/settings/SettingsError.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // Closes any open file (saving its changes), then opens `file`, creating it if it does not exist,
    // and loads all of its keys. A file that is not a settings database is refused and left as it is.
    static void Open(const std::filesystem::path& file);
    // Saves the changes, then closes the file and empties the store. Throws if that save fails (the
    // file is closed all the same).
    static void Close();
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Removes every key, also those that only the file holds, at the next Save().
    static void DeleteAll();

    // Commits the changes since the last save. A failed save keeps them for the next one.
    static void Save();
};

} // namespace engine
