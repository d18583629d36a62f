#include "platform/settings/PlayerPrefs.h"

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace engine {

namespace {

// The index of the alternative is the type stored in the file's `type` column.
using Value = std::variant<int, float, std::string>;

// Another copy of the app may hold the write lock for a moment; wait for it rather than fail.
constexpr int BusyTimeoutMs = 5000;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

class Store {
public:
    ~Store() { CloseFile(); }

    std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    // Keys changed since the last save: the new value, or none for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool deleteAll = false;

    void Open(const std::filesystem::path& file);
    void Save();
    void CloseFile();
    bool IsOpen() const { return _db != nullptr; }

    void Set(std::string_view key, Value value) {
        auto it = values.find(key);
        if (it == values.end()) {
            values.emplace(std::string(key), value);
        } else {
            it->second = value;
        }
        pending.insert_or_assign(std::string(key), std::move(value));
    }

private:
    [[noreturn]] void Fail(const std::string& what, int rc) const {
        std::string cause = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        throw SettingsError(what + " " + _path.string() + ": " + cause);
    }
    void Exec(const char* sql, const char* what) {
        int rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) Fail(what, rc);
    }
    sqlite3_stmt* Prepare(const char* sql, const char* what) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        if (rc != SQLITE_OK) Fail(what, rc);
        return stmt;
    }
    void CheckAndLoad();
    void WriteChanges();

    sqlite3* _db = nullptr;
    std::filesystem::path _path;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
};

void Store::Open(const std::filesystem::path& file) {
    _path = file;
    int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string cause = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        CloseFile();
        throw SettingsError("cannot open the settings file " + file.string() + ": " + cause);
    }
    try {
        CheckAndLoad();
    } catch (...) {
        CloseFile();
        throw;
    }
}

void Store::CheckAndLoad() {
    sqlite3_busy_timeout(_db, BusyTimeoutMs);
    if (sqlite3_db_readonly(_db, "main") == 1)
        throw SettingsError("the settings file " + _path.string() + " cannot be written");

    // Read before anything writes: a file that is not a database, or a damaged one, is refused
    // here and left exactly as it was.
    Exec("SELECT count(*) FROM sqlite_master", "cannot read the settings file");
    {
        Statement check{Prepare("PRAGMA quick_check", "cannot check the settings file")};
        int rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) Fail("cannot check the settings file", rc);
        auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (verdict == nullptr || std::string_view(verdict) != "ok")
            throw SettingsError("the settings file " + _path.string() +
                                " is damaged: " + (verdict ? verdict : "no answer"));
    }

    // Write-ahead log: a commit is one append, readers never see half of it, and a crash at any
    // point leaves the last committed state. FULL syncs each commit, so a saved value survives a
    // power cut too.
    Exec("PRAGMA journal_mode=WAL", "cannot set up the settings file");
    Exec("PRAGMA synchronous=FULL", "cannot set up the settings file");
    Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
         "WITHOUT ROWID",
         "cannot set up the settings file");

    values.clear();
    Statement rows{Prepare("SELECT key, type, value FROM prefs", "cannot read the settings file")};
    int rc;
    while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(rows.stmt, 0)));
        switch (sqlite3_column_int(rows.stmt, 1)) {
        case 0:
            values.insert_or_assign(std::move(key),
                                    Value(std::in_place_index<0>, sqlite3_column_int(rows.stmt, 2)));
            break;
        case 1:
            values.insert_or_assign(
                std::move(key),
                Value(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(rows.stmt, 2))));
            break;
        case 2: {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 2));
            auto size = static_cast<std::size_t>(sqlite3_column_bytes(rows.stmt, 2));
            values.insert_or_assign(std::move(key),
                                    Value(std::in_place_index<2>, std::string(text ? text : "", size)));
            break;
        }
        default:
            break; // a type this version does not know: left alone in the file
        }
    }
    if (rc != SQLITE_DONE) Fail("cannot read the settings file", rc);

    _upsert = Prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                      "cannot set up the settings file");
    _delete = Prepare("DELETE FROM prefs WHERE key = ?1", "cannot set up the settings file");
}

void Store::WriteChanges() {
    if (deleteAll) Exec("DELETE FROM prefs", "cannot save the settings to");
    for (const auto& [key, change] : pending) {
        sqlite3_stmt* stmt = change ? _upsert : _delete;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (change) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(change->index()));
            if (auto* i = std::get_if<0>(&*change)) {
                sqlite3_bind_int(stmt, 3, *i);
            } else if (auto* f = std::get_if<1>(&*change)) {
                sqlite3_bind_double(stmt, 3, *f);
            } else {
                const std::string& s = std::get<2>(*change);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) Fail("cannot save the settings to", rc);
    }
}

void Store::Save() {
    if (_db == nullptr) {
        pending.clear();
        deleteAll = false;
        return;
    }
    if (pending.empty() && !deleteAll) return;
    // IMMEDIATE takes the write lock at once, so a busy second copy is waited for here.
    Exec("BEGIN IMMEDIATE", "cannot save the settings to");
    try {
        WriteChanges();
        Exec("COMMIT", "cannot save the settings to");
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    pending.clear();
    deleteAll = false;
}

void Store::CloseFile() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = _delete = nullptr;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

Store& TheStore() {
    static Store store;
    return store;
}

void CloseLocked(Store& store) {
    try {
        store.Save();
    } catch (...) {
        store.CloseFile();
        store.values.clear();
        store.pending.clear();
        store.deleteAll = false;
        throw;
    }
    store.CloseFile();
    store.values.clear();
    store.pending.clear();
    store.deleteAll = false;
}

template <std::size_t I, class T> T GetTyped(std::string_view key, T defaultValue) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto it = store.values.find(key);
    if (it == store.values.end() || it->second.index() != I) return defaultValue;
    return std::get<I>(it->second);
}

} // namespace

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    CloseLocked(store);
    store.Open(file);
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    CloseLocked(store);
}

bool PlayerPrefs::IsOpen() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.IsOpen();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetTyped<0>(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetTyped<1>(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetTyped<2>(key, std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Set(key, Value(std::in_place_index<0>, value));
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Set(key, Value(std::in_place_index<1>, value));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Set(key, Value(std::in_place_index<2>, std::string(value)));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.values.find(key) != store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (auto it = store.values.find(key); it != store.values.end()) store.values.erase(it);
    store.pending.insert_or_assign(std::string(key), std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    store.pending.clear();
    store.deleteAll = true;
}

void PlayerPrefs::Save() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Save();
}

} // namespace engine
