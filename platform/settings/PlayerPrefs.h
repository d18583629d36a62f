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
//
// Values that several copies change (a list stored as one value) go through Update(), which reads
// the value stored now and writes the changed one in one write transaction, so no copy's change is
// lost. Refresh() picks up what other copies saved.
#include "platform/settings/SettingsError.h"
#include "platform/settings/SettingsFolder.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class PlayerPrefs {
public:
    // Closes any open file (saving its changes), then opens `file`, creating it if it does not exist,
    // and loads all of its keys. A file that is not a database, a damaged one, or one that SQLite
    // opens only for reading (a newer write version in its header) is moved aside as
    // `<file>.damaged-<time>` (with its -wal, -shm, -journal), the keys that still read, page by page,
    // are carried into a new file, and LastRecovery() tells what happened. Other failures (no folder,
    // a file or folder without write access) throw and leave the file where it is.
    static void Open(const std::filesystem::path& file);
    // The same, with the files kept in `folder` (which must outlive the open store).
    static void Open(const std::filesystem::path& file, SettingsFolder& folder);

    struct Recovery {
        std::filesystem::path keptAside; // the damaged file, as it was
        std::size_t keysCarried = 0;     // keys that could still be read
        std::string cause;               // what SQLite said about the file
        // Values the file held that could not be read: counted from rows found cut, estimated
        // (`lostEstimated`) from the pages that did not read; not known at all when nothing in the
        // file tells how much it held (`lostKnown` false).
        std::size_t keysLost = 0;
        bool lostEstimated = false;
        bool lostKnown = true;
    };
    // What the last Open() had to recover from; none when the file was sound.
    static std::optional<Recovery> LastRecovery();
    // Saves the changes, then closes the file and empties the store. Throws if that save fails (the
    // file is closed all the same).
    static void Close();
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // The size and hash of the text GetString(key, "") would return, without copying it: a long
    // stored value can be watched for changes without a second copy of it.
    static std::pair<std::size_t, std::size_t> StringFingerprint(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Removes every key, also those that only the file holds, at the next Save().
    static void DeleteAll();

    // Commits the changes since the last save. A failed save keeps them for the next one.
    static void Save();

    // Other string keys an Update() writes in its transaction (e.g. a damaged value kept aside).
    class Writes {
    public:
        void SetString(std::string key, std::string value) {
            strings.emplace_back(std::move(key), std::move(value));
        }
        std::vector<std::pair<std::string, std::string>> strings;
    };
    using Updater = std::function<std::string(const std::optional<std::string>& stored, Writes& also)>;
    // One read-modify-write of a string key, saved at once: inside one write transaction (other
    // copies wait for it), `change` gets the value stored in the file now (none when missing; a value
    // of another type as its text) and returns the value to store. Unsaved changes are saved with it. When
    // `change` throws, nothing is written and the error goes on. Returns the stored value.
    static std::string Update(std::string_view key, const Updater& change);

    // Picks up what other copies saved since the last look (one cheap query when nothing changed);
    // true when the file had changed. Changes not saved here yet stay on top.
    static bool Refresh();
};

} // namespace engine
